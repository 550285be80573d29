/*
 * Tests the tool's --png picture output: files, standard output, open descriptors and special
 * filesystem entries, usage refusals, failed writes, pixel equality with stored reference
 * pictures, which runs load Qt Gui, and a missing drawing module. runCliIn and runProcess run the
 * tool in the scratch folder with optional input and a shell wrapper. expectedPicture asks the
 * same tool for --json and draws that grid in process with renderMosaigram, so file output is
 * compared with an in-process rendering. init gives each row a fresh temporary folder, which lets
 * entriesOf prove that nothing extra was created. makeTarget builds the entry kinds whose handling
 * writesEveryKindOfTargetAsItIs checks, skipping the kinds that need root.
 */
#include "clirunner.h"
#include "entrykind.h"
#include "mosaigramrenderer.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "testconfig.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

const QString ModulePath = QStringLiteral(MOSAIGRAM_CLI_MODULE_PATH);
const QString TestFont = QStringLiteral(MOSAIGRAM_TEST_FONT);

// An unreadable or missing file reads as empty, which still differs from every non-empty content
// the tests expect.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    // Lists every kind of entry, hidden ones included, but not "." and "..", so any stray
    // temporary file shows up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// The picture of what the tool prints as JSON for the same arguments: the same grid and
// emoticons, drawn in process.
QImage expectedPicture(const QString &folder, const QStringList &arguments, const QByteArray &input,
                       const RenderOptions &options)
{
    // Only the content arguments go here: --png, --scale and --transparent are refused together
    // with --json.
    const CliRun run = runCliIn(folder, QStringList{u"--json"_s} + arguments, input);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    MessageGrid grid;
    // Only the grid text is filled in; colours come from the JSON fields and scale and
    // transparency from options.
    grid.GridText = json.value(u"grid"_s).toString();
    const RenderedPicture picture = renderMosaigram(grid, json.value(u"background"_s).toInt(),
                                                    json.value(u"foreground"_s).toInt(), options);
    return picture.image;
}

void compareImages(const QImage &actual, const QImage &expected)
{
    // Sizes are compared first so that a mismatch is reported as a size difference.
    QCOMPARE(actual.size(), expected.size());
    // Both sides are converted to ARGB32 so images stored in different formats are compared by
    // their pixels alone.
    QCOMPARE(actual.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
}

// The kinds of picture target, each made only inside the test's own folder.
enum class Target { File, Fifo, Device, Folder, Socket, Nothing, HardLinked, OtherOwner };

// Makes the target at path; false when it cannot be made here (a device node or another
// owner needs root).
bool makeTarget(Target kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Target::File:
    case Target::HardLinked:
    case Target::OtherOwner: {
        QFile file(path);
        // 15 is the length of "the old picture"; a short write counts as failure.
        if (!file.open(QIODevice::WriteOnly) || file.write("the old picture") != 15)
            return false;
        file.close();
        // A mode other than the default lets writesEveryKindOfTargetAsItIs see whether the tool
        // keeps it.
        if (::chmod(name.constData(), 0640) != 0)
            return false;
        if (kind == Target::HardLinked)
            return ::link(name.constData(), (name + ".other").constData()) == 0;
        // The usual number of the unprivileged "nobody".
        return kind != Target::OtherOwner || ::chown(name.constData(), 65534, 65534) == 0;
    }
    case Target::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case Target::Device:
        // The same device numbers as the null device, but a node of the test's own.
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Target::Folder:
        return QDir().mkpath(path);
    case Target::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The zeroed address keeps a terminating NUL only if the name is shorter than sun_path, so
        // a name of that length or more is rejected.
        if (fd < 0 || name.size() >= qsizetype(sizeof(address.sun_path)))
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        // bind creates the socket node in the filesystem; the node stays after the descriptor is
        // closed.
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    case Target::Nothing:
        // No entry is made, so a link to this path dangles.
        return true;
    }
    return false;
}

} // namespace

// Needed so Target can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Target)

class CliPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writesThePicture_data();
    void writesThePicture();
    void writesThePictureToStandardOutput();
    void refusesPictureUsageErrors_data();
    void refusesPictureUsageErrors();
    void refusedTextWritesNoPicture_data();
    void refusedTextWritesNoPicture();
    void unwritableOutputIsExitThree_data();
    void unwritableOutputIsExitThree();
    void writesEveryKindOfTargetAsItIs_data();
    void writesEveryKindOfTargetAsItIs();
    void writesIntoAnOpenDescriptor_data();
    void writesIntoAnOpenDescriptor();

    void picturesAsBefore_data();
    void picturesAsBefore();
    void onlyPicturesAndFontsLoadQtGui_data();
    void onlyPicturesAndFontsLoadQtGui();
    void moduleThatCannotLoadIsExitOne_data();
    void moduleThatCannotLoadIsExitOne();

private:
    TestConfigDir m_config;
    // Held in an optional so init can emplace a new folder per row; emplace destroys the previous
    // one, which removes its folder.
    std::optional<QTemporaryDir> m_folder;
};

void CliPictureTest::init()
{
    m_config.reset();
    m_folder.emplace();
    // Every test writes into this folder, so a row without it cannot go on.
    QVERIFY(m_folder->isValid());
}

void CliPictureTest::writesThePicture_data()
{
    QTest::addColumn<QStringList>("settings"); // key, value, key, value...
    QTest::addColumn<QStringList>("pictureFlags");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QSize>("size");

    const QStringList none;
    // One line of 45 cells by 5 rows: (11 + 19 * 45 + 10) x (8 + 24 * 5 - 5 + 14), doubled.
    QTest::newRow("HELLO WORLD at scale 2")
        << none << QStringList{u"--scale"_s, u"2"_s} << QStringList{u"HELLO WORLD"_s}
        << QByteArray() << QColor(Qt::white) << QSize(1752, 274);
    // With --transparent the background column is an invalid QColor; the corner pixel is then
    // checked for zero alpha instead.
    QTest::newRow("emoticons, layout flags, transparent")
        << none << QStringList{u"--scale"_s, u"3"_s, u"--transparent"_s}
        << QStringList{u"--fg"_s,
                       u"(L)"_s,
                       u"--bg"_s,
                       u"17"_s,
                       u"--side-margins"_s,
                       u"--no-line-space"_s,
                       u"A\nB"_s}
        << QByteArray() << QColor() << QSize(3 * (21 + 19 * 6), 3 * (17 + 24 * 10));
    QTest::newRow("stored emoticons, layout and colour")
        << QStringList{SettingsKeys::DefFGEmoti,          u"15"_s,
                       SettingsKeys::ShowTopSpace,        u"1"_s,
                       SettingsKeys::PrevBgColourWritten, u"255"_s}
        << none << QStringList{u"HI"_s} << QByteArray() << QColor(255, 0, 0)
        << QSize(21 + 19 * 8, 17 + 24 * 7);
    QTest::newRow("stored colour rounded")
        << QStringList{SettingsKeys::PrevBgColourWritten, u"65279.5"_s} << none
        << QStringList{u"I"_s} << QByteArray() << QColor(0, 255, 0) << QSize(21 + 19 * 3, 137);
    QTest::newRow("stored number that is no colour is white")
        << QStringList{SettingsKeys::PrevBgColourWritten, u"-5"_s} << none << QStringList{u"I"_s}
        << QByteArray() << QColor(Qt::white) << QSize(78, 137);
    QTest::newRow("preset with its own emoticons")
        << QStringList{SettingsKeys::PrevBgColourWritten, u"16711680"_s} << none
        << QStringList{u"--preset"_s, u"1"_s} << QByteArray() << QColor(0, 0, 255)
        << QSize(230, 233);
    // No text argument: the text comes from standard input. One "HI" is 173 by 137 at scale 1, so
    // 1384 by 1096 at scale 8.
    QTest::newRow("text from standard input")
        << none << QStringList{u"--scale"_s, u"8"_s} << QStringList() << QByteArray("HI\n")
        << QColor(Qt::white) << QSize(8 * 173, 8 * 137);
}

