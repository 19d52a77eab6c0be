#include "Dictionary.h"

#include "ArabicScript.h"
#include "LexiconBuilder.h"
#include "PersianMorphology.h"
#include "WordUseTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

Dictionary::~Dictionary() = default;

QString Dictionary::lexiconPath(const DictionaryFiles &files, const LoadOptions &options)
{
    return LexiconCache::path(files, options);
}

std::unique_ptr<Dictionary> Dictionary::load(const DictionaryFiles &files, QString *error,
                                             const std::atomic_bool *cancelled, const LoadOptions &options)
{
    // A list cut short while it was read (a package being upgraded in
    // place) is read again as it is now.
    bool changed = true;
    std::unique_ptr<Dictionary> d;
    for (int tries = 0; tries < 3 && changed; ++tries) {
        changed = false;
        d = loadOnce(files, error, cancelled, options, &changed);
    }
    if (changed && error)
        *error = QCoreApplication::translate("Dictionary", "%1 changed while it was read").arg(files.dicPath);
    return changed ? nullptr : std::move(d);
}

std::unique_ptr<Dictionary> Dictionary::loadOnce(const DictionaryFiles &files, QString *error, const std::atomic_bool *cancelled,
                                                 const LoadOptions &options, bool *changed)
{
    if (!files.found()) {
        if (error)
            *error = QCoreApplication::translate("Dictionary", "no dictionary found");
        return nullptr;
    }
    std::unique_ptr<Dictionary> d(new Dictionary);
    d->m_language = files.language;
    d->m_files = files;
    d->m_ownLists = options.ownLists;
    d->m_suggester = Suggester(files.language);
    // Our additions count with a kept lexicon too: the rules ask for them.
    PrefixIndex::Words entries;
    if (options.ownLists && files.language == Language::Persian) {
        LexiconBuilder::readWordList(QStringLiteral(":/dictionary/fa-extra.txt"), [&](const QString &w) {
            d->m_extra.insert(ArabicScript::withoutJoiners(ArabicScript::stripMarks(w)));
            entries.add(w, listedWeight);
        });
    }
    const QByteArray identity = LexiconCache::identity(files, options);
    const QString kept = LexiconCache::path(files, options);
    if (!kept.isEmpty() && d->m_lexicon.map(kept, identity)) {
        d->m_fromCache = true;
        return d;
    }
    PrefixIndex built;
    QByteArray encoding;
    switch (LexiconBuilder(files, options.ownLists, cancelled).build(std::move(entries), &built, &encoding, error)) {
    case LexiconBuilder::Result::Changed:
        *changed = true;
        return nullptr;
    case LexiconBuilder::Result::Failed:
        return nullptr;
    case LexiconBuilder::Result::Built:
        break;
    }
    d->m_lexicon.adopt(std::move(built), encoding, kept, identity);
    return d;
}

void Dictionary::loadChecker() const
{
    if (hasChecker())
        return;
    // Read outside the lock: spell() on another thread need not wait the seconds it takes.
    auto hunspell = std::make_unique<HunspellChecker>(m_files, m_lexicon.encoding());
    QMutexLocker locker(&m_lock);
    if (!m_hunspell)
        m_hunspell = std::move(hunspell);
    m_checkerReady.store(true, std::memory_order_release);
}

bool Dictionary::hunspellLocked(const QString &word) const
{
    if (!m_hunspell) { // first need, off the service's loader: read it here
        m_hunspell = std::make_unique<HunspellChecker>(m_files, m_lexicon.encoding());
        m_checkerReady.store(true, std::memory_order_release);
    }
    return m_hunspell->spell(word);
}

bool Dictionary::persianForm(const QString &word, const std::function<bool(const QString &)> &stem) const
{
    return PersianMorphology::derives(word, [&](const QString &s) { return s.size() >= 2 && (m_extra.contains(s) || stem(s)); });
}

