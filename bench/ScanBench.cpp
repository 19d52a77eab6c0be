// Switch presses per character when writing by scanning, with the strip's
// completions scanned first, against plain row-then-key scanning of the same
// keyboard without the strip. Two switches: every move and every choice is a
// press. The groups are the scanner's own (ScanModel::rowsOf over the key
// table's geometry); a character no key writes is taken from a key's popup
// (a held choice, then the popup's row and key).
//   zarnab_bench_scan [--no-own-lists]
#include "ArabicScript.h"
#include "DictionaryService.h"
#include "KeyTable.h"
#include "KeyVariants.h"
#include "ScanModel.h"
#include "WordCompleter.h"

#include <QCoreApplication>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>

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

// Presses for the item at (group, index) of a round: moves to the group,
// its choice, moves to the item, its choice; a group of one item is chosen
// with the group.
int cost(const std::vector<ScanModel::Group> &groups, int group, int index)
{
    return group + 1 + (groups[group].items.size() > 1 ? index + 1 : 0);
}

// Of those, the choices: all that one switch presses (it waits the moves).
int choices(const std::vector<ScanModel::Group> &groups, int group)
{
    return groups[group].items.size() > 1 ? 2 : 1;
}

class Keyboard
{
public:
    explicit Keyboard(WritingMode mode)
        : m_mode(mode)
    {
        std::vector<ScanModel::Item> items;
        const auto rows = KeyTable::rows();
        for (int i = 0; i < int(rows.size()); ++i)
            items.push_back({i, rows[i].geometry()});
        m_groups = ScanModel::rowsOf(items, true);
        for (int g = 0; g < int(m_groups.size()); ++g)
            for (int k = 0; k < int(m_groups[g].items.size()); ++k)
                m_place.insert(rows[m_groups[g].items[k].id].keyName(), {g, k});
    }

    struct Cost {
        int presses = std::numeric_limits<int>::max(); // with two switches
        int choices = 0;                               // with one
    };
    // What one character costs after `before` groups (the strip); presses
    // stay at their maximum when no key writes it.
    Cost presses(QChar c, int before) const
    {
        const QString text(c);
        Cost best;
        const auto consider = [&best](Cost c) {
            if (c.presses < best.presses)
                best = c;
        };
        for (const QString &name : KeyVariants::keysWriting(text, m_mode))
            consider(keyCost(name, before));
        for (const KeyRow &row : KeyTable::rows()) {
            const qsizetype p = KeyVariants::of(row, m_mode).indexOf(text);
            if (p > 0) { // held on the key, then its popup: rows of nine
                const Cost key = keyCost(row.keyName(), before);
                consider({key.presses + int(p / kPopupRow) + 2 + int(p % kPopupRow), key.choices + 2});
            }
        }
        return best;
    }

private:
    Cost keyCost(const QString &name, int before) const
    {
        const auto [g, k] = m_place.value(name);
        return {before + cost(m_groups, g, k), choices(m_groups, g)};
    }

    WritingMode m_mode;
    std::vector<ScanModel::Group> m_groups;
    QHash<QString, std::pair<int, int>> m_place;
};

struct Count {
    double presses = 0;
    double choices = 0;
    int characters = 0;
    int unwritable = 0;
};

// Plain: every character from its key. With the strip: the strip is the
// first group while it offers words; a word it offers is taken when that
// costs fewer presses than the letters left (its space comes with it).
Count measure(const Sentence &s, DictionaryService &service, bool strip)
{
    const QString text = QString::fromUtf16(s.text);
    const Keyboard keyboard(s.mode);
    WordCompleter completer(service);
    Count count;
    count.characters = int(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const QString partial = WordCompleter::partialWordBefore(text, at);
        const QList<WordCompleter::Completion> offered =
            strip && !partial.isEmpty() ? completer.complete(partial, WordCompleter::kShown, QStringView(text).first(at - partial.size()))
                                        : QList<WordCompleter::Completion>();
        const int before = offered.isEmpty() ? 0 : 1;
        // The word under way and what typing the rest of it would cost.
        qsizetype end = at;
        while (end < text.size() && text[end] != u' ')
            ++end;
        const QString word = text.mid(at - partial.size(), end - at + partial.size());
        int typing = 0;
        for (qsizetype i = at; i < end; ++i)
            if (const int p = keyboard.presses(text[i], before).presses; p != std::numeric_limits<int>::max())
                typing += p;
        bool taken = false;
        for (int k = 0; k < offered.size(); ++k) {
            // The strip is the first group: its choice, then its item's.
            const int pick = 1 + (offered.size() > 1 ? k + 1 : 0);
            if (offered[k].word == word && offered[k].after == u' ' && pick < typing) {
                count.presses += pick;
                count.choices += offered.size() > 1 ? 2 : 1;
                at = end < text.size() ? end + 1 : end; // the space is written with it
                taken = true;
                break;
            }
        }
        if (taken)
            continue;
        const Keyboard::Cost c = keyboard.presses(text[at], before);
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
    std::printf("Switch presses per character, scanning the strip first or not; two switches press every\n"
                "move and choice, one switch only the choices (it waits out the moves):\n");
    const auto report = [](const char *what, int characters, const Count &plain, const Count &with) {
        std::printf("%s, %d characters:\n"
                    "  two switches: plain %.2f, with the strip %.2f, %.0f %% fewer\n"
                    "  one switch:   plain %.2f, with the strip %.2f, %.0f %% fewer%s\n",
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