void CliPictureTest::writesThePicture()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, pictureFlags);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QColor, background);
    QFETCH(QSize, size);

    for (qsizetype i = 0; i + 1 < settings.size(); i += 2)
        QVERIFY(SaveSetting(SettingsKeys::Application, SettingsKeys::Section, settings[i],
                            settings[i + 1]));
    const QString folder = m_folder->path();
    const CliRun run = runCliIn(
        folder, QStringList{u"--png"_s, u"picture.png"_s} + pictureFlags + arguments, input);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // With --png to a file, nothing may be printed on standard output.
    QCOMPARE(run.out, QByteArray());

    const QImage written(m_folder->filePath(u"picture.png"_s));
    QCOMPARE(written.size(), size);
    const bool transparent = pictureFlags.contains(u"--transparent"_s);
    // Only --transparent gives an alpha channel; an opaque picture must have none.
    QCOMPARE(written.hasAlphaChannel(), transparent);
    if (!transparent)
        QCOMPARE(written.pixel(0, 0), background.rgb());
    else
        QCOMPARE(qAlpha(written.pixel(0, 0)), 0);

    // Reads the number after --scale, or 1 when it is absent, to build the same RenderOptions the
    // tool used.
    const int scale = pictureFlags.contains(u"--scale"_s)
                          ? pictureFlags.at(pictureFlags.indexOf(u"--scale"_s) + 1).toInt()
                          : 1;
    compareImages(written,
                  expectedPicture(folder, arguments, input, {scale, transparent, background}));
}

void CliPictureTest::writesThePictureToStandardOutput()
{
    const QString folder = m_folder->path();
    const CliRun toFile = runCliIn(
        folder, {u"--png"_s, u"hi.png"_s, u"--scale"_s, u"2"_s, u"--transparent"_s, u"HI"_s});
    QCOMPARE(toFile.exitCode, 0);
    const CliRun toOutput =
        runCliIn(folder, {u"--png"_s, u"-"_s, u"--scale"_s, u"2"_s, u"--transparent"_s, u"HI"_s});
    QCOMPARE(toOutput.exitCode, 0);
    QCOMPARE(toOutput.err, QByteArray());

    QImage fromOutput;
    QVERIFY(fromOutput.loadFromData(toOutput.out, "png"));
    // 346 by 274 is twice the 173 by 137 of "HI" at scale 1.
    QCOMPARE(fromOutput.size(), QSize(346, 274));
    compareImages(fromOutput, QImage(m_folder->filePath(u"hi.png"_s)));
    QCOMPARE(entriesOf(folder), QStringList{u"hi.png"_s}); // no file named "-"
}

// Every row is a usage error: exit 2, one line on standard error, and no file made.
void CliPictureTest::refusesPictureUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString png = u"--png"_s;
    const QString file = u"out.png"_s;
    QTest::newRow("scale 0") << QStringList{png, file, u"--scale"_s, u"0"_s, u"HI"_s};
    QTest::newRow("scale 9") << QStringList{png, file, u"--scale"_s, u"9"_s, u"HI"_s};
    // "+2" must be refused even though it would parse as the number 2.
    QTest::newRow("scale +2") << QStringList{png, file, u"--scale"_s, u"+2"_s, u"HI"_s};
    QTest::newRow("scale not a number") << QStringList{png, file, u"--scale"_s, u"big"_s, u"HI"_s};
    QTest::newRow("--scale without --png") << QStringList{u"--scale"_s, u"2"_s, u"HI"_s};
    QTest::newRow("--transparent without --png") << QStringList{u"--transparent"_s, u"HI"_s};
    QTest::newRow("--png with --grid") << QStringList{png, file, u"--grid"_s, u"HI"_s};
    QTest::newRow("--png with --json") << QStringList{png, file, u"--json"_s, u"HI"_s};
    QTest::newRow("no file name") << QStringList{png, QString(), u"HI"_s};
    // --png as the last argument has no file name after it.
    QTest::newRow("--png without a value") << QStringList{u"HI"_s, png};
}

void CliPictureTest::refusesPictureUsageErrors()
{
    QFETCH(QStringList, arguments);

    const CliRun run = runCliIn(m_folder->path(), arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("mosaigram-cli: ") && run.err.endsWith('\n'), run.err);
    QCOMPARE(run.err.count('\n'), 1);
    // The folder starts empty, so an empty listing proves no output file or temporary file was
    // made.
    QCOMPARE(entriesOf(m_folder->path()), QStringList());
}

void CliPictureTest::refusedTextWritesNoPicture_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // Both texts make the tool exit 1; the existing file must keep its old bytes and no other
    // entry may appear.
    QTest::newRow("51 characters") << QString(51, u'A');
}

