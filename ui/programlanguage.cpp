/*
 * Swaps the application's translators. Any program and Qt translators installed earlier are first
 * removed and deleted. The program's translation for the locale is then loaded from the resources,
 * and Qt's own translation is loaded for the language that the found file names. Both translators
 * are kept in function-local QPointers, so one already deleted elsewhere reads as null. The list
 * of languages comes from the same resource folder and file prefix.
 */
#include "programlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace
{

const QString ProgramFiles = QStringLiteral(":/i18n");
const QString ProgramPrefix = QStringLiteral("mosaigram_");

// The translators installed now, owned by the application.
QPointer<QTranslator> &programTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QPointer<QTranslator> &qtTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

void removeTranslator(QPointer<QTranslator> &translator)
{
    // Null when none was installed or when the application has already deleted it.
    if (translator == nullptr)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace

QString installTranslations(const QLocale &locale)
{
    removeTranslator(programTranslator());
    removeTranslator(qtTranslator());

    auto *program = new QTranslator(QCoreApplication::instance());
    // With no matching file the program speaks English: both old translators are already gone, so
    // the source texts show.
    if (!program->load(locale, QStringLiteral("mosaigram"), QStringLiteral("_"), ProgramFiles)) {
        delete program;
        return {};
    }
    QCoreApplication::installTranslator(program);
    programTranslator() = program;

    // The file found names the language ("mosaigram_pt_BR.qm"): Qt's texts follow it.
    const QString language =
        QFileInfo(program->filePath()).completeBaseName().mid(ProgramPrefix.size());
    auto *qt = new QTranslator(QCoreApplication::instance());
    // A missing Qt translation leaves only Qt's texts in English; the program's translation stays
    // installed.
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtTranslator() = qt;
    } else {
        delete qt;
    }
    return language;
}

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(ProgramFiles).entryList({ProgramPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        languages << QFileInfo(file).completeBaseName().mid(ProgramPrefix.size());
    return languages;
}
