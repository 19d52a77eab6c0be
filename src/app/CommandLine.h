#pragma once

#include <QCommandLineParser>
#include <QSet>
#include <QString>
#include <QStringList>

#include "Settings.h"

#include <optional>

// What the command line asks for. It is read before any application object
// is made, so that --help, --version, the text tools and a mistake need no
// display; the options Qt takes for the window are passed over.
class CommandLine
{
public:
    enum class Ask { Window, Help, Version, Tool, Mistake };

    // Reads `argc` and `argv` as main() has them. The option descriptions
    // and messages are in the language of the translators installed now.
    CommandLine(int argc, char **argv);

    Ask ask() const { return m_ask; }
    // For Ask::Tool: its option without dashes ("candidates", "fix-layout"),
    // the language it was given (for the tools that take one) and its words.
    QString tool() const { return m_tool; }
    QString toolLanguage() const { return m_toolLanguage; }
    QStringList words() const { return m_parser.positionalArguments(); }
    // A word of the command line was not UTF-8.
    bool wordNotUtf8() const;
    bool typeIntoOthers() const;
    // --scan[=one|two] for this run; none when not given.
    std::optional<Settings::ScanMode> scan() const;
    // --dwell: click by resting the pointer for this run; its delay in
    // milliseconds when --dwell=MS gave one.
    bool dwell() const { return m_dwell; }
    std::optional<int> dwellDelay() const { return m_dwellDelay; }
    // For Ask::Mistake: one line that says what is wrong.
    QString mistake() const { return m_mistake; }
    // The --help text; needs a QCoreApplication.
    QString helpText() const { return m_parser.helpText(); }
    // What --key-table prints; needs a QCoreApplication for the kept size.
    static QString keyTable();

private:
    QCommandLineParser m_parser;
    QStringList m_ours;        // the arguments without Qt's own options
    QSet<QString> m_notUtf8;   // arguments that were not UTF-8, as decoded
    Ask m_ask = Ask::Window;
    QString m_tool;
    QString m_toolLanguage;
    QString m_mistake;
    bool m_dwell = false;
    std::optional<int> m_dwellDelay;
};