void CliPictureTest::refusedTextWritesNoPicture()
{
    QFETCH(QString, text);

    const QString path = m_folder->filePath(u"old.png"_s);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
    old.close();

    const CliRun run = runCliIn(m_folder->path(), {u"--png"_s, u"old.png"_s, text});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(contentsOf(path), QByteArray("the old picture"));
    QCOMPARE(entriesOf(m_folder->path()), QStringList{u"old.png"_s});
}

// wrapper is a shell command line run around the tool ("$0" is the tool); named is text that the
// single error line must contain.
void CliPictureTest::unwritableOutputIsExitThree_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("wrapper");
    QTest::addColumn<QString>("named");

    QTest::newRow("folder missing") << u"missing/out.png"_s << QString() << u"missing/out.png"_s;
    QTest::newRow("parent is a file") << u"old.png/out.png"_s << QString() << u"old.png/out.png"_s;
    QTest::newRow("target is a folder") << u"folder"_s << QString() << u"folder"_s;
    // A file size limit stops the write part way, as a full disk does.
    QTest::newRow("disk full over an existing file")
        << u"old.png"_s << u"trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\""_s << u"old.png"_s;
    // Standard output open for reading only: every write to it fails.
    QTest::newRow("standard output not writable")
        << u"-"_s << u"exec \"$0\" \"$@\" 1<old.png"_s << u"standard output"_s;
    // The limit's signal left as it is: the tool itself must turn it into a failed write.
    QTest::newRow("file size limit, its signal not ignored")
        << u"old.png"_s << u"ulimit -f 1; exec \"$0\" \"$@\""_s << u"File too large"_s;
    // A long name is cut in the message, as every text the user gave.
    const QString longName = u"missing/"_s + QString(4992, u'x');
    QTest::newRow("5,000-character name")
        << longName << QString() << longName.first(40) + u"...: "_s;
}

void CliPictureTest::unwritableOutputIsExitThree()
{
    QFETCH(QString, target);
    QFETCH(QString, wrapper);
    QFETCH(QString, named);

    const QString folder = m_folder->path();
    QFile old(m_folder->filePath(u"old.png"_s));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
    old.close();
    // A folder with something inside lets the "target is a folder" row check that the folder is
    // neither removed nor replaced.
    QVERIFY(QDir(folder).mkpath(u"folder/inside"_s));
    // Snapshot of the folder, compared after the run to prove no file was left behind.
    const QStringList before = entriesOf(folder);

    const CliRun run =
        runCliIn(folder, {u"--png"_s, target, u"--scale"_s, u"8"_s, u"HELLO"_s}, {}, wrapper);
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("mosaigram-cli: ") && run.err.contains(named.toUtf8()), run.err);
    QCOMPARE(run.err.count('\n'), 1);
    // In every row, including writes that fail over old.png, the old file keeps its exact
    // contents.
    QCOMPARE(contentsOf(old.fileName()), QByteArray("the old picture"));
    QVERIFY(QFileInfo(m_folder->filePath(u"folder/inside"_s)).isDir());
    QCOMPARE(entriesOf(folder), before); // no temporary file left behind
}

void CliPictureTest::writesEveryKindOfTargetAsItIs_data()
{
    QTest::addColumn<Target>("kind");
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason"); // of a refusal

    // Exit 0 rows are written; exit 3 rows must give the reason column in a single fixed message.
    QTest::newRow("file") << Target::File << false << 0 << QString();
    QTest::newRow("link to a file") << Target::File << true << 0 << QString();
    QTest::newRow("FIFO") << Target::Fifo << false << 0 << QString();
    QTest::newRow("link to a FIFO") << Target::Fifo << true << 0 << QString();
    QTest::newRow("character device copy") << Target::Device << false << 0 << QString();
    QTest::newRow("link to a character device copy") << Target::Device << true << 0 << QString();
    QTest::newRow("hard-linked file") << Target::HardLinked << false << 0 << QString();
    QTest::newRow("file of another user") << Target::OtherOwner << false << 0 << QString();
    QTest::newRow("folder") << Target::Folder << false << 3 << u"it is a folder"_s;
    QTest::newRow("link to a folder") << Target::Folder << true << 3 << u"it is a folder"_s;
    QTest::newRow("socket") << Target::Socket << false << 3 << u"it is a socket"_s;
    QTest::newRow("dangling link")
        << Target::Nothing << true << 3 << u"it is a symbolic link to nothing"_s;
}

