// The lending of spare keys, against a keyboard that models the target
// program: it reads each press with the keymap as it is when it handles it,
// which is when it answers the ping sent after it, not when it was sent. A
// key given another character, or put back, while a press on it is unread
// would type the wrong character there.
#include "KeyLending.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr quint32 kUnicode = 0x1000000;

class TargetKeyboard : public LendingKeyboard
{
public:
    QMap<int, quint32> keymap; // code -> keysym; a code not in it is empty
    QSet<int> steal;           // codes another copy fills just before we write them
    bool answersPings = true;
    bool refuseRestore = false;
    QStringList log;
    QList<LentKeys::Key> noted;
    QString read;       // what the target has read, as text
    int lends = 0;      // keymap changes that lent keys
    int misreads = 0;   // keys changed under an unread press
    QList<quint32> pings;

    // Latin letters, Return, Tab and BackSpace on the user's own keys, other
    // characters on the rest but the spare ones.
    explicit TargetKeyboard(const QList<int> &spare)
    {
        for (int code = 8; code < 256; ++code) {
            if (!spare.contains(code))
                keymap.insert(code, code < 8 + 26 ? 'a' + quint32(code - 8) : kUnicode + 0x2600 + quint32(code));
        }
        keymap.insert(200, KeyLending::kReturn);
        keymap.insert(201, KeyLending::kTab);
        keymap.insert(202, KeyLending::kBackSpace);
        m_original = keymap;
    }
    bool keymapIsOriginal() const { return keymap == m_original; }

    void readKeymap() override { log << QStringLiteral("read"); }
    Press ownKey(const QList<quint32> &syms, bool, const QSet<int> &skip) const override
    {
        for (auto k = keymap.cbegin(); k != keymap.cend(); ++k) {
            if (syms.contains(k.value()) && !skip.contains(k.key()))
                return {k.key(), false};
        }
        return {};
    }
    QList<int> spareKeys(const QList<int> &lent) override
    {
        QList<int> spare;
        for (int code = 8; code < 256; ++code) {
            if (!keymap.contains(code) && !lent.contains(code))
                spare.append(code);
        }
        return spare;
    }
    int keysymsPerKey() const override { return 2; }
    QSet<int> lend(const QList<std::pair<int, quint32>> &keys) override
    {
        ++lends;
        log << QStringLiteral("lend");
        QSet<int> taken;
        for (const auto &[code, sym] : keys) {
            if (steal.remove(code))
                keymap.insert(code, kUnicode + 0x2700);
            if (!m_ours.contains(code) && keymap.contains(code)) {
                taken.insert(code);
                continue;
            }
            changing(code);
            m_ours.insert(code, sym);
            keymap.insert(code, sym);
        }
        return taken;
    }
    bool restore(const QList<int> &codes) override
    {
        log << QStringLiteral("restore");
        if (refuseRestore)
            return false;
        for (int code : codes) {
            changing(code);
            if (keymap.value(code) == m_ours.take(code))
                keymap.remove(code);
        }
        return true;
    }
    void press(const QList<Press> &presses) override
    {
        for (const Press &p : presses)
            m_unread.append(p.code);
    }
    bool ping(quint32 serial) override
    {
        if (answersPings)
            pings.append(serial);
        return answersPings;
    }
    void note(const QList<LentKeys::Key> &lent) override
    {
        log << QStringLiteral("note %1").arg(lent.size());
        noted = lent;
    }

    // The target handles every press sent so far.
    void handlePresses()
    {
        for (int code : std::as_const(m_unread)) {
            const quint32 sym = keymap.value(code);
            if (sym == KeyLending::kReturn)
                read += u'\n';
            else if (sym == KeyLending::kTab)
                read += u'\t';
            else {
                const char32_t cp = sym >= kUnicode ? char32_t(sym - kUnicode) : char32_t(sym);
                read += QString::fromUcs4(&cp, 1);
            }
        }
        m_unread.clear();
    }
    // ... and answers the pings sent.
    void answer(KeyLending &lending)
    {
        handlePresses();
        if (pings.isEmpty())
            return;
        const quint32 last = pings.last();
        pings.clear();
        lending.settled(last);
    }

private:
    void changing(int code)
    {
        if (m_unread.contains(code))
            ++misreads;
    }
    QMap<int, quint32> m_original;
    QMap<int, quint32> m_ours;
    QList<int> m_unread;
};

