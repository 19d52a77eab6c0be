/*
 * Turns argv into one answer, ask(), all within the constructor. The arguments are decoded, Qt's
 * window options dropped, and --scan and --dwell rewritten into forms the parser accepts before it
 * reads them. The first check that settles the matter sets m_ask and returns, so help and version
 * come before the checks on values and tools. The other accessors read that parsed state later;
 * keyTable() stands apart and builds its text from the key rows and the kept size.
 */
#include "CommandLine.h"

#include "KeyTable.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>

namespace {

struct ToolOption {
    const char *name;
    const char *valueName; // the language it takes, or none
    const char *description;
};

// The constructor walks this table twice, to register the options and to find the tool asked for,
// so a new row is enough for both. A null valueName makes the option a plain switch, and such a
// tool refuses words.
constexpr ToolOption kTools[] = {
    {"candidates", "fa|ar",
     QT_TRANSLATE_NOOP("CommandLine", "Prints the Arabic-script spellings of each Latin word: one line a word, "
                                      "best first, parted by tabs.")},
    {"complete", "fa|ar",
     QT_TRANSLATE_NOOP("CommandLine", "Prints the completions of each prefix: one line a prefix, parted by spaces. "
                                      "With no prefix, reads queries from standard input, one a line, each the text "
                                      "before the caret (a line ending in a space asks for the next word), and prints "
                                      "the strip's words for each, best first.")},
    {"fix-layout", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Converts standard input typed with the wrong keyboard layout, line by line.")},
    {"fix-persian", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Puts right the letters, half-spaces, spaces and punctuation of the Persian "
                                      "text on standard input.")},
    {"key-table", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Prints the keys, one line a key parted by tabs: its name, what it writes (or "
                                      "<delete-back>, <new-line>, <clear>, <select-all>), and its left, top, width "
                                      "and height in the keyboard region at the size the window opens at.")},
};

// The options QGuiApplication and QApplication take for the window, written
// with one dash or two; they reach Qt untouched.
struct QtOption {
    const char *name;
    bool takesValue;
};

// takesValue decides whether the next argument is dropped too. Marked false by mistake, an option
// would leave its value behind as an unexpected word; marked true, it would swallow an argument of
// ours.
constexpr QtOption kQtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true},   {"geometry", true},           {"name", true},          {"title", true},
    {"style", true},     {"stylesheet", true},         {"reverse", false},      {"widgetcount", false},
    {"nograb", false},   {"dograb", false},            {"sync", false},         {"qmljsdebugger", false},
};

QString translated(const char *text)
{
    // The context has to match the one in QT_TRANSLATE_NOOP above, or the lookup finds nothing and
    // gives back the English text.
    return QCoreApplication::translate("CommandLine", text);
}

// The arguments that are not Qt's: "-platform xcb", "--style=Fusion" go.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        // The separator itself is kept, as the parser needs it to take what follows as words even
        // where they begin with a dash.
        if (a == u"--") {
            ours += arguments.mid(i);
            break;
        }
        // The program's name at index 0 is kept whatever it looks like, because parse() skips the
        // first entry.
        if (i == 0 || !a.startsWith(u'-')) {
            ours.append(a);
            continue;
        }
        const QString body = a.mid(a.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = body.indexOf(u'=');
        // Without an equals sign the index is -1, and left(-1) gives the whole string.
        const QString name = body.left(equals);
        const auto qt = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                     [&](const QtOption &o) { return name == QLatin1StringView(o.name); });
        if (qt == std::end(kQtOptions)) {
            ours.append(a);
            continue;
        }
        // For "-platform xcb" this steps over "xcb"; "--style=Fusion" carries its value within
        // itself, so nothing more is skipped. When the value is missing at the end, the index just
        // runs past the list and the loop stops.
        if (qt->takesValue && equals < 0)
            ++i;
    }
    return ours;
}

} // namespace

