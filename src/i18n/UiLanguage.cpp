/*
 * Settles the language of the program's words and puts it into effect. choose() only reads its
 * arguments and returns a code from available(), with an error text when --lang could not be met;
 * install() takes such a code, loads the translators and sets the default locale and layout
 * direction. For a language in Arabic script, Qt's own strings pass through
 * withoutJoinBreakingMnemonics() at each lookup, while the program's own translation is used as
 * loaded.
 */
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace {

const QString kOption = QStringLiteral("--lang");

// "fa_IR.UTF-8", "fa-IR", "FA" -> "fa".
QString languagePart(const QString &code)
{
    QString language = code.trimmed().toLower();
    const qsizetype cut = language.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (cut >= 0)
        language.truncate(cut);
    return language;
}

QString unknownMessage(const QString &asked)
{
    // Passing both values to one arg() call fills them in a single pass, so a "%2" typed by the
    // user is shown as typed.
    return QStringLiteral("--lang: no translation for \"%1\"; choose one of %2")
        .arg(asked, UiLanguage::available().join(QStringLiteral(", ")));
}

// Qt's own words in a language written in Arabic script, without the
// accelerator marks that would split joined letters.
class JoinKeepingMnemonics : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QString text = QTranslator::translate(context, source, disambiguation, n);
        // Empty means "not here": the next translator is asked.
        return text.isEmpty() ? text : UiLanguage::withoutJoinBreakingMnemonics(text);
    }
};

} // namespace

namespace UiLanguage {

QStringList available()
{
    return {QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("fa"), QStringLiteral("fr")};
}

Choice choose(const QStringList &arguments, const QStringList &uiLanguages)
{
    // Starts at 1 to pass over the program's name. The first --lang settles the matter, even when
    // it is faulty: the result is then English with an error, and neither later options nor the
    // user's languages are tried.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        QString asked;
        if (a == kOption) {
            if (i + 1 >= arguments.size())
                return {QStringLiteral("en"), QStringLiteral("--lang needs a language: %1")
                                                  .arg(available().join(QStringLiteral(", ")))};
            asked = arguments[i + 1];
        } else if (a.startsWith(kOption + u'=')) {
            asked = a.mid(kOption.size() + 1);
        } else {
            continue;
        }
        const QString language = languagePart(asked);
        if (!available().contains(language))
            return {QStringLiteral("en"), unknownMessage(asked)};
        return {language, {}};
    }
    // With de-DE, fr-CA, en-US this gives "fr": German is not available and the region is cut off.
    for (const QString &ui : uiLanguages) {
        const QString language = languagePart(ui);
        if (available().contains(language))
            return {language, {}};
    }
    return {QStringLiteral("en"), {}};
}

bool install(QCoreApplication *app, const QString &language)
{
    auto *own = new QTranslator(app);
    if (!own->load(QStringLiteral(":/i18n/zarnab_%1.qm").arg(language))) {
        // Leaves before anything is installed, so the locale and layout direction stay as they
        // were.
        delete own;
        return false;
    }
    // Qt asks the translator installed last first, so its own words, installed below, are looked
    // up before these.
    QCoreApplication::installTranslator(own);
    // Qt's words in its standard context menu and dialogs; Debian ships them
    // apart (qt6-translations-l10n), so they may be missing.
    const bool arabicScript = QLocale(language).script() == QLocale::ArabicScript;
    auto *qt = arabicScript ? new JoinKeepingMnemonics(app) : new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Numbers and dates as the user's region writes them when the language
    // is the system's own (fr_CA stays fr_CA); else as the language does.
    QLocale locale(language);
    if (QLocale::system().language() == locale.language())
        locale = QLocale::system();
    QLocale::setDefault(locale);
    if (qobject_cast<QGuiApplication *>(app))
        QGuiApplication::setLayoutDirection(locale.textDirection());
    return true;
}

QString withoutJoinBreakingMnemonics(const QString &text)
{
    // Arabic runs right to left, so the letter that follows stands on the left: Joining_Left joins
    // onwards, Joining_Right (و, ر) only to the letter before.
    const auto joinsNext = [](QChar c) {
        const QChar::JoiningType t = c.joiningType();
        return t == QChar::Joining_Dual || t == QChar::Joining_Left || t == QChar::Joining_Causing;
    };
    const auto joinsPrevious = [](QChar c) {
        const QChar::JoiningType t = c.joiningType();
        return t == QChar::Joining_Dual || t == QChar::Joining_Right || t == QChar::Joining_Causing;
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            if (text[i + 1] == u'&') {
                out += QStringLiteral("&&");
                ++i;
                continue;
            }
            // An entity of a rich text ("&amp;", "&#1604;") is no mark.
            static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z]+);"));
            const QRegularExpressionMatch e =
                entity.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (e.hasMatch()) {
                out += e.captured(0);
                // One less than the entity's length, as the loop adds the last step itself.
                i += e.capturedLength() - 1;
                continue;
            }
            const QChar marked = text[i + 1];
            const QChar before = i > 0 ? text[i - 1] : QChar();
            // The letter after the marked one, past its vowel marks.
            qsizetype n = i + 2;
            while (n < text.size() && text[n].isMark())
                ++n;
            const bool inWord = before.isLetterOrNumber() || before.isMark() || marked.isMark();
            // Skips only the '&'; the letter is copied in the next round. "&پرونده" loses its mark
            // because پ joins ر, "&ویرایش" keeps it because و does not join onwards, and "E&xit"
            // loses it for standing inside a word.
            if (inWord || (joinsNext(marked) && n < text.size() && joinsPrevious(text[n])))
                continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace UiLanguage