QList<int> spareCodes(int count)
{
    QList<int> codes;
    for (int i = 0; i < count; ++i)
        codes.append(8 + 26 + 3 + i);
    return codes;
}

// Short, so that the tests need not wait for the keys to go back.
constexpr KeyLending::Timing kQuick{50, 30000, 30, 30};

} // namespace

class TestKeyLending : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each character typed as a click, the busy target answering only now
    // and then: every character arrives as itself, in order, whatever
    // ZWNJs, marks and line breaks the text holds and however few keys are
    // spare; then the keys go back and the note is emptied.
    void typesExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spare");
        QTest::addColumn<int>("answerEvery"); // clicks between the target's answers
        QTest::addColumn<int>("mostLends");   // keymap changes at most
        const QString persian = QStringLiteral(u"می\u200cخواهم بِروم");
        QTest::newRow("Persian, ZWNJ and kasra, keys to spare") << persian << 24 << 1 << 11;
        QTest::newRow("the same, target slow") << persian << 24 << 5 << 11;
        QTest::newRow("the same, one spare key") << persian << 1 << 1 << 99;
        QTest::newRow("the same, one spare key, target slow") << persian << 1 << 4 << 99;
        QTest::newRow("a letter clicked twenty times lends once") << QString(20, QChar(0x628)) << 24 << 1 << 1;
        QTest::newRow("marks and joiners, two keys, target slow")
            << QStringLiteral(u"\u064e\u0651\u200c\u200d\u0652\u064e\u0651\u200c") << 2 << 3 << 99;
        QTest::newRow("Latin on the user's own keys: nothing lent") << QStringLiteral("type\tit") << 24 << 1 << 0;
        QTest::newRow("line breaks: one Return for CR LF") << QStringLiteral(u"ب\r\nپ\rت\n") << 3 << 2 << 99;
        QTest::newRow("beyond the BMP") << QStringLiteral(u"\U0001F600ب\U0001F600") << 1 << 1 << 99;
    }
    void typesExactly()
    {
        QFETCH(QString, text);
        QFETCH(int, spare);
        QFETCH(int, answerEvery);
        QFETCH(int, mostLends);
        TargetKeyboard keyboard(spareCodes(spare));
        KeyLending lending(keyboard, kQuick);
        int clicks = 0;
        for (const QString &click : clicksOf(text)) {
            QVERIFY(lending.type(KeyLending::keysymsOf(click)));
            if (++clicks % answerEvery == 0)
                keyboard.answer(lending);
        }
        // The target answers until all is typed and the keys are back.
        QTRY_VERIFY(lending.isIdle() || (keyboard.answer(lending), false));
        keyboard.handlePresses();
        QString want = text;
        want.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        QCOMPARE(keyboard.read, want);
        QCOMPARE(keyboard.misreads, 0);
        QVERIFY2(keyboard.lends <= mostLends, qPrintable(QString::number(keyboard.lends)));
        QVERIFY(keyboard.keymapIsOriginal());
        QVERIFY(keyboard.noted.isEmpty());
    }

    // A key is noted before it is lent, and the note is emptied only once
    // the server has taken the keys back.
    void notedBeforeLentClearedAfterRestore()
    {
        TargetKeyboard keyboard(spareCodes(4));
        KeyLending lending(keyboard, kQuick);
        QVERIFY(lending.type(KeyLending::keysymsOf(QStringLiteral(u"بپ"))));
        const QStringList lent{QStringLiteral("note 2"), QStringLiteral("lend")};
        QCOMPARE(keyboard.log.mid(keyboard.log.indexOf(lent[0]), 2), lent);
        QCOMPARE(keyboard.noted.size(), 2);
        QCOMPARE(keyboard.noted[0].original, (QList<quint32>{0, 0}));
        keyboard.answer(lending);
        QTRY_VERIFY(keyboard.noted.isEmpty());
        QCOMPARE(keyboard.log.mid(keyboard.log.size() - 2), (QStringList{QStringLiteral("restore"), QStringLiteral("note 0")}));
    }

    // A spare key another copy lends between our choice and our write is
    // left to it: our character goes on another key.
    void keysTakenByAnotherCopyAreLeftToIt()
    {
        const QList<int> spare = spareCodes(4);
        TargetKeyboard keyboard(spare);
        keyboard.steal = {spare[3], spare[2]};
        KeyLending lending(keyboard, kQuick);
        QVERIFY(lending.type(KeyLending::keysymsOf(QStringLiteral(u"بپ"))));
        keyboard.answer(lending);
        QTRY_VERIFY(lending.isIdle());
        QCOMPARE(keyboard.read, QStringLiteral(u"بپ"));
        QCOMPARE(keyboard.keymap.value(spare[3]), kUnicode + 0x2700);
        QCOMPARE(keyboard.keymap.value(spare[2]), kUnicode + 0x2700);
        QVERIFY(!keyboard.keymap.contains(spare[0]) && !keyboard.keymap.contains(spare[1]));
    }

    // A target that cannot answer pings is given a while instead.
    void unansweredPingsSettleByTime()
    {
        TargetKeyboard keyboard(spareCodes(1));
        keyboard.answersPings = false;
        KeyLending lending(keyboard, kQuick);
        QVERIFY(lending.type(KeyLending::keysymsOf(QStringLiteral(u"بپت"))));
        QTRY_VERIFY((keyboard.handlePresses(), lending.isIdle()));
        QCOMPARE(keyboard.read, QStringLiteral(u"بپت"));
        QVERIFY(keyboard.keymapIsOriginal());
    }

    // A keymap never goes unrestored silently: a restore the server does
    // not take is tried again, the keys stay noted, and the user is told
    // once when the tries are over.
    void refusedRestoreIsRetriedNotedAndTold()
    {
        TargetKeyboard keyboard(spareCodes(2));
        keyboard.refuseRestore = true;
        KeyLending lending(keyboard, kQuick);
        QSignalSpy told(&lending, &KeyLending::notice);
        QVERIFY(lending.type(KeyLending::keysymsOf(QStringLiteral(u"ب"))));
        keyboard.answer(lending);
        QTRY_COMPARE(keyboard.log.count(QStringLiteral("restore")), KeyLending::kRestoreTries);
        QTRY_COMPARE(told.count(), 1);
        QCOMPARE(keyboard.noted.size(), 1);
        QVERIFY(!keyboard.keymapIsOriginal());
        // Typing goes on, on the same key, and a later restore that works
        // clears the note.
        QVERIFY(lending.type(KeyLending::keysymsOf(QStringLiteral(u"ب"))));
        keyboard.answer(lending);
        QCOMPARE(keyboard.read, QStringLiteral(u"بب"));
        keyboard.refuseRestore = false;
        lending.restoreAll();
        QVERIFY(keyboard.keymapIsOriginal());
        QVERIFY(keyboard.noted.isEmpty());
        QCOMPARE(told.count(), 1);
    }

    // No key to lend at all: nothing is pressed, and the caller is told.
    void noSpareKeyFails()
    {
        TargetKeyboard keyboard({});
        KeyLending lending(keyboard, kQuick);
        QVERIFY(!lending.type(KeyLending::keysymsOf(QStringLiteral(u"ب"))));
        QVERIFY(lending.isIdle());
        keyboard.handlePresses();
        QVERIFY(keyboard.read.isEmpty());
        QCOMPARE(keyboard.lends, 0);
    }

private:
    // A click types a code point, or CR LF at once.
    static QStringList clicksOf(const QString &text)
    {
        QStringList clicks;
        for (qsizetype i = 0; i < text.size(); ++i) {
            qsizetype n = QChar::isHighSurrogate(text[i].unicode()) ? 2 : 1;
            if (text.mid(i, 2) == QStringLiteral("\r\n"))
                n = 2;
            clicks << text.mid(i, n);
            i += n - 1;
        }
        return clicks;
    }
};

QTEST_MAIN(TestKeyLending)
#include "tst_keylending.moc"
