// Switch presses per character when writing by scanning as the scanner
// does (the strip's completions first while it offers words, then the most
// used keys, then the rows), against plain row-then-key scanning of the same
// keyboard without the strip. Two switches: every move and every choice is
// a press. The groups are the scanner's own (ScanLayout over the key table's
// geometry and texts), and the presses are those a ScanModel takes to reach
// each key; a character no key writes is taken from a key's popup (a held
// choice, then the popup's row and key).
//   zarnab_bench_scan [--no-own-lists]
#include "ArabicScript.h"
#include "DictionaryService.h"
#include "KeyTable.h"
#include "KeyVariants.h"
#include "ScanLayout.h"
#include "ScanModel.h"
#include "WordCompleter.h"

#include <QCoreApplication>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Sentences from outside the program's lists, public domain.
struct Sentence {
    Language language;
    WritingMode mode;
    const char *source;
    const char16_t *text;
};
const Sentence kSentences[] = {
    {Language::Persian, WritingMode::Persian, "Saadi, Golestan, the opening line (13th century)",
     u"منت خدای را عز و جل که طاعتش موجب قربت است و به شکر اندرش مزید نعمت"},
    {Language::Persian, WritingMode::Persian, "Rumi, Masnavi, the opening couplet (13th century)",
     u"بشنو این نی چون شکایت می\u200Cکند از جدایی\u200Cها حکایت می\u200Cکند"},
    {Language::Persian, WritingMode::Persian, "Hafez, the opening couplet of his first ghazal (14th century)",
     u"الا یا ایها الساقی ادر کأسا و ناولها که عشق آسان نمود اول ولی افتاد مشکل\u200Cها"},
    {Language::Persian, WritingMode::Persian, "Ferdowsi, Shahnameh, the opening couplet (11th century)",
     u"به نام خداوند جان و خرد کزین برتر اندیشه برنگذرد"},
    {Language::Arabic, WritingMode::Arabic, "al-Mutanabbi, the opening of his ode on Sayf al-Dawla (10th century)",
     u"على قدر أهل العزم تأتي العزائم وتأتي على قدر الكرام المكارم"},
    {Language::Arabic, WritingMode::Arabic, "Imru' al-Qais, the opening of his Mu'allaqa (6th century)",
     u"قفا نبك من ذكرى حبيب ومنزل بسقط اللوى بين الدخول فحومل"},
    {Language::Arabic, WritingMode::Arabic, "Abu Tammam, the opening of his ode on Amorium (9th century)",
     u"السيف أصدق أنباء من الكتب في حده الحد بين الجد واللعب"},
    {Language::Arabic, WritingMode::Arabic, "the Quran, al-Fatiha, verses 2 to 6 (7th century)",
     u"الحمد لله رب العالمين الرحمن الرحيم مالك يوم الدين إياك نعبد وإياك نستعين اهدنا الصراط المستقيم"},
};

constexpr int kPopupRow = 9; // VariantPopup::kPerRow

struct Cost {
    int presses = std::numeric_limits<int>::max(); // with two switches
    int choices = 0;                               // with one
    bool operator<(const Cost &o) const { return presses < o.presses; }
    Cost operator+(const Cost &o) const { return {presses + o.presses, choices + o.choices}; }
};

bool holds(const ScanModel::Group &g, int id)
{
    return std::any_of(g.items.begin(), g.items.end(), [id](const ScanModel::Item &i) { return i.id == id; });
}

// The presses that reach item `id` from the top of a round, as a user who
// knows where it is presses: moves until the highlight is on it or on what
// holds it, then a choice, and so on down.
Cost reach(const std::vector<ScanModel::Group> &groups, int id)
{
    ScanModel model;
    model.setGroups(groups);
    Cost c{0, 0};
    for (int guard = 0; guard < 10000; ++guard) {
        const std::optional<int> item = model.highlightedItem();
        if (item ? *item != id : !holds(model.groups()[model.group()], id)) {
            model.step();
            ++c.presses;
            continue;
        }
        ++c.presses;
        ++c.choices;
        if (const std::optional<int> got = model.choose())
            return *got == id ? c : Cost{};
    }
    return {};
}

// Groups of a popup of `count` variants, as the scanner makes them.
std::vector<ScanModel::Group> popupGroups(int count)
{
    std::vector<ScanModel::Item> items;
    for (int i = 0; i < count; ++i)
        items.push_back({i, QRect((kPopupRow - i % kPopupRow) * 40, i / kPopupRow * 40, 40, 40)});
    return ScanModel::rowsOf(items, true);
}

class Keyboard
{
public:
    // Plain: row then key, the rows as rowsOf lays them. Otherwise the
    // scanner's own layout.
    Keyboard(WritingMode mode, bool plain)
        : m_mode(mode)
    {
        const auto rows = KeyTable::rows();
        std::vector<ScanLayout::Key> keys;
        for (int i = 0; i < int(rows.size()); ++i)
            keys.push_back({i, rows[i].geometry(), KeyVariants::inMode(rows[i], mode).appendText()});
        if (plain) {
            std::vector<ScanModel::Item> items;
            for (const ScanLayout::Key &k : keys)
                items.push_back({k.id, k.rect});
            m_groups = ScanModel::rowsOf(items, true);
        } else {
            m_groups = ScanLayout::keyboard(keys, mode == WritingMode::Persian ? ScanLayout::Use::Persian
                                                                                 : ScanLayout::Use::Arabic);
        }
    }

