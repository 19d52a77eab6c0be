/*
 * Builds an ordered list of folders and searches it for a language's Hunspell files. Both forms of
 * find() end in the same search, which returns the first folder and name where the .aff and the
 * .dic can both be read. When nothing matches, the paths stay empty and found() is false.
 */
#include "DictionaryFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DictionaryLocator {

QStringList searchPath()
{
    QStringList folders;
    const QString dicpath = qEnvironmentVariable("DICPATH");
    if (!dicpath.isEmpty())
        folders += dicpath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    const QString home = QDir::homePath();
    folders << home + QStringLiteral("/.local/share/hunspell") << home + QStringLiteral("/.hunspell_default");
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // The user's own data folder, usually ~/.local/share, is among these locations too, and
        // its hunspell folder is already in the list above.
        if (!data.startsWith(home))
            folders << data + QStringLiteral("/hunspell");
    }
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts");
    // Keeps the first of equal entries, so a folder named in DICPATH keeps its early place.
    folders.removeDuplicates();
    return folders;
}

DictionaryFiles find(Language language)
{
    return find(language, searchPath());
}

DictionaryFiles find(Language language, const QStringList &folders)
{
    // The country forms are what some systems ship; Debian links the plain one.
    const QStringList names = language == Language::Persian
        ? QStringList{QStringLiteral("fa_IR"), QStringLiteral("fa")}
        : QStringList{QStringLiteral("ar"), QStringLiteral("ar_SA"), QStringLiteral("ar_EG")};
    DictionaryFiles files;
    files.language = language;
    // Folder order outranks name order: "fa" in the first folder is taken before "fa_IR" in the
    // second.
    for (const QString &folder : folders) {
        for (const QString &name : names) {
            const QString base = folder + QLatin1Char('/') + name;
            if (QFileInfo(base + QStringLiteral(".aff")).isReadable() && QFileInfo(base + QStringLiteral(".dic")).isReadable()) {
                files.affPath = base + QStringLiteral(".aff");
                files.dicPath = base + QStringLiteral(".dic");
                return files;
            }
        }
    }
    return files;
}

QString packageName(Language language)
{
    return language == Language::Persian ? QStringLiteral("myspell-fa") : QStringLiteral("hunspell-ar");
}

} // namespace DictionaryLocator
