// Typing into other programs, with a recording sender in place of the display
// server: what each key sends, what the field then shows, refusals, the
// unavailable case, the paste and what is remembered.
#include "CompositionArea.h"
#include "FlatButton.h"
#include "KeyPress.h"
#include "KeyboardPanel.h"
#include "LentKeys.h"
#include "OtherTyping.h"
#include "Settings.h"
#include "VariantPopup.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reports typing and pasting as available by giving empty reasons. Text and keys are logged only
// when the answer is Sent, so a refused press leaves no entry.
class RecordingSender : public TextSender
{
public:
    QStringList log;
    // What the next sendText or sendKey reports; a test can change it midway to turn later presses
    // into refusals.
    Result answer = Result::Sent;
    bool previous = true;

    QString typingUnavailable() const override { return {}; }
    QString pasteUnavailable() const override { return {}; }
    Result sendText(const QString &text) override
    {
        if (answer == Result::Sent)
            log << QStringLiteral("text:") + text;
        return answer;
    }
    Result sendKey(Key key) override
    {
        if (answer == Result::Sent)
            log << (key == Key::BackSpace ? QStringLiteral("BackSpace") : QStringLiteral("Return"));
        return answer;
    }
    bool hasPreviousWindow() const override { return previous; }
    // Has no result and ignores the answer field, so the caller must ask hasPreviousWindow first;
    // pasteCopiesAndKeepsTheText relies on that.
    void pasteIntoPrevious(PasteKeys keys) override
    {
        log << (keys == PasteKeys::CtrlV ? QStringLiteral("paste:Ctrl+V") : QStringLiteral("paste:Shift+Insert"));
    }
};

// A window with field, panel and OtherTyping wired together. Member order matters: field and panel
// are built with the address of window, and panel also with field, so window must stay first.
struct Fixture {
    QWidget window;
    CompositionArea *field = new CompositionArea(&window);
    KeyboardPanel *panel = new KeyboardPanel(field, &window);
    // Borrowed, since the OtherTyping receives the owning pointer. It stays null when a test
    // brings its own sender, and such a test must not read the log through it.
    RecordingSender *sender = nullptr;
    OtherTyping *others = nullptr;

    explicit Fixture(Settings *settings = nullptr, std::unique_ptr<TextSender> s = {})
    {
        if (!s) {
            auto rec = std::make_unique<RecordingSender>();
            // Taken before the move, after which rec is empty.
            sender = rec.get();
            s = std::move(rec);
        }
        others = new OtherTyping(&window, field, panel, settings, std::move(s));
    }
};

// The menu's entries as the user would see them, by object name.
QAction *menuEntry(OtherTyping *others, QMenu &menu, const char *name)
{
    // Adds the entries on each call, so a test calls this once per menu and finds further entries
    // with findChild. The result is null if no action has that name.
    others->addMenuEntries(&menu);
    return menu.findChild<QAction *>(QLatin1StringView(name));
}

} // namespace

