#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language of the program's own words: menus, tool tips, dialogs,
// messages. The texts of the window's design stay as they are in every
// language.
namespace UiLanguage {

// The languages the program is translated into, as ISO 639-1 codes.
QStringList available();

struct Choice {
    QString language; // one of available()
    QString error;    // set when the command line asked for something we lack
};

// `--lang CODE` or `--lang=CODE` among `arguments` wins; otherwise the first
// of the user's languages (QLocale::uiLanguages order) that we have;
// otherwise English. A code may carry a region or encoding ("fa_IR.UTF-8").
Choice choose(const QStringList &arguments, const QStringList &uiLanguages);

// Loads the program's translation for `language` and Qt's own (the standard
// menus and dialogs), makes the language the default locale's and lays the
// application out in its direction. False when the program's translation is
// missing (the words then stay English).
bool install(QCoreApplication *app, const QString &language);

// `text` without the menu accelerator marks ('&') that would break the
// joining of Arabic-script letters: Qt draws the marked letter apart from its
// neighbours to underline it. A mark stays only before a word's first letter
// when that letter does not join the next one (ا, د, ر, و, a Latin letter);
// a literal "&&" stays.
QString withoutJoinBreakingMnemonics(const QString &text);

} // namespace UiLanguage
