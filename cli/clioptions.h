#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

// Every option of the tool. The names, help texts and which options exclude which are in
// clioptions.cpp; the rest of the tool asks CliOptions by these names.
enum class CliOption {
    Fg,
    Bg,
    SideMargins,
    NoSideMargins,
    TopMargins,
    NoTopMargins,
    LineSpace,
    NoLineSpace,
    Extended,
    NoExtended,
    Preset,
    Grid,
    Json,
    List,
    Help,
    Version,
    Png,
    Scale,
    Transparent,
    Style,
    FgText,
    BgText,
    Chat,
    Limit,
    Part,
    Font,
    FontFile,
    Rows,
    Block,
    ListFonts,
    Count
};

// The tool's options and its one optional text, read from the arguments.
class CliOptions
{
public:
    CliOptions();

    // The arguments start with the program name. Throws CliFailure on a usage error: an unknown
    // option, a missing value, more than one text, or two options that exclude each other.
    // --help and --version win over all of these: with either, nothing else is checked.
    void parse(const QStringList &arguments);

    bool isSet(CliOption option) const;
    bool anySet(std::initializer_list<CliOption> options) const;
    QString value(CliOption option) const;
    // The text given as an argument; unset when none is (standard input is then the text).
    std::optional<QString> text() const;

    // The option as the user writes it: "--fg".
    static QString flag(CliOption option);

    // The option's value as a whole number from minimum to maximum, written in digits only;
    // throws a usage error naming what the number is ("a scale") otherwise.
    qint64 wholeNumber(CliOption option, qint64 minimum, qint64 maximum, const QString &what) const;

    QString helpText() const;

private:
    void readSyntax(const QStringList &arguments);
    void checkExclusions() const;

    QCommandLineParser m_parser;
    QList<QCommandLineOption> m_options; // in the order of CliOption
};