// A node is written into and stays what it is; a file is replaced whole, keeping its owner and
// permissions (and its other names); anything else is refused and nothing is touched.
void CliPictureTest::writesEveryKindOfTargetAsItIs()
{
    QFETCH(Target, kind);
    QFETCH(bool, throughALink);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);

    const QString folder = m_folder->path();
    const QString target = u"target"_s;
    // Through a link, the real entry is "node" and "target" is a relative symbolic link to it;
    // otherwise the entry itself is "target".
    const QString node = m_folder->filePath(throughALink ? u"node"_s : target);
    // makeTarget fails for a device node or a file given to another owner when the test is not
    // root; those rows are skipped, any other failure fails the row.
    if (!makeTarget(kind, node)) {
        if (kind == Target::Device || kind == Target::OtherOwner)
            QSKIP("making a device node or giving a file away needs root");
        QFAIL("cannot make the target");
    }
    if (throughALink)
        QVERIFY(QFile::link(u"node"_s, m_folder->filePath(target)));
    // Kinds recorded before the run must match afterwards, so no link is replaced by a file and no
    // node by a regular file.
    const char nodeKind = entryKind(node);
    const char targetKind = entryKind(m_folder->filePath(target));
    struct stat before {
    };
    ::stat(QFile::encodeName(node).constData(), &before);
    const QStringList entries = entriesOf(folder);

    // The same text sent to standard output is the reference bytes every target must receive.
    const QByteArray png = runCliIn(folder, {u"--png"_s, u"-"_s, u"HI"_s}).out;
    QVERIFY(png.startsWith("\x89PNG"));
    QProcess reader; // what a program reading the FIFO receives
    // Opening a FIFO for writing waits until a reader has it open, so cat is started before the
    // tool runs.
    if (kind == Target::Fifo) {
        reader.start(u"cat"_s, {node});
        QVERIFY(reader.waitForStarted());
    }
    const CliRun run = runCliIn(folder, {u"--png"_s, target, u"HI"_s});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    if (exitCode != 0)
        QCOMPARE(run.err, u"mosaigram-cli: Cannot write target: %1.\n"_s.arg(reason).toUtf8());
    else
        QCOMPARE(run.err, QByteArray());

    // Nothing is created, and every node stays what it was.
    QCOMPARE(entriesOf(folder), entries);
    QCOMPARE(entryKind(m_folder->filePath(target)), targetKind);
    QCOMPARE(entryKind(node), nodeKind);
    if (kind == Target::Fifo) {
        // cat ends once the tool closes the FIFO; everything it read must equal the reference PNG.
        QVERIFY(reader.waitForFinished());
        QCOMPARE(reader.readAllStandardOutput(), png);
    }
    // A regular file ends up holding the new picture with its mode, owner, group and link count
    // unchanged.
    if (kind == Target::File || kind == Target::HardLinked || kind == Target::OtherOwner) {
        QCOMPARE(contentsOf(node), png);
        struct stat after {
        };
        ::stat(QFile::encodeName(node).constData(), &after);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_nlink, before.st_nlink);
    }
    // The other hard link name sees the new picture too, so the file that name points to is the
    // one that was written.
    if (kind == Target::HardLinked)
        QCOMPARE(contentsOf(node + u".other"_s), png);
}

// The target is a descriptor path; captured names the file the wrapper opened that descriptor on,
// or is empty when output goes to the tool's standard output pipe.
void CliPictureTest::writesIntoAnOpenDescriptor_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("wrapper");
    QTest::addColumn<QString>("captured"); // the file the descriptor was opened on, or ""

    QTest::newRow("/dev/stdout to a pipe") << u"/dev/stdout"_s << QString() << QString();
    QTest::newRow("/dev/stdout to a file")
        << u"/dev/stdout"_s << u"exec \"$0\" \"$@\" >captured.png"_s << u"captured.png"_s;
    // What a process substitution, --png >(...), gives the tool.
    QTest::newRow("/dev/fd/3 to a file")
        << u"/dev/fd/3"_s << u"exec \"$0\" \"$@\" 3>captured.png"_s << u"captured.png"_s;
}

