#include "TextTools.h"

#include "ArabicScript.h"
#include "CommandLine.h"
#include "DictionaryService.h"
#include "LayoutFix.h"
#include "PersianFixer.h"
#include "StandardStreams.h"
#include "Transliterator.h"
#include "WordCompleter.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

constexpr int completions = WordCompleter::kShown; // as many as the window's strip shows

int fail(const QString &message)
{
    StandardStreams::sayError(message);
    return 2;
}

// Standard input as text; false, having said why, when it cannot be read or
// is not UTF-8.
bool readInput(QString *text)
{
    QByteArray bytes;
    QString error;
    if (!StandardStreams::readIn(&bytes, &error)) {
        fail(error);
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = utf8(bytes);
    if (utf8.hasError())
        fail(QCoreApplication::translate("TextTools", "standard input is not valid UTF-8"));
    return !utf8.hasError();
}

// Blocks until the dictionary is ready. On failure it has already printed the reason, the
// service's own if it gives one, so callers just return 2 without calling fail() again.
bool needDictionary(DictionaryService &service, Language language)
{
    if (service.waitUntilLoaded(language))
        return true;
    fail(service.errorString(language).isEmpty()
             ? QCoreApplication::translate("TextTools", "the %1 dictionary could not be loaded").arg(languageCode(language))
             : service.errorString(language));
    return false;
}

// The strip's words for each line of queries, a line each: the line is the
// text before the caret, so one that ends in a space asks for the next word.
QString stripWords(DictionaryService &service, Language language, const QString &queries)
{
    WordCompleter completer(service);
    completer.setWriting(language);
    QStringList lines = queries.split(u'\n');
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast(); // the end of the last line
    QString out;
    for (const QString &query : std::as_const(lines)) {
        const QString partial = WordCompleter::partialWordBefore(query, query.size());
        QStringList found;
        for (const auto &c : completer.complete(partial, completions, QStringView(query).first(query.size() - partial.size())))
            found.append(c.word);
        if (found.size() == 1 && found.first() == partial)
            found.clear(); // as the strip: the word as written offers nothing
        out += found.join(u' ') + u'\n';
    }
    return out;
}

} // namespace

namespace TextTools {

int run(const CommandLine &line)
{
    const QString tool = line.tool();
    if (tool == u"key-table")
        return StandardStreams::answer(CommandLine::keyTable());
    DictionaryService service;
    // A dictionary folder for tests and unusual installs.
    const QString dictionaries = qEnvironmentVariable("ZARNAB_DICTIONARY_PATH");
    if (!dictionaries.isEmpty())
        service.setSearchPath(dictionaries.split(u':'));

    if (tool == u"candidates" || tool == u"complete") {
        const bool candidates = tool == u"candidates";
        const QStringList words = line.words();
        if (words.isEmpty() && candidates)
            return fail(QCoreApplication::translate("TextTools", "usage: zarnab --candidates fa|ar WORD..."));
        Language language;
        if (line.toolLanguage() == u"fa")
            language = Language::Persian;
        else if (line.toolLanguage() == u"ar")
            language = Language::Arabic;
        else
            return fail(QCoreApplication::translate("TextTools", "unknown language code \"%1\": use fa or ar")
                            .arg(line.toolLanguage()));
        if (line.wordNotUtf8())
            return fail(QCoreApplication::translate("TextTools", "the word is not valid UTF-8"));
        if (!needDictionary(service, language))
            return 2;
        // One line a word. A candidate may hold a space (في البيت), so candidates
        // are parted by tabs; completions are single words.
        QString out;
        if (candidates) {
            Transliterator transliterator(service);
            for (const QString &w : std::as_const(words))
                out += transliterator.candidates(language, w).join(u'\t') + u'\n';
        } else if (words.isEmpty()) {
            QString queries;
            if (!readInput(&queries))
                return 2;
            out = stripWords(service, language, queries);
        } else {
            const auto dictionary = service.use(language);
            for (const QString &w : std::as_const(words)) {
                QStringList found;
                for (const QString &c : dictionary->complete(ArabicScript::stripMarks(w), completions, language == Language::Persian))
                    if (ArabicScript::foldKey(c) != ArabicScript::foldKey(w))
                        found.append(c);
                out += found.join(u' ') + u'\n';
            }
        }
        return StandardStreams::answer(out);
    }

    QString text;
    if (!readInput(&text))
        return 2;

    if (tool == u"fix-persian") {
        if (!needDictionary(service, Language::Persian))
            return 2;
        const auto persian = service.use(Language::Persian);
        return StandardStreams::answer(PersianFixer::apply(text, PersianFixer::find(text, {}, persian.get())));
    }

    // --fix-layout
    const LayoutFix::Layouts layouts = LayoutFix::Layouts::compile();
    if (!layouts.usable())
        return fail(QCoreApplication::translate("TextTools", "the keyboard layouts could not be compiled (is xkb-data installed?)"));
    const bool fa = service.availability(Language::Persian).available;
    const bool ar = service.availability(Language::Arabic).available;
    if (!fa && !ar)
        return fail(QCoreApplication::translate("TextTools", "no Persian or Arabic dictionary is installed: install %1 or %2")
                        .arg(service.availability(Language::Persian).package, service.availability(Language::Arabic).package));
    // Line by line, so each line picks its own direction.
    const QStringList lines = text.split(u'\n');
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += u'\n';
        out += lines[i].trimmed().isEmpty() ? lines[i] : LayoutFix::fix(lines[i], layouts, service).text;
    }
    return StandardStreams::answer(out);
}

} // namespace TextTools