bool Dictionary::spellLocked(const QString &w) const
{
    if (w.isEmpty())
        return false;
    if (hunspellLocked(w))
        return true;
    if (m_language != Language::Persian)
        return false;
    // The Persian list writes most compounds and suffixes joined, some with
    // a ZWNJ, and leaves out many plural, possessive and verb forms.
    return persianForm(ArabicScript::withoutJoiners(w), [this](const QString &stem) { return hunspellLocked(stem); });
}

bool Dictionary::spell(QStringView word) const
{
    const QString w = ArabicScript::stripMarks(word);
    QMutexLocker locker(&m_lock);
    return spellLocked(w);
}

bool Dictionary::known(QStringView word) const
{
    // The lexicon and our additions alone, which do not change once loaded:
    // no lock, and never Hunspell.
    const QString w = ArabicScript::stripMarks(word);
    if (w.isEmpty())
        return false;
    if (use(w) >= 0)
        return true;
    return m_language == Language::Persian
        && persianForm(ArabicScript::withoutJoiners(w), [this](const QString &stem) { return use(stem) >= 0; });
}

bool Dictionary::spellExact(QStringView word) const
{
    const QString w = ArabicScript::stripMarks(word);
    QMutexLocker locker(&m_lock);
    return hunspellLocked(w) || (m_language == Language::Persian && m_extra.contains(w));
}

Suggester::Checks Dictionary::checksLocked() const
{
    return {[this](const QString &w) { return spellLocked(w); }, [this](const QString &w) { return hunspellLocked(w); }};
}

QStringList Dictionary::suggest(QStringView word, int max) const
{
    QStringList out;
    {
        QMutexLocker locker(&m_lock);
        out = m_suggester.byEdits(word, max, checksLocked());
    }
    Suggester::rankByUse(out, [this](const QString &w) { return use(w); });
    return out;
}

QStringList Dictionary::complete(QStringView prefix, int max, bool keepExact) const
{
    if (m_language != Language::Persian || !prefix.contains(QChar(ArabicScript::zwnj)))
        return index().complete(prefix, max, keepExact);
    return completeAfterJoiner(prefix, max);
}

QStringList Dictionary::completeAfterJoiner(QStringView prefix, int max) const
{
    const QString bare = ArabicScript::stripMarks(prefix);
    const qsizetype zwnjAt = bare.lastIndexOf(QChar(ArabicScript::zwnj));
    const QString stem = ArabicScript::foldKey(QStringView(bare).first(zwnjAt));
    const QString typed = ArabicScript::foldKey(QStringView(bare).mid(zwnjAt + 1));
    if (stem.isEmpty() || max <= 0)
        return {};
    struct Found {
        QString word;
        float use;
    };
    std::vector<Found> found;
    QSet<QString> seen;
    const auto add = [&](const QString &rest, float use) {
        const QString word = prefix.toString() + rest;
        if (!seen.contains(word)) {
            seen.insert(word);
            found.push_back({word, use});
        }
    };
    // The lexicon's words that go on from the ZWNJ, more of them than shown:
    // most words under the prefix's key do not.
    for (const QString &w : index().complete(bare, std::max(3 * max, 24), true)) {
        if (const QString rest = PersianMorphology::restAfterJoiner(bare, w); !rest.isNull())
            add(rest, use(w));
    }
    // The endings written after a ZWNJ, on a word the lexicon has or the rules
    // derive (کتاب‌ها without کتابها in the list).
    for (const PersianMorphology::JoinerSuffix &s : PersianMorphology::joinerSuffixes(stem)) {
        if (s.text.size() <= typed.size() || !s.text.startsWith(typed))
            continue;
        const float u = use(stem + s.text);
        if (u >= 0 || (s.productive && known(stem + s.text)))
            add(s.text.mid(typed.size()), u);
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.use > b.use; });
    QStringList out;
    for (std::size_t i = 0; i < found.size() && out.size() < max; ++i)
        out.append(found[i].word);
    return out;
}