    // What one character costs with `strip` groups before the keyboard's;
    // presses stay at their maximum when no key writes it.
    Cost presses(QChar c, const std::vector<ScanModel::Group> &strip) const
    {
        std::vector<ScanModel::Group> groups = strip;
        groups.insert(groups.end(), m_groups.begin(), m_groups.end());
        const QString text(c);
        Cost best;
        const auto rows = KeyTable::rows();
        for (int i = 0; i < int(rows.size()); ++i) {
            const KeyRow &row = rows[i];
            if (KeyVariants::inMode(row, m_mode).appendText() == text) {
                best = std::min(best, reach(groups, i));
                continue;
            }
            // Held on the key (its last choice), then its popup.
            const qsizetype p = KeyVariants::of(row, m_mode).indexOf(text);
            if (p > 0) {
                const Cost key = reach(groups, i);
                if (key.presses != std::numeric_limits<int>::max())
                    best = std::min(best, key + reach(popupGroups(int(KeyVariants::of(row, m_mode).size())), int(p)));
            }
        }
        return best;
    }

private:
    WritingMode m_mode;
    std::vector<ScanModel::Group> m_groups;
};

struct Count {
    double presses = 0;
    double choices = 0;
    int characters = 0;
    int unwritable = 0;
};

// Plain: every character from its key, row then key. Ours: the strip is
// the first group while it offers words; a word it offers is taken when that
// costs fewer presses than the letters left (its space comes with it).
Count measure(const Sentence &s, DictionaryService &service, bool ours)
{
    const QString text = QString::fromUtf16(s.text);
    const Keyboard keyboard(s.mode, !ours);
    WordCompleter completer(service);
    Count count;
    count.characters = int(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const QString partial = WordCompleter::partialWordBefore(text, at);
        const QList<WordCompleter::Completion> offered =
            ours && !partial.isEmpty() ? completer.complete(partial, WordCompleter::kShown, QStringView(text).first(at - partial.size()))
                                       : QList<WordCompleter::Completion>();
        std::vector<ScanModel::Group> strip;
        if (!offered.isEmpty()) {
            strip.push_back({});
            for (int k = 0; k < offered.size(); ++k)
                strip.back().items.push_back({-1 - k, QRect(k * 60, -40, 60, 30)});
        }
        // The word under way and what typing the rest of it would cost.
        qsizetype end = at;
        while (end < text.size() && text[end] != u' ')
            ++end;
        const QString word = text.mid(at - partial.size(), end - at + partial.size());
        int typing = 0;
        for (qsizetype i = at; i < end; ++i)
            if (const int p = keyboard.presses(text[i], strip).presses; p != std::numeric_limits<int>::max())
                typing += p;
        bool taken = false;
        for (int k = 0; k < offered.size(); ++k) {
            const Cost pick = reach(strip, -1 - k);
            if (offered[k].word == word && offered[k].after == u' ' && pick.presses < typing) {
                count.presses += pick.presses;
                count.choices += pick.choices;
                at = end < text.size() ? end + 1 : end; // the space is written with it
                taken = true;
                break;
            }
        }
        if (taken)
            continue;
        const Cost c = keyboard.presses(text[at], strip);
        if (c.presses == std::numeric_limits<int>::max()) {
            ++count.unwritable;
        } else {
            count.presses += c.presses;
            count.choices += c.choices;
        }
        ++at;
    }
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir data;
    DictionaryService service;
    service.setDataFolder(data.path());
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--no-own-lists") == 0)
            service.setOwnLists(false);
    std::printf("Switch presses per character, plain row-then-key scanning against the scanner's own (the\n"
                "strip, the most used keys, the rows); two switches press every move and choice, one switch\n"
                "only the choices (it waits out the moves, about as many paces as two switches' presses):\n");
    const auto report = [](const char *what, int characters, const Count &plain, const Count &with) {
        std::printf("%s, %d characters:\n"
                    "  two switches: plain %.2f, ours %.2f, %.0f %% fewer\n"
                    "  one switch:   plain %.2f, ours %.2f, %.0f %% fewer%s\n",
                    what, characters, plain.presses / characters, with.presses / characters,
                    100.0 * (1.0 - with.presses / plain.presses), plain.choices / characters,
                    with.choices / characters, 100.0 * (1.0 - with.choices / plain.choices),
                    plain.unwritable || with.unwritable ? ", some characters have no key" : "");
    };
    for (const Language language : {Language::Persian, Language::Arabic}) {
        if (!service.waitUntilLoaded(language))
            qFatal("no dictionary for %s", qPrintable(languageCode(language)));
        Count plainAll, withAll;
        for (const Sentence &s : kSentences) {
            if (s.language != language)
                continue;
            const Count plain = measure(s, service, false);
            const Count with = measure(s, service, true);
            report(qPrintable(languageCode(language) + QStringLiteral(" (") + QLatin1StringView(s.source) + u')'),
                   plain.characters, plain, with);
            for (auto [all, one] : {std::pair{&plainAll, &plain}, std::pair{&withAll, &with}}) {
                all->presses += one->presses;
                all->choices += one->choices;
                all->characters += one->characters;
                all->unwritable += one->unwritable;
            }
        }
        report(qPrintable(languageCode(language) + QStringLiteral(", all its sentences")), plainAll.characters,
               plainAll, withAll);
    }
    return 0;
}