void CliPictureTest::writesIntoAnOpenDescriptor()
{
    QFETCH(QString, target);
    QFETCH(QString, wrapper);
    QFETCH(QString, captured);

    const QString folder = m_folder->path();
    const QByteArray png = runCliIn(folder, {u"--png"_s, u"-"_s, u"HI"_s}).out;
    // The wrapper's redirection opens the descriptor before the tool starts, and the tool writes
    // through /dev/stdout or /dev/fd/3 into it.
    const CliRun run = runCliIn(folder, {u"--png"_s, target, u"HI"_s}, {}, wrapper);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // With no captured file, the bytes arrive in the captured standard output of the run.
    QCOMPARE(captured.isEmpty() ? run.out : contentsOf(m_folder->filePath(captured)), png);
    // Only the redirected file may exist; writing through the descriptor path must create nothing
    // else.
    QCOMPARE(entriesOf(folder), captured.isEmpty() ? QStringList() : QStringList{captured});
}

// Pictures the tool drew before its drawing moved into a module, kept as files: the same
// arguments still give them pixel for pixel.
void CliPictureTest::picturesAsBefore_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("picture");

    QTest::newRow("HELLO WORLD") << QStringList{u"HELLO WORLD"_s} << u"hello-world.png"_s;
    QTest::newRow("hearts, transparent, scale 2")
        << QStringList{u"--fg"_s,          u"(L)"_s,     u"--bg"_s, u"17"_s,
                       u"--transparent"_s, u"--scale"_s, u"2"_s,    u"HI"_s}
        << u"hi-hearts-transparent-scale-2.png"_s;
    QTest::newRow("preset 2, scale 3")
        << QStringList{u"--preset"_s, u"2"_s, u"--scale"_s, u"3"_s} << u"preset-2-scale-3.png"_s;
}

void CliPictureTest::picturesAsBefore()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, picture);

    // QFINDTESTDATA gives an empty path when the reference picture is not found, which the next
    // check turns into a clear failure.
    const QString expectedFile = QFINDTESTDATA(u"pictures/"_s + picture);
    QVERIFY(!expectedFile.isEmpty());
    const QImage expected(expectedFile);
    QVERIFY(!expected.isNull());

    const CliRun toFile =
        runCliIn(m_folder->path(), QStringList{u"--png"_s, u"picture.png"_s} + arguments);
    QCOMPARE(toFile.exitCode, 0);
    const QImage written(m_folder->filePath(u"picture.png"_s));
    // compareImages converts both to ARGB32, which would hide a missing or extra alpha channel, so
    // the channel is compared on its own.
    QCOMPARE(written.hasAlphaChannel(), expected.hasAlphaChannel());
    compareImages(written, expected);

    const CliRun toOutput = runCliIn(m_folder->path(), QStringList{u"--png"_s, u"-"_s} + arguments);
    QCOMPARE(toOutput.exitCode, 0);
    // The same arguments sent to standard output must give the same pixels as the file.
    compareImages(QImage::fromData(toOutput.out, "png"), expected);
}

// The dynamic linker lists every library it loads (LD_DEBUG=files); Qt Core is there in every
// run, which shows the list is read at all.
void CliPictureTest::onlyPicturesAndFontsLoadQtGui_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("storedLettering"); // Mode in the store; empty: nothing stored
    QTest::addColumn<bool>("loadsGui");

    // Qt Gui must load only for PNG output and font lettering, whether the font is given, stored
    // or listed.
    QTest::newRow("text") << QStringList{u"HELLO WORLD"_s} << QString() << false;
    QTest::newRow("grid from standard input") << QStringList{u"--grid"_s} << QString() << false;
    QTest::newRow("JSON of a preset")
        << QStringList{u"--json"_s, u"--preset"_s, u"1"_s} << QString() << false;
    QTest::newRow("emoji cut for a chat")
        << QStringList{u"--style"_s, u"emoji"_s, u"--chat"_s, u"slack"_s, u"HI"_s} << QString()
        << false;
    QTest::newRow("list") << QStringList{u"--list"_s} << QString() << false;
    QTest::newRow("usage error") << QStringList{u"--scale"_s, u"2"_s, u"HI"_s} << QString()
                                 << false;
    QTest::newRow("picture") << QStringList{u"--png"_s, u"hi.png"_s, u"HI"_s} << QString() << true;
    QTest::newRow("picture to standard output")
        << QStringList{u"--png"_s, u"-"_s, u"HI"_s} << QString() << true;
    QTest::newRow("stored block letters") << QStringList{u"HI"_s} << u"block"_s << false;
    QTest::newRow("block letters over a stored font")
        << QStringList{u"--block"_s, u"HI"_s} << u"font"_s << false;
    QTest::newRow("font file") << QStringList{u"--font-file"_s, TestFont, u"HI"_s} << QString()
                               << true;
    QTest::newRow("stored font") << QStringList{u"HI"_s} << u"font"_s << true;
    QTest::newRow("list of fonts") << QStringList{u"--list-fonts"_s} << QString() << true;
}