CommandLine::CommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // A new decoder for each argument keeps one argument's error from marking the next.
        // Stateless makes a sequence cut short at the end count as an error instead of being held
        // for more input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString a = utf8(QByteArrayView(argv[i]));
        if (utf8.hasError())
            m_notUtf8.insert(a);
        arguments.append(a);
    }
    m_ours = withoutQtOptions(arguments);
    // QCommandLineParser has no optional values: a bare --scan is one switch.
    for (QString &a : m_ours)
        if (a == u"--scan")
            a = QStringLiteral("--scan=one");
    // The parser has no option whose value may be left out.
    std::optional<QString> dwellValue;
    for (QString &a : m_ours) {
        // The value is what follows the 8 characters of the prefix: "--dwell=700" leaves "700". An
        // empty value still fills dwellValue, so it is refused below rather than taken as a bare
        // --dwell. If the option is repeated, the last value wins.
        if (a.startsWith(u"--dwell=")) {
            dwellValue = a.mid(8);
            a = QStringLiteral("--dwell");
        }
    }

    m_parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Zarnab, an on-screen keyboard for writing Arabic and Persian. A text tool reads its words or standard "
        "input, writes to standard output and opens no window. The window also takes Qt's own options, such as "
        "-platform NAME, -display DISPLAY and -style STYLE."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Shows the version."));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QCoreApplication::translate("CommandLine",
                                                              "Shows the program's words in LANGUAGE (fa, ar, fr or "
                                                              "en) instead of the one the environment chooses."),
                                  QStringLiteral("LANGUAGE"));
    const QCommandLineOption typeIntoOthers(
        QStringLiteral("type-into-others"),
        QCoreApplication::translate("CommandLine", "Starts with key clicks typing into the window that has the focus."));
    const QCommandLineOption scan(
        QStringLiteral("scan"),
        QCoreApplication::translate("CommandLine", "Scans the keys for this run, with one switch (Space or a click; "
                                                   "the default) or two (Space moves, Return chooses)."),
        QStringLiteral("one|two"));
    // Declared without a value name, so the parser would reject "--dwell=700"; the loop above has
    // already reduced it to the bare switch.
    const QCommandLineOption dwell(
        QStringLiteral("dwell"),
        QCoreApplication::translate("CommandLine", "Starts with click by resting the pointer: a button the pointer "
                                                   "rests on is pressed. --dwell=MS rests MS milliseconds (400 to "
                                                   "3000) instead of the time the menu keeps."));
    m_parser.addOptions({help, version, lang, typeIntoOthers, scan, dwell});
    for (const ToolOption &t : kTools) {
        const QString name = QLatin1StringView(t.name);
        // With a value name the parser takes the next argument as the language: in "--complete fa
        // sal", "fa" is the value and "sal" stays a positional word.
        m_parser.addOption(t.valueName ? QCommandLineOption(name, translated(t.description), QLatin1StringView(t.valueName))
                                       : QCommandLineOption(name, translated(t.description)));
    }
    // This only feeds the help text; the parser accepts any number of words, and the checks at the
    // end decide whether they belong.
    m_parser.addPositionalArgument(
        QStringLiteral("WORD"),
        QCoreApplication::translate("CommandLine", "The words for --candidates, the prefixes for --complete."),
        QStringLiteral("[WORD...]"));

    // parse(), unlike process(), neither prints nor exits, so the caller chooses what to do with a
    // mistake. An unknown option fails here, even beside --help. simplified() keeps the message to
    // one line.
    if (!m_parser.parse(m_ours)) {
        m_ask = Ask::Mistake;
        m_mistake = m_parser.errorText().simplified();
        return;
    }
    if (m_parser.isSet(help)) {
        m_ask = Ask::Help;
        return;
    }
    if (m_parser.isSet(version)) {
        m_ask = Ask::Version;
        return;
    }
    // scan() gives none both for an absent option and for an unknown value, so isSet() tells them
    // apart: "--scan=three" ends here. The this-> is needed because the local option hides the
    // method.
    if (m_parser.isSet(scan) && !this->scan()) {
        m_ask = Ask::Mistake;
        m_mistake = QCoreApplication::translate("CommandLine", "--scan takes one or two, not \"%1\"")
                        .arg(m_parser.value(scan));
        return;
    }
    m_dwell = m_parser.isSet(dwell);
    if (dwellValue) {
        bool ok = false;
        const int ms = dwellValue->toInt(&ok);
        // Both bounds are allowed. Text that is not a whole number, the empty string included,
        // fails in toInt().
        if (!ok || ms < Settings::kDwellMin || ms > Settings::kDwellMax) {
            m_ask = Ask::Mistake;
            m_mistake = QCoreApplication::translate("CommandLine", "--dwell=%1: a time in milliseconds from %2 to %3")
                            .arg(*dwellValue, QLocale().toString(Settings::kDwellMin),
                                 QLocale().toString(Settings::kDwellMax));
            return;
        }
        m_dwellDelay = ms;
    }
    QStringList tools;
    // Each tool found overwrites m_tool and m_toolLanguage, so they can be relied on only when the
    // list ends with one entry; more than one becomes a mistake below. The language is kept as
    // typed and not compared with fa or ar here.
    for (const ToolOption &t : kTools) {
        if (m_parser.isSet(QLatin1StringView(t.name))) {
            tools.append(QStringLiteral("--") + QLatin1StringView(t.name));
            m_tool = QLatin1StringView(t.name);
            if (t.valueName)
                m_toolLanguage = m_parser.value(QLatin1StringView(t.name));
        }
    }
    const QStringList words = m_parser.positionalArguments();
    if (tools.size() > 1) {
        m_ask = Ask::Mistake;
        m_mistake = QCoreApplication::translate("CommandLine", "%1: one text tool at a time")
                        .arg(QLocale().createSeparatedList(tools));
    } else if (tools.size() == 1 && m_toolLanguage.isEmpty() && !words.isEmpty()) {
        // An empty language stands for a tool that takes none: "--fix-layout abc" is refused,
        // while "--candidates fa salam" goes on to Ask::Tool.
        m_ask = Ask::Mistake;
        m_mistake =
            QCoreApplication::translate("CommandLine", "%1 reads standard input and takes no words").arg(tools.front());
    } else if (tools.isEmpty() && !words.isEmpty()) {
        m_ask = Ask::Mistake;
        m_mistake = QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"").arg(words.front());
    } else {
        m_ask = tools.isEmpty() ? Ask::Window : Ask::Tool;
    }
}

