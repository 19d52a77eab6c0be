// What the IBus engine makes of the physical keys, against the installed
// Debian dictionaries: words from Latin letters and their choice, Escape,
// signs, the layout's keys, the mode switch, and what goes on to the program.
#include "DictionaryService.h"
#include "EngineTyping.h"
#include "LearnedWords.h"
#include "LoadedDictionaries.h"
#include "Transliterator.h"
#include "TypingMode.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keys as a string: a character types itself; '\b' BackSpace, '\x1b'
// Escape, '\n' Return, '^' Ctrl+Shift+Space, '~' Ctrl+C, '_' Shift+Space.
EngineTyping::Key keyOf(QChar c)
{
    using K = EngineTyping::Key;
    static const QHash<QChar, K> named{
        {u' ', K{u' ', 0, K::Space, false, false}},
        {u'\b', K{0, 0, K::BackSpace, false, false}},
        {u'\x1b', K{0, 0, K::Escape, false, false}},
        {u'\n', K{0, 0, K::Return, false, false}},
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
// that goes on to it.
QString run(EngineTyping &typing, const QString &keys)
{
    QString got;
    for (QChar c : keys) {
        const EngineTyping::Outcome out = typing.press(keyOf(c));
        got += out.commit;
        if (!out.taken)
            got += u'[' + (c == u'\n' ? QStringLiteral("Return") : c == u'~' ? QStringLiteral("Ctrl+C") : QString(c)) + u']';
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
        EngineTyping typing(language, words(), layoutOf(language));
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
        EngineTyping typing(language, words(), layoutOf(language));
        for (qsizetype i = 0; i < modes.size(); ++i) {
            QCOMPARE(typing.typingMode(), modes.at(i));
            run(typing, u"^"_qs);
        }
    }

    // A number chooses among the spellings, and the choice is learned: it
    // comes first next time, as in the window.
    void numberChoosesAndIsLearned()
    {
        EngineTyping typing(Language::Persian, words(), layoutOf(Language::Persian));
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
        EngineTyping typing(Language::Persian, [&]() -> Transliterator & { return engineWords.transliterator(); },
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