void CliPictureTest::onlyPicturesAndFontsLoadQtGui()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, storedLettering);
    QFETCH(bool, loadsGui);

    if (!storedLettering.isEmpty()) {
        QVERIFY(SaveSetting(SettingsKeys::Application, u"Lettering"_s, u"Mode"_s, storedLettering));
        // The stored Mode rows also store a font file, so "font" mode has a font to use.
        QVERIFY(SaveSetting(SettingsKeys::Application, u"Lettering"_s, u"File"_s, TestFont));
    }

    // The exit status is not checked: the loader list alone is under test, and the usage-error row
    // exits 2.
    runCliIn(m_folder->path(), arguments, "HI\n",
             u"LD_DEBUG=files LD_DEBUG_OUTPUT=\"$PWD/loader\" exec \"$0\" \"$@\""_s);

    QByteArray loaded;
    // The loader writes one log per process, its name being LD_DEBUG_OUTPUT followed by the
    // process id, so all loader.* files are joined.
    for (const QString &log : QDir(m_folder->path()).entryList({u"loader.*"_s}, QDir::Files))
        loaded += contentsOf(m_folder->filePath(log));
    QVERIFY2(loaded.contains("libQt6Core.so"), "the dynamic linker's list was not written");
    QCOMPARE(loaded.contains("libQt6Gui.so"), loadsGui);
}

// A copy of the tool with its module missing, or with something else in the module's place,
// draws nothing and says which file it could not load.
void CliPictureTest::moduleThatCannotLoadIsExitOne_data()
{
    QTest::addColumn<QByteArray>("module"); // empty: no file at all

    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not a library\n");
    // The tool's own executable is a real library-like file that is not the module.
    QTest::newRow("a library but not the module") << contentsOf(CliPath);
}

void CliPictureTest::moduleThatCannotLoadIsExitOne()
{
    QFETCH(QByteArray, module);

    // The copy lies as deep in the scratch folder as the module lies above the tool, so the
    // place it looks for its module is inside the scratch folder too.
    const QString fromProgram = QDir(QFileInfo(CliPath).path()).relativeFilePath(ModulePath);
    QString programFolder = m_folder->filePath(u"installed"_s);
    for (qsizetype up = fromProgram.count(u"../"_s); up > 0; --up)
        programFolder += u"/up"_s;
    QVERIFY(QDir().mkpath(programFolder));
    const QString program = programFolder + u"/mosaigram-cli"_s;
    QVERIFY(QFile::copy(CliPath, program));
    const QString modulePath = QDir::cleanPath(programFolder + u'/' + fromProgram);
    // Stops the row if the module would resolve outside the scratch folder.
    QVERIFY(modulePath.startsWith(m_folder->path()));
    // An empty module column means no file is written, so the module is missing.
    if (!module.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(modulePath).path()));
        QFile file(modulePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(module), module.size());
    }

    // Both a file target and standard output must fail with exit 1 and a single line naming the
    // module's path.
    for (const QString &target : {u"picture.png"_s, u"-"_s}) {
        const CliRun run =
            runProcess(program, {u"--png"_s, target, u"HI"_s}, {}, {}, m_folder->path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("mosaigram-cli: ") && run.err.contains(modulePath.toUtf8()),
                 run.err);
        QCOMPARE(run.err.count('\n'), 1);
        // No picture file may be left behind, even after the run that targets standard output.
        QVERIFY(!QFileInfo::exists(m_folder->filePath(u"picture.png"_s)));
    }
    // The text path does without it.
    const CliRun text = runProcess(program, {u"HI"_s}, {}, {}, m_folder->path());
    QCOMPARE(text.exitCode, 0);
    QVERIFY(!text.out.isEmpty());
}

// The test process itself runs without a GUI application object; the pictures are decoded and
// compared as QImage.
QTEST_GUILESS_MAIN(CliPictureTest)
#include "tst_cli_picture.moc"