bool CommandLine::wordNotUtf8() const
{
    // Words are matched by their decoded text, the same form the constructor stored. Bad bytes in
    // an option's value do not count.
    const QStringList words = m_parser.positionalArguments();
    return std::any_of(words.begin(), words.end(), [this](const QString &w) { return m_notUtf8.contains(w); });
}

bool CommandLine::typeIntoOthers() const
{
    return m_parser.isSet(QStringLiteral("type-into-others"));
}

std::optional<Settings::ScanMode> CommandLine::scan() const
{
    if (!m_parser.isSet(QStringLiteral("scan")))
        return std::nullopt;
    const QString value = m_parser.value(QStringLiteral("scan"));
    if (value.isEmpty() || value == u"one")
        return Settings::ScanMode::One;
    if (value == u"two")
        return Settings::ScanMode::Two;
    // An unknown value looks like no option here; the constructor has already made it a mistake.
    return std::nullopt;
}

QString CommandLine::keyTable()
{
    // The window's size times any factor the environment asks for, as the
    // window opens (a screen too small for the kept size aside).
    bool ok = false;
    double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    // An unset, unreadable or non-positive factor counts as 1, so the table never collapses to
    // nothing or turns negative.
    if (!ok || scale <= 0)
        scale = 1;
    // The kept size is a percentage, 100 when none is kept: a factor of 2 with a size of 150 gives
    // a scale of 3.
    scale *= Settings().windowSize().value_or(100) / 100.0;
    const auto at = [scale](int v) { return qRound(v * scale); };
    QString out;
    for (const KeyRow &row : KeyTable::rows()) {
        QString writes = row.appendText();
        switch (row.action) {
        case KeyAction::Append: break;
        case KeyAction::DeleteBack: writes = QStringLiteral("<delete-back>"); break;
        case KeyAction::NewLine: writes = QStringLiteral("<new-line>"); break;
        case KeyAction::Clear: writes = QStringLiteral("<clear>"); break;
        case KeyAction::SelectAll: writes = QStringLiteral("<select-all>"); break;
        }
        // Edges scaled, so that neighbours stay apart as they are drawn.
        const KeyRect &r = row.rect;
        // Width and height come from the rounded edges, not from rounding the size. At scale 1.25,
        // a key at 3 with width 10 runs from 4 to 16 and is 12 wide, so a neighbour starting at 13
        // begins exactly at 16; the width rounded alone would be 13 and overlap it.
        const int left = at(r.left), top = at(r.top);
        // The order of these columns is what the --key-table description promises, so the two have
        // to change together.
        out += QStringList{row.keyName(), writes, QString::number(left), QString::number(top),
                           QString::number(at(r.left + r.width) - left), QString::number(at(r.top + r.height) - top)}
                   .join(u'\t');
        out += u'\n';
    }
    return out;
}