// Tests that press keys build their own Fixture and so start with an empty log. The LentKeys tests
// work on plain lists and byte arrays and need neither field nor sender.
class TestOtherTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysGoToTheOtherWindow_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters and a mark")
            << QStringList{"SpeedButton42", "SpeedButton43", "SpeedButton8"}
            << QStringList{QStringLiteral("text:\u0628"), QStringLiteral("text:\u0627"), QStringLiteral("text:\u064E")}
            << QStringLiteral("\u0628\u0627\u064E");
        // Delete-back takes the alef away again and the new line adds CR LF to the field, while
        // the other window gets one BackSpace and one Return.
        QTest::newRow("delete-back and new line")
            << QStringList{"SpeedButton42", "SpeedButton43", "SpeedButton29", "SpeedButton59"}
            << QStringList{QStringLiteral("text:\u0628"), QStringLiteral("text:\u0627"), "BackSpace", "Return"}
            << QStringLiteral("\u0628\r\n");
        QTest::newRow("clear and select all send nothing and keep the field")
            << QStringList{"SpeedButton42", "SpeedButton30", "SpeedButton75"}
            << QStringList{QStringLiteral("text:\u0628")} << QStringLiteral("\u0628");
    }
    void keysGoToTheOtherWindow()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, sent);
        QFETCH(QString, shown);
        Fixture f;
        // The second argument, false, keeps the choice out of the settings, as
        // theChoiceIsRemembered shows.
        QVERIFY(f.others->setOn(true, false));
        for (const QString &k : keys)
            QVERIFY(pressKey(k, *f.field));
        QCOMPARE(f.sender->log, sent);
        QCOMPARE(f.field->text(), shown);
        // Catches a select all that sends nothing but still selects the field's text.
        QCOMPARE(f.field->selLength(), 0);
    }

    void editKeysGreyedWhileOn()
    {
        Fixture f;
        f.others->setOn(true, false);
        QVERIFY(!f.panel->key(u"SpeedButton30")->isEnabled());
        QVERIFY(!f.panel->key(u"SpeedButton75")->isEnabled());
        // Delete-back stays usable because it has a counterpart to send, BackSpace; the two greyed
        // keys send nothing.
        QVERIFY(f.panel->key(u"SpeedButton29")->isEnabled());
        // With this flag a click on a key does not activate our window, so the focus can stay in
        // the program being typed into.
        QVERIFY(f.window.windowFlags() & Qt::WindowDoesNotAcceptFocus);
        f.others->setOn(false, false);
        QVERIFY(f.panel->key(u"SpeedButton30")->isEnabled());
        QVERIFY(!(f.window.windowFlags() & Qt::WindowDoesNotAcceptFocus));
        // Off: the field is written again, nothing sent.
        pressKey(u"SpeedButton42", *f.field);
        QVERIFY(f.sender->log.isEmpty());
        QCOMPARE(f.field->text(), QStringLiteral("\u0628"));
    }

    void refusedEditsLeaveTheFieldAlone_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no target") << int(TextSender::Result::NoTarget);
        QTest::newRow("modifier held") << int(TextSender::Result::ModifierHeld);
        QTest::newRow("failed") << int(TextSender::Result::Failed);
    }
    void refusedEditsLeaveTheFieldAlone()
    {
        QFETCH(int, answer);
        Fixture f;
        f.others->setOn(true, false);
        // Goes through while the answer is still Sent, so that the refused delete-back below has a
        // letter it could wrongly remove.
        pressKey(u"SpeedButton42", *f.field);
        f.sender->answer = TextSender::Result(answer);
        for (const char16_t *k : {u"SpeedButton43", u"SpeedButton29", u"SpeedButton59"})
            pressKey(k, *f.field);
        // The refused letter, delete-back and new line would each have changed this: the field
        // follows only what was really sent.
        QCOMPARE(f.field->text(), QStringLiteral("\u0628"));
    }

    void variantsAreSentToo()
    {
        Fixture f;
        f.window.resize(900, 600);
        f.window.show();
        f.others->setOn(true, false);
        QVERIFY(f.panel->openVariants(u"SpeedButton80")); // space: ZWNJ among its variants
        VariantPopup *popup = f.panel->openPopup();
        QVERIFY(popup);
        for (FlatButton *k : popup->keys()) {
            // Found by accessible name, so the order of the variants may change. If no key
            // matches, nothing is clicked and the log compare fails.
            if (k->accessibleName().contains(QLatin1StringView("non-joiner"), Qt::CaseInsensitive)) {
                k->click();
                // Leaves the loop at once, as the popup and its keys need not outlive the click.
                break;
            }
        }
        QCOMPARE(f.sender->log, QStringList{QStringLiteral("text:\u200C")});
        QCOMPARE(f.field->text(), QStringLiteral("\u200C"));
    }

    void unavailableIsGreyedWithItsReason()
    {
        Fixture f(nullptr, std::make_unique<NullTextSender>(QStringLiteral("no way here")));
        QVERIFY(!f.others->setOn(true));
        QVERIFY(!f.others->isOn());
        QMenu menu;
        QAction *type = menuEntry(f.others, menu, "typeIntoOthers");
        QVERIFY(type);
        QVERIFY(!type->isEnabled());
        QCOMPARE(type->toolTip(), QStringLiteral("no way here"));
        QAction *paste = menu.findChild<QAction *>(QStringLiteral("pasteIntoPrevious"));
        QVERIFY(paste && !paste->isEnabled());
        // With sending unavailable the key still writes into our own field.
        pressKey(u"SpeedButton42", *f.field);
        QCOMPARE(f.field->text(), QStringLiteral("\u0628"));
    }

    void pasteCopiesAndKeepsTheText()
    {
        Fixture f;
        f.field->setText(QStringLiteral("\u0633\u0644\u0627\u0645\r\n\u062F\u0648\u0633\u062A"));
        QMenu menu;
        QAction *paste = menuEntry(f.others, menu, "pasteIntoPrevious");
        QVERIFY(paste && paste->isEnabled());
        QCOMPARE(paste->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
        paste->trigger();
        // The field keeps CR LF between lines, but the clipboard gets a single LF.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u0633\u0644\u0627\u0645\n\u062F\u0648\u0633\u062A"));
        QCOMPARE(f.field->text(), QStringLiteral("\u0633\u0644\u0627\u0645\r\n\u062F\u0648\u0633\u062A"));

        // The selection alone, with Shift+Insert.
        f.field->setSelection(0, 4);
        menu.findChild<QAction *>(QStringLiteral("pasteIntoPreviousShiftInsert"))->trigger();
        // The first four code units are the word before the line break, so neither the break nor
        // the second word is copied.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u0633\u0644\u0627\u0645"));
        QCOMPARE(f.sender->log, (QStringList{"paste:Ctrl+V", "paste:Shift+Insert"}));

        // No window known yet: nothing pasted.
        f.sender->previous = false;
        // Called directly, not through the menu, so the check for a previous window must hold here
        // too; the log stays at two entries.
        f.others->pasteIntoPrevious();
        QCOMPARE(f.sender->log.size(), 2);
    }

    // The user's own layouts write Arabic letters with their old keysyms:
    // both forms are looked for, the usual one first.
    void keysymsOfCharacters_data()
    {
        // Latin-1 characters are their own keysyms, as 0xe9 shows. Others get 0x1000000 plus the
        // code point, so peh, 0x67e, gives 0x100067e. Beh and fatha have an old keysym as well,
        // which lies 0x60 below the code point: 0x628 gives 0x5c8.
        QTest::addColumn<uint>("cp");
        QTest::addColumn<QList<quint32>>("syms");
        QTest::newRow("Latin letter") << uint('v') << QList<quint32>{0x76};
        QTest::newRow("Latin-1") << 0xe9u << QList<quint32>{0xe9};
        QTest::newRow("Arabic beh") << 0x628u << QList<quint32>{0x5c8, 0x1000628};
        QTest::newRow("Arabic fatha") << 0x64eu << QList<quint32>{0x5ee, 0x100064e};
        QTest::newRow("Persian peh") << 0x67eu << QList<quint32>{0x100067e};
        QTest::newRow("Persian yeh") << 0x6ccu << QList<quint32>{0x10006cc};
        QTest::newRow("ZWNJ") << 0x200cu << QList<quint32>{0x100200c};
        // An empty list tells the caller that there is no keysym to look for.
        QTest::newRow("control") << 0x7u << QList<quint32>{};
    }
    void keysymsOfCharacters()
    {
        QFETCH(uint, cp);
        QFETCH(QList<quint32>, syms);
        QCOMPARE(LentKeys::keysymsFor(char32_t(cp)), syms);
    }

    void keycodeRuns_data()
    {
        using R = LentKeys::Run;
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QList<R>>("runs");
        QTest::newRow("none") << QList<int>{} << QList<R>{};
        QTest::newRow("one") << QList<int>{253} << QList<R>{{253, 1}};
        // A run is its first code and its length. 94 to 96 are missing, so 93 stands alone and 97
        // with 98 makes {97, 2}.
        QTest::newRow("a gap holding a key of the user's") << QList<int>{93, 97, 98} << QList<R>{{93, 1}, {97, 2}};
        // Sorted and without the second 250 this is 250, 253, 254, 255, hence a run of one and a
        // run of three.
        QTest::newRow("unsorted, repeated") << QList<int>{255, 250, 254, 250, 253} << QList<R>{{250, 1}, {253, 3}};
    }
    void keycodeRuns()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QList<LentKeys::Run>, runs);
        QCOMPARE(LentKeys::runs(codes), runs);
    }

    // Spare keys are taken close together: the request that writes the lent
    // keys spans the user's keys between them.
    void spareKeysMakeFewRuns()
    {
        // The spare keys of a keymap: runs of one, two, three and four.
        const QList<int> keymapSpare{8, 9, 23, 79, 80, 81, 87, 88, 89, 90, 120, 248};
        // Each round moves one code from spare to lent, because nextSpare weighs the spare keys
        // against those already lent.
        QList<int> spare = keymapSpare, lent;
        for (int i = 0; i < 9; ++i) {
            const int code = LentKeys::nextSpare(spare, lent);
            QVERIFY(spare.contains(code));
            spare.removeAll(code);
            lent.append(code);
        }
        // The runs of four, three and two first: three runs for nine keys.
        QCOMPARE(LentKeys::runs(lent).size(), 3);
        // Runs come out in code order, so the pair 8 and 9 is first here although it is the
        // shortest of the three.
        QCOMPARE(LentKeys::runs(lent).first(), (LentKeys::Run{8, 2}));
        // Next to a lent key before any longer run elsewhere.
        QCOMPARE(LentKeys::nextSpare({50, 60, 61, 62}, {49}), 50);
        // 0 means no key is left; X keycodes start at 8, so it cannot be mistaken for one.
        QCOMPARE(LentKeys::nextSpare({}, {49}), 0);
    }

    // A note holds one line per lent key: display, keycode in decimal, keysym in hex, then the
    // values of the key's list. The damaged lines at the end fail in different ways: 12x is no
    // number, 300 is above the highest keycode, 255, and the last has no keysym.
    void noteKeepsOtherDisplays()
    {
        const QByteArray other = ":7 250 1000628 0 0\n";
        // The lists differ in length, two and three values, so each line has to keep its own
        // count.
        const QList<LentKeys::Key> ours{{253, 0x1000627, {0, 0}}, {254, 0x5c8, {0, 0, 0}}};
        QByteArray note = LentKeys::noteWith(other, ":93", ours);
        QCOMPARE(LentKeys::noteKeys(note, ":93"), ours);
        QCOMPARE(LentKeys::noteKeys(note, ":7"), (QList<LentKeys::Key>{{250, 0x1000628, {0, 0}}}));
        // Ours put back: our lines go, the other display's stay.
        note = LentKeys::noteWith(note, ":93", {});
        QCOMPARE(note, other);
        // Removing the only display's keys leaves an empty note, with no stray line break.
        QCOMPARE(LentKeys::noteWith(other, ":7", {}), QByteArray());
        // A damaged line is not acted on.
        QVERIFY(LentKeys::noteKeys(":93 12x 1000628 0\n:93 300 41 0\n:93 20\n", ":93").isEmpty());
    }

    // Three fixtures share one settings object, each standing for a new start of the program. The
    // first is off and turns typing on, the second finds it on and turns it off unwritten, and the
    // third must find it on again.
    void theChoiceIsRemembered()
    {
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("s.ini")));
        {
            Fixture f(&settings);
            QVERIFY(!f.others->isOn());
            f.others->setOn(true);
        }
        {
            Fixture f(&settings);
            QVERIFY(f.others->isOn());
            pressKey(u"SpeedButton42", *f.field);
            QCOMPARE(f.sender->log, QStringList{QStringLiteral("text:\u0628")});
            // For this run only: not written.
            f.others->setOn(false, false);
        }
        Fixture f(&settings);
        QVERIFY(f.others->isOn());
    }
};

QTEST_MAIN(TestOtherTyping)
#include "tst_othertyping.moc"
