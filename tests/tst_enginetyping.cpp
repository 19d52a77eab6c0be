// What the IBus engine makes of the physical keys, against the installed
// Debian dictionaries: words from Latin letters and their choice, Escape,
// signs, the layout's keys, the mode switch, and what goes on to the program.
#include "DictionaryService.h"
#include "EngineTyping.h"
#include "LearnedWords.h"
#include "LoadedDictionaries.h"
#include "Transliterator.h"
#include "TypingMode.h"
#include "WordStore.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keys as a string: a character types itself; '\b' BackSpace, '\x1b'
// Escape, '\n' Return, '\t' Tab, '^' Ctrl+Shift+Space, '~' Ctrl+C, '_' Shift+Space,
// '|' Shift pressed alone (before a capital).
EngineTyping::Key keyOf(QChar c)
{
    using K = EngineTyping::Key;
    static const QHash<QChar, K> named{
        {u' ', K{u' ', 0, K::Space, false, false}},
        {u'\b', K{0, 0, K::BackSpace, false, false}},
        {u'\x1b', K{0, 0, K::Escape, false, false}},
        {u'\n', K{0, 0, K::Return, false, false}},
        {u'\t', K{0, 0, K::Tab, false, false}},
        {u'|', K{0, 50, K::Modifier, false, false}},
        {u'^', K{0, 0, K::Space, true, true}},
        {u'~', K{u'c', 0, K::Other, false, true}},
        {u'_', K{u' ', 65, K::Space, true, false}},   // Shift+Space
    };
    if (named.contains(c))
        return named.value(c);
    // The US keyboard's keys for the letters the layout cases use.
    static const QHash<QChar, quint32> keycodes{{u'k', 45}, {u'l', 46}, {u'x', 53}};
    return K{c.unicode(), keycodes.value(c, 0), K::Other, false, false};
}

// What the program receives: the engine's commits, and [k] for each key
// that goes on to it (but Shift alone).
QString run(EngineTyping &typing, const QString &keys)
{
    QString got;
    for (QChar c : keys) {
        const EngineTyping::Outcome out = typing.press(keyOf(c));
        got += out.commit;
        if (!out.taken && c != u'|') // Shift goes on, changing nothing
            got += u'[' + (c == u'\n' ? QStringLiteral("Return") : c == u'~' ? QStringLiteral("Ctrl+C") : QString(c)) + u']';
    }
    return got;
}

