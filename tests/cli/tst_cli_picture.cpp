#include "clirunner.h"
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

using namespace Qt::StringLiterals;

namespace
{

const QString ModulePath = QStringLiteral(MOSAIGRAM_CLI_MODULE_PATH);

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// The picture of what the tool prints as JSON for the same arguments: the same grid and
// emoticons, drawn in process.
QImage expectedPicture(const QString &folder, const QStringList &arguments, const QByteArray &input,
                       const RenderOptions &options)
{
    const CliRun run = runCliIn(folder, QStringList{u"--json"_s} + arguments, input);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    MessageGrid grid;
    grid.GridText = json.value(u"grid"_s).toString();
    const RenderedPicture picture = renderMosaigram(grid, json.value(u"background"_s).toInt(),
                                                    json.value(u"foreground"_s).toInt(), options);
    return picture.image;
}

void compareImages(const QImage &actual, const QImage &expected)
{
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
}

} // namespace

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

    void picturesAsBefore_data();
    void picturesAsBefore();
    void onlyPicturesLoadQtGui_data();
    void onlyPicturesLoadQtGui();
    void moduleThatCannotLoadIsExitOne_data();
    void moduleThatCannotLoadIsExitOne();

private:
    TestConfigDir m_config;
    std::optional<QTemporaryDir> m_folder;
};

void CliPictureTest::init()
{
    m_config.reset();
    m_folder.emplace();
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
    QCOMPARE(run.out, QByteArray());

    const QImage written(m_folder->filePath(u"picture.png"_s));
    QCOMPARE(written.size(), size);
    const bool transparent = pictureFlags.contains(u"--transparent"_s);
    QCOMPARE(written.hasAlphaChannel(), transparent);
    if (!transparent)
        QCOMPARE(written.pixel(0, 0), background.rgb());
    else
        QCOMPARE(qAlpha(written.pixel(0, 0)), 0);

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
    QCOMPARE(fromOutput.size(), QSize(346, 274));
    compareImages(fromOutput, QImage(m_folder->filePath(u"hi.png"_s)));
    QCOMPARE(entriesOf(folder), QStringList{u"hi.png"_s}); // no file named "-"
}

void CliPictureTest::refusesPictureUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString png = u"--png"_s;
    const QString file = u"out.png"_s;
    QTest::newRow("scale 0") << QStringList{png, file, u"--scale"_s, u"0"_s, u"HI"_s};
    QTest::newRow("scale 9") << QStringList{png, file, u"--scale"_s, u"9"_s, u"HI"_s};
    QTest::newRow("scale +2") << QStringList{png, file, u"--scale"_s, u"+2"_s, u"HI"_s};
    QTest::newRow("scale not a number") << QStringList{png, file, u"--scale"_s, u"big"_s, u"HI"_s};
    QTest::newRow("--scale without --png") << QStringList{u"--scale"_s, u"2"_s, u"HI"_s};
    QTest::newRow("--transparent without --png") << QStringList{u"--transparent"_s, u"HI"_s};
    QTest::newRow("--png with --grid") << QStringList{png, file, u"--grid"_s, u"HI"_s};
    QTest::newRow("--png with --json") << QStringList{png, file, u"--json"_s, u"HI"_s};
    QTest::newRow("no file name") << QStringList{png, QString(), u"HI"_s};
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
    QCOMPARE(entriesOf(m_folder->path()), QStringList());
}

void CliPictureTest::refusedTextWritesNoPicture_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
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
    QVERIFY(QDir(folder).mkpath(u"folder/inside"_s));
    const QStringList before = entriesOf(folder);

    const CliRun run =
        runCliIn(folder, {u"--png"_s, target, u"--scale"_s, u"8"_s, u"HELLO"_s}, {}, wrapper);
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("mosaigram-cli: ") && run.err.contains(named.toUtf8()), run.err);
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(contentsOf(old.fileName()), QByteArray("the old picture"));
    QVERIFY(QFileInfo(m_folder->filePath(u"folder/inside"_s)).isDir());
    QCOMPARE(entriesOf(folder), before); // no temporary file left behind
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

    const QString expectedFile = QFINDTESTDATA(u"pictures/"_s + picture);
    QVERIFY(!expectedFile.isEmpty());
    const QImage expected(expectedFile);
    QVERIFY(!expected.isNull());

    const CliRun toFile =
        runCliIn(m_folder->path(), QStringList{u"--png"_s, u"picture.png"_s} + arguments);
    QCOMPARE(toFile.exitCode, 0);
    const QImage written(m_folder->filePath(u"picture.png"_s));
    QCOMPARE(written.hasAlphaChannel(), expected.hasAlphaChannel());
    compareImages(written, expected);

    const CliRun toOutput = runCliIn(m_folder->path(), QStringList{u"--png"_s, u"-"_s} + arguments);
    QCOMPARE(toOutput.exitCode, 0);
    compareImages(QImage::fromData(toOutput.out, "png"), expected);
}

// The dynamic linker lists every library it loads (LD_DEBUG=files); Qt Core is there in every
// run, which shows the list is read at all.
void CliPictureTest::onlyPicturesLoadQtGui_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("loadsGui");

    QTest::newRow("text") << QStringList{u"HELLO WORLD"_s} << false;
    QTest::newRow("grid from standard input") << QStringList{u"--grid"_s} << false;
    QTest::newRow("JSON of a preset") << QStringList{u"--json"_s, u"--preset"_s, u"1"_s} << false;
    QTest::newRow("emoji cut for a chat")
        << QStringList{u"--style"_s, u"emoji"_s, u"--chat"_s, u"slack"_s, u"HI"_s} << false;
    QTest::newRow("list") << QStringList{u"--list"_s} << false;
    QTest::newRow("usage error") << QStringList{u"--scale"_s, u"2"_s, u"HI"_s} << false;
    QTest::newRow("picture") << QStringList{u"--png"_s, u"hi.png"_s, u"HI"_s} << true;
    QTest::newRow("picture to standard output") << QStringList{u"--png"_s, u"-"_s, u"HI"_s} << true;
}

void CliPictureTest::onlyPicturesLoadQtGui()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, loadsGui);

    runCliIn(m_folder->path(), arguments, "HI\n",
             u"LD_DEBUG=files LD_DEBUG_OUTPUT=\"$PWD/loader\" exec \"$0\" \"$@\""_s);

    QByteArray loaded;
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
    QVERIFY(modulePath.startsWith(m_folder->path()));
    if (!module.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(modulePath).path()));
        QFile file(modulePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(module), module.size());
    }

    for (const QString &target : {u"picture.png"_s, u"-"_s}) {
        const CliRun run =
            runProcess(program, {u"--png"_s, target, u"HI"_s}, {}, {}, m_folder->path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("mosaigram-cli: ") && run.err.contains(modulePath.toUtf8()),
                 run.err);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(!QFileInfo::exists(m_folder->filePath(u"picture.png"_s)));
    }
    // The text path does without it.
    const CliRun text = runProcess(program, {u"HI"_s}, {}, {}, m_folder->path());
    QCOMPARE(text.exitCode, 0);
    QVERIFY(!text.out.isEmpty());
}

QTEST_GUILESS_MAIN(CliPictureTest)
#include "tst_cli_picture.moc"