// The layout's keys that type `text`, each with Shift or not.
QList<EngineTyping::Key> keysTyping(const KeyLayout &layout, QStringView text)
{
    QList<EngineTyping::Key> keys;
    for (QChar c : text) {
        bool found = false;
        for (quint32 code = 9; code < 136 && !found; ++code) {
            for (const bool shift : {false, true}) {
                if (layout.text(code, shift) == QString(c)) {
                    const auto named = code == 65 ? EngineTyping::Key::Space : EngineTyping::Key::Other;
                    if (shift) // Shift goes down first, as a key of its own
                        keys.append({0, 50, EngineTyping::Key::Modifier, false, false});
                    keys.append({c.unicode(), code, named, shift, false});
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            qFatal("no key types U+%04X", unsigned(c.unicode()));
    }
    return keys;
}

// What the program receives of those keys: the engine's commits only.
QString press(EngineTyping &typing, const QList<EngineTyping::Key> &keys)
{
    QString got;
    for (const EngineTyping::Key &key : keys) {
        const EngineTyping::Outcome out = typing.press(key);
        if (!out.taken && key.named != EngineTyping::Key::Modifier)
            return got + u"[key not taken]"_qs;
        got += out.commit;
    }
    return got;
}

std::optional<KeyLayout> layoutOf(Language language)
{
    const TypingModeRow &row =
        TypingModes::row(language == Language::Arabic ? TypingMode::Arabic : TypingMode::Persian);
    return KeyLayout::compile(row.xkbLayout, row.xkbVariant);
}

} // namespace

class TestEngineTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_service = new DictionaryService(this);
        m_service->setDataFolder(m_data.path());
        if (const QString missing = missingDictionary(*m_service); !missing.isEmpty())
            QSKIP(qPrintable(u"install %1 to run these tests"_qs.arg(missing)));
        if (!layoutOf(Language::Persian))
            QSKIP("install xkb-data to run these tests");
        m_transliterator = std::make_unique<Transliterator>(*m_service);
    }

    void keys_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("preedit");   // left under way
        QTest::newRow("Space takes the first") << Language::Persian << u"salam "_qs << u"سلام "_qs << QString();
        QTest::newRow("under way, shown") << Language::Persian << u"salam"_qs << QString() << u"سلام"_qs;
        QTest::newRow("a ZWNJ in the word") << Language::Persian << u"ketabha "_qs << u"کتاب\u200cها "_qs << QString();
        QTest::newRow("Escape gives the Latin") << Language::Persian << u"salam\x1b"_qs << u"salam"_qs << QString();
        QTest::newRow("Shift in the word ends nothing") << Language::Persian << u"sa|Lam "_qs << u"سلام "_qs << QString();
        QTest::newRow("BackSpace in the word") << Language::Persian << u"salamm\b "_qs << u"سلام "_qs << QString();
        QTest::newRow("BackSpace with no word goes on") << Language::Persian << u"\b"_qs << u"[\b]"_qs << QString();
        QTest::newRow("a sign ends the word") << Language::Persian << u"salam,"_qs << u"سلام،"_qs << QString();
        QTest::newRow("a sign alone") << Language::Persian << u"?"_qs << u"؟"_qs << QString();
        QTest::newRow("Return ends the word and goes on") << Language::Persian << u"salam\n"_qs << u"سلام[Return]"_qs << QString();
        QTest::newRow("a shortcut ends the word and goes on") << Language::Persian << u"salam~"_qs << u"سلام[Ctrl+C]"_qs << QString();
        QTest::newRow("Space with no word goes on") << Language::Persian << u" "_qs << u"[ ]"_qs << QString();
        QTest::newRow("the layout's keys") << Language::Persian << u"^klx"_qs << u"نمط"_qs << QString();
        QTest::newRow("the layout's ZWNJ") << Language::Persian << u"^k_k"_qs << u"ن\u200cن"_qs << QString();
        QTest::newRow("the switch gives the word as shown") << Language::Persian << u"salam^k"_qs << u"سلامن"_qs << QString();
        QTest::newRow("keys left alone") << Language::Persian << u"^^kl"_qs << u"[k][l]"_qs << QString();
        QTest::newRow("round to words again") << Language::Persian << u"^^^salam "_qs << u"سلام "_qs << QString();
        QTest::newRow("Arabic chat digits spell") << Language::Arabic << u"7abibi "_qs << u"حبيبي "_qs << QString();
        QTest::newRow("Arabic layout") << Language::Arabic << u"^kl"_qs << u"نم"_qs << QString();
    }
    void keys()
    {
        QFETCH(Language, language);
        QFETCH(QString, keys);
        QFETCH(QString, received);
        QFETCH(QString, preedit);
        EngineTyping typing(language, *m_service, words(), layoutOf(language));
        QCOMPARE(run(typing, keys), received);
        QCOMPARE(typing.latin().isEmpty() ? QString() : typing.preedit(), preedit);
    }

    // Ctrl+Shift+Space goes round the three modes, named as the window's.
    void modesGoRound_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QList<TypingMode>>("modes");
        QTest::newRow("Persian") << Language::Persian
                                 << QList<TypingMode>{TypingMode::PersianFromLatin, TypingMode::Persian,
                                                      TypingMode::Latin, TypingMode::PersianFromLatin};
        QTest::newRow("Arabic") << Language::Arabic
                                << QList<TypingMode>{TypingMode::ArabicFromLatin, TypingMode::Arabic,
                                                     TypingMode::Latin, TypingMode::ArabicFromLatin};
    }
    void modesGoRound()
    {
        QFETCH(Language, language);
        QFETCH(QList<TypingMode>, modes);
        EngineTyping typing(language, *m_service, words(), layoutOf(language));
        for (qsizetype i = 0; i < modes.size(); ++i) {
            QCOMPARE(typing.typingMode(), modes.at(i));
            run(typing, u"^"_qs);
        }
    }

    // A number chooses among the spellings, and the choice is learned: it
    // comes first next time, as in the window.
    void numberChoosesAndIsLearned()
    {
        EngineTyping typing(Language::Persian, *m_service, words(), layoutOf(Language::Persian));
        run(typing, u"salam"_qs);
        QVERIFY(typing.spellings().size() >= 2);
        const QString second = typing.spellings().at(1);
        QCOMPARE(run(typing, u"2"_qs), second);
        run(typing, u"salam"_qs);
        QCOMPARE(typing.spellings().value(0), second);
        QCOMPARE(run(typing, u" "_qs), second + u' ');
        QCOMPARE(Transliterator(*m_service).candidates(Language::Persian, u"salam").value(0), second);
    }

    // Chosen in the window while the engine runs: the engine ranks it first
    // once the window has written it.
    void learnedInTheWindowMeanwhile()
    {
        LearnedWords engineWords(*m_service);
        EngineTyping typing(Language::Persian, *m_service, [&]() -> Transliterator & { return engineWords.transliterator(); },
                            layoutOf(Language::Persian));
        const auto spellings = [&typing] {
            run(typing, u"khoobi"_qs);
            const QStringList found = typing.spellings();
            run(typing, u"\x1b"_qs);
            return found;
        };
        const QStringList before = spellings();
        QVERIFY(before.size() >= 2);
        Transliterator window(*m_service);
        window.learn(Language::Persian, u"khoobi", before.last());
        QTRY_COMPARE_WITH_TIMEOUT(spellings().value(0), before.last(), 30000);
    }

    // From Latin letters, the completions of the word shown come after its
    // spellings: none twice, nine at most, the letter-by-letter form still
    // there. Choosing one, by its number or a click, writes it whole, code
    // unit for code unit, with what follows it; Space still takes the first
    // spelling.
    void completionsFromLatin_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("completion");
        QTest::addColumn<QString>("received");
        QTest::newRow("a longer word") << Language::Persian << u"ketab"_qs << u"کتابخانه"_qs << u"کتابخانه "_qs;
        QTest::newRow("after a ZWNJ") << Language::Persian << u"ketabha"_qs << u"کتاب\u200cهای"_qs
                                      << u"کتاب\u200cهای "_qs;
        QTest::newRow("behind the verb prefix") << Language::Persian << u"mi"_qs << u"می\u200cشود"_qs
                                                << u"می\u200cشود "_qs;
        QTest::newRow("Arabic") << Language::Arabic << u"7abib"_qs << u"حبيبة"_qs << u"حبيبة "_qs;
    }
    void completionsFromLatin()
    {
        QFETCH(Language, language);
        QFETCH(QString, latin);
        QFETCH(QString, completion);
        QFETCH(QString, received);
        for (const bool click : {false, true}) {
            EngineTyping typing(language, *m_service, words(), layoutOf(language));
            run(typing, latin);
            const QStringList offered = typing.offered();
            QVERIFY(offered.size() <= EngineTyping::kOffered);
            QCOMPARE(offered.first(typing.spellings().size()), typing.spellings());
            QCOMPARE(QSet<QString>(offered.cbegin(), offered.cend()).size(), offered.size());
            QVERIFY(typing.spellings().contains(Transliterator::letterByLetter(language, latin)));
            const qsizetype at = offered.indexOf(completion);
            QVERIFY2(at >= typing.spellings().size(), qPrintable(offered.join(u' ')));
            const QChar digit(char16_t(u'1' + at));
            if (!click && Transliterator::isSpellingChar(language, digit))
                continue; // an Arabic chat digit spells: a click chooses there
            const int before = m_service->wordCounts().count(completion);
            const QString got = click ? typing.choose(int(at)).commit : run(typing, QString(digit));
            QCOMPARE(got, received);
            QVERIFY(typing.latin().isEmpty() && typing.offered().isEmpty());
            // Counted as written, as in the window; not learned as a spelling.
            QCOMPARE(m_service->wordCounts().count(completion), before + 1);
            QVERIFY(m_transliterator->candidates(language, latin).value(0) != completion);
        }
        EngineTyping typing(language, *m_service, words(), layoutOf(language));
        run(typing, latin);
        const QString first = typing.spellings().value(0);
        QCOMPARE(run(typing, u" "_qs), first + u' ');
    }

    // On the layout's keys, the word typed is completed where this engine
    // saw it begin: what is chosen adds the rest of the word to what was
    // typed, marks and ZWNJ as written, and deletes nothing. Tab takes the
    // first; the digits stay the layout's.
    void completionsOnTheKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("completion"); // as offered: the whole word
        QTest::addColumn<QString>("received");   // the rest, then what follows
        QTest::newRow("letters") << u"کتا"_qs << u"کتاب"_qs << u"ب "_qs;
        QTest::newRow("a mark kept") << u"کِتا"_qs << u"کِتاب"_qs << u"ب "_qs;
        QTest::newRow("after a ZWNJ") << u"کتاب\u200cه"_qs << u"کتاب\u200cها"_qs << u"ا "_qs;
        QTest::newRow("a ZWNJ in the rest") << u"می"_qs << u"می\u200cشود"_qs << u"\u200cشود "_qs;
    }
    void completionsOnTheKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, completion);
        QFETCH(QString, received);
        const std::optional<KeyLayout> layout = layoutOf(Language::Persian);
        for (const bool click : {false, true}) {
            EngineTyping typing(Language::Persian, *m_service, words(), layout);
            QCOMPARE(run(typing, u"^ "_qs), u"[ ]"_qs); // a space the engine saw: a word begins
            QCOMPARE(press(typing, keysTyping(*layout, typed)), typed);
            const QStringList offered = typing.offered();
            const qsizetype at = offered.indexOf(completion);
            QVERIFY2(at >= 0, qPrintable(offered.join(u' ')));
            QVERIFY(typing.spellings().isEmpty());
            if (click) {
                QCOMPARE(typing.choose(int(at)).commit, received);
            } else {
                const QString first = offered.first();
                QVERIFY(first.startsWith(typed));
                QCOMPARE(run(typing, u"\t"_qs), first.mid(typed.size()) + u' ');
            }
            QVERIFY(typing.offered().isEmpty()); // the word is done
        }
    }

    void keysCompletionNeedsTheWordsBeginning()
    {
        const std::optional<KeyLayout> layout = layoutOf(Language::Persian);
        EngineTyping typing(Language::Persian, *m_service, words(), layout);
        run(typing, u"^"_qs);
        // The field's text before the caret is not known: no completions.
        QCOMPARE(press(typing, keysTyping(*layout, u"کتا")), u"کتا"_qs);
        QVERIFY(typing.offered().isEmpty());
        QCOMPARE(run(typing, u"\t"_qs), u"[\t]"_qs);
        // After a space, they come; BackSpace goes on, and the word is
        // no longer known until the next space.
        run(typing, u" "_qs);
        press(typing, keysTyping(*layout, u"کتا"));
        QVERIFY(!typing.offered().isEmpty());
        QCOMPARE(run(typing, u"\b"_qs), u"[\b]"_qs);
        QVERIFY(typing.offered().isEmpty());
        press(typing, keysTyping(*layout, u"ب"));
        QVERIFY(typing.offered().isEmpty());
        // A digit is the layout's, never a choice.
        run(typing, u" "_qs);
        press(typing, keysTyping(*layout, u"کتا"));
        QCOMPARE(press(typing, keysTyping(*layout, u"۱")), u"۱"_qs);
        // A reset (a click in the field) forgets the word.
        run(typing, u" "_qs);
        press(typing, keysTyping(*layout, u"کتا"));
        typing.forgetContext();
        QVERIFY(typing.offered().isEmpty());
        QVERIFY(typing.choose(0).commit.isEmpty());
    }

    // A program that says what is before the caret (GTK resets after each
    // commit of ours): the word typed stays while the program shows it there,
    // and nothing is taken from the list until it has said so.
    void keysCompletionFollowsTheProgramsCaret()
    {
        const std::optional<KeyLayout> layout = layoutOf(Language::Persian);
        EngineTyping typing(Language::Persian, *m_service, words(), layout);
        run(typing, u"^ "_qs);
        press(typing, keysTyping(*layout, u"کِتا"));
        const QStringList offered = typing.offered();
        QVERIFY(!offered.isEmpty());

        typing.caretMayHaveMoved();
        QVERIFY(typing.choose(0).commit.isEmpty()); // not yet told
        typing.textBeforeCaret(u"سلام کِتا", false);
        QCOMPARE(typing.offered(), offered);
        QCOMPARE(typing.choose(0).commit, offered.first().mid(4) + u' ');

        // Elsewhere now, a selection made, or not told before the next key.
        const QList<std::pair<QString, bool>> told{{u"سلام کتا"_qs, false}, {u"سلام کِتا"_qs, true}, {QString(), false}};
        for (const auto &[before, selected] : told) {
            run(typing, u" "_qs);
            press(typing, keysTyping(*layout, u"کِتا"));
            QVERIFY(!typing.offered().isEmpty());
            typing.caretMayHaveMoved();
            if (before.isNull()) {
                press(typing, keysTyping(*layout, u"ب"));
            } else {
                typing.textBeforeCaret(before, selected);
            }
            QVERIFY2(typing.offered().isEmpty(), qPrintable(before));
        }
    }

    // The engine and the window run at once on one data folder: a spelling
    // chosen and a word written in the engine reach the running window, and
    // a word the window writes comes first among the engine's completions,
    // with no restart; the file keeps what both wrote.
    void learnedLiveBothWays()
    {
        DictionaryService windowService;
        windowService.setDataFolder(m_data.path());
        QVERIFY(windowService.waitUntilLoaded(Language::Persian));
        Transliterator window(windowService);
        const QStringList before = window.candidates(Language::Persian, u"ketab");
        const QString completion = u"کتابچه"_qs;
        const int counted = windowService.wordCounts().count(completion);

        EngineTyping typing(Language::Persian, *m_service, words(), layoutOf(Language::Persian));
        run(typing, u"ketab"_qs);
        const qsizetype at = typing.offered().indexOf(completion);
        QVERIFY2(at >= 0, qPrintable(typing.offered().join(u' ')));
        QCOMPARE(typing.choose(int(at)).commit, completion + u' ');
        QTRY_COMPARE_WITH_TIMEOUT(windowService.wordCounts().count(completion), counted + 1, 30000);

        const QString often = u"کتابفروشی"_qs;
        windowService.wordCounts().add(often, 1000);
        const auto firstCompletion = [&] {
            run(typing, u"ketab"_qs);
            const QString first = typing.completions().value(0).word;
            run(typing, u"\x1b"_qs);
            return first;
        };
        QTRY_COMPARE_WITH_TIMEOUT(firstCompletion(), often, 30000);

        run(typing, u"ketab"_qs);
        QVERIFY(typing.spellings().size() >= 2);
        const QString chosen = typing.spellings().at(1);
        QVERIFY(before.value(0) != chosen);
        QCOMPARE(run(typing, u"2"_qs), chosen);
        QTRY_COMPARE_WITH_TIMEOUT(window.candidates(Language::Persian, u"ketab").value(0), chosen, 30000);

        QVERIFY(m_service->saveUserData());
        QVERIFY(windowService.saveUserData());
        WordStore file(windowService.wordCounts().path());
        QVERIFY(!file.load().damaged);
        QCOMPARE(file.count(completion), counted + 1);
        QCOMPARE(file.count(often), 1000);
    }

private:
    EngineTyping::Words words()
    {
        return [this]() -> Transliterator & { return *m_transliterator; };
    }

    QTemporaryDir m_data;
    DictionaryService *m_service = nullptr;
    std::unique_ptr<Transliterator> m_transliterator;
};

QTEST_GUILESS_MAIN(TestEngineTyping)
#include "tst_enginetyping.moc"
