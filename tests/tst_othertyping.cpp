// Typing into other programs, with a recording sender in place of the display
// server: what each key sends, what the field then shows, refusals, the
// unavailable case, the paste and what is remembered.
#include "CompositionArea.h"
#include "StripHost.h"
#include "FlatButton.h"
#include "KeyboardPanel.h"
#include "KeyPress.h"
#include "KeyWriting.h"
#include "LentKeyNotes.h"
#include "LentKeys.h"
#include "OtherTyping.h"
#include "SetAsideNotes.h"
#include "Settings.h"
#include "VariantPopup.h"
#include "WriteNotes.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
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

struct Fixture {
    QWidget window;
    CompositionArea *field = new CompositionArea(&window);
    KeyboardPanel *panel = new KeyboardPanel(field, &window);
    StripHost *strip = new StripHost(field);
    RecordingSender *sender = nullptr;
    OtherTyping *others = nullptr;

    explicit Fixture(Settings *settings = nullptr, std::unique_ptr<TextSender> s = {})
    {
        if (!s) {
            auto rec = std::make_unique<RecordingSender>();
            sender = rec.get();
            s = std::move(rec);
        }
        others = new OtherTyping(&window, field, strip, panel, settings, std::move(s));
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
            << QStringList{keyWriting(u"\u0628"), keyWriting(u"\u0627"), keyWriting(u"\u064E")}
            << QStringList{QStringLiteral("text:\u0628"), QStringLiteral("text:\u0627"), QStringLiteral("text:\u064E")}
            << QStringLiteral("\u0628\u0627\u064E");
        QTest::newRow("delete-back and new line")
            << QStringList{keyWriting(u"\u0628"), keyWriting(u"\u0627"), keyDoing(KeyAction::DeleteBack), keyDoing(KeyAction::NewLine)}
            << QStringList{QStringLiteral("text:\u0628"), QStringLiteral("text:\u0627"), "BackSpace", "Return"}
            << QStringLiteral("\u0628\r\n");
        QTest::newRow("clear and select all send nothing and keep the field")
            << QStringList{keyWriting(u"\u0628"), keyDoing(KeyAction::Clear), keyDoing(KeyAction::SelectAll)}
            << QStringList{QStringLiteral("text:\u0628")} << QStringLiteral("\u0628");
    }
    void keysGoToTheOtherWindow()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, sent);
        QFETCH(QString, shown);
        Fixture f;
        QVERIFY(f.others->setOn(true, false));
        for (const QString &k : keys)
            QVERIFY(pressKey(k, *f.field));
        QCOMPARE(f.sender->log, sent);
        QCOMPARE(f.field->text(), shown);
        QCOMPARE(f.field->selLength(), 0);
    }

    void editKeysGreyedWhileOn()
    {
        Fixture f;
        f.others->setOn(true, false);
        QVERIFY(!f.panel->key(keyDoing(KeyAction::Clear))->isEnabled());
        QVERIFY(!f.panel->key(keyDoing(KeyAction::SelectAll))->isEnabled());
        QVERIFY(f.panel->key(keyDoing(KeyAction::DeleteBack))->isEnabled());
        QVERIFY(f.window.windowFlags() & Qt::WindowDoesNotAcceptFocus);
        f.others->setOn(false, false);
        QVERIFY(f.panel->key(keyDoing(KeyAction::Clear))->isEnabled());
        QVERIFY(!(f.window.windowFlags() & Qt::WindowDoesNotAcceptFocus));
        // Off: the field is written again, nothing sent.
        pressKey(keyWriting(u"\u0628"), *f.field);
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
        pressKey(keyWriting(u"\u0628"), *f.field);
        f.sender->answer = TextSender::Result(answer);
        for (const QString &k : {keyWriting(u"\u0627"), keyDoing(KeyAction::DeleteBack), keyDoing(KeyAction::NewLine)})
            pressKey(k, *f.field);
        QCOMPARE(f.field->text(), QStringLiteral("\u0628"));
    }

    void variantsAreSentToo()
    {
        Fixture f;
        f.window.resize(900, 600);
        f.window.show();
        f.others->setOn(true, false);
        QVERIFY(f.panel->openVariants(keyWriting(u" "))); // ZWNJ among its variants
        VariantPopup *popup = f.panel->openPopup();
        QVERIFY(popup);
        for (FlatButton *k : popup->keys()) {
            if (k->accessibleName().contains(QLatin1StringView("non-joiner"), Qt::CaseInsensitive)) {
                k->click();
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
        pressKey(keyWriting(u"\u0628"), *f.field);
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

    // A line of a note is acted on only as the sender writes it: on a key
    // it could have lent, with a character it lends, on a key that had
    // nothing on it. Any other is someone else's doing, or damage.
    void noteLines_data()
    {
        using L = LentKeys::Line;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<L>>("line");
        const auto line = [](const char *display, int code, quint32 sym, int levels) {
            return std::optional<L>(L{display, {code, sym, QList<quint32>(levels, 0)}});
        };
        QTest::newRow("Arabic alef") << QByteArray(":93 253 1000627 0 0 0 0 0 0 0") << line(":93", 253, 0x1000627, 7);
        QTest::newRow("host and screen") << QByteArray("box:1.0 8 100200c 0") << line("box:1.0", 8, 0x100200c, 1);
        QTest::newRow("Latin letter") << QByteArray(":0 255 61 0 0") << line(":0", 255, 0x61, 2);
        QTest::newRow("Return") << QByteArray(":0 200 ff0d 0") << line(":0", 200, 0xff0d, 1);
        QTest::newRow("control character") << QByteArray(":0 200 1000007 0") << line(":0", 200, 0x1000007, 1);
        const std::optional<L> none;
        QTest::newRow("the key had a letter") << QByteArray(":183 38 61 0 0 0 62 0") << none;
        QTest::newRow("keycode too high") << QByteArray(":0 300 41 0") << none;
        QTest::newRow("keycode too low") << QByteArray(":0 7 41 0") << none;
        QTest::newRow("signed keycode") << QByteArray(":0 -9 41 0") << none;
        QTest::newRow("leading zero") << QByteArray(":0 0253 1000627 0") << none;
        QTest::newRow("hex prefix") << QByteArray(":0 253 0x1000627 0") << none;
        QTest::newRow("capital hex") << QByteArray(":0 253 100062A 0") << none;
        QTest::newRow("Shift_L is never lent") << QByteArray(":0 253 ffe1 0") << none;
        QTest::newRow("Arabic_beh: beh is lent as U+0628") << QByteArray(":0 253 5c8 0") << none;
        QTest::newRow("Unicode A: A is lent as its Latin keysym") << QByteArray(":0 253 1000041 0") << none;
        QTest::newRow("surrogate") << QByteArray(":0 253 100d800 0") << none;
        QTest::newRow("beyond Unicode") << QByteArray(":0 253 1110000 0") << none;
        QTest::newRow("no levels") << QByteArray(":0 253 1000627") << none;
        QTest::newRow("two spaces") << QByteArray(":0 253  1000627 0") << none;
        QTest::newRow("trailing space") << QByteArray(":0 253 1000627 0 ") << none;
        QTest::newRow("carriage return") << QByteArray(":0 253 1000627 0\r") << none;
        QTest::newRow("no display") << QByteArray("0 253 1000627 0") << none;
        QTest::newRow("display with a control") << QByteArray(":0\x01 253 1000627 0") << none;
        QTest::newRow("junk") << QByteArray("\xd8\xb2\xd9\x87 \xff") << none;
    }
    void noteLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<LentKeys::Line>, line);
        QCOMPARE(LentKeys::parseLine(text), line);
        if (line)
            QCOMPARE(LentKeys::lineText(*line), text);
    }

    void noteIsReadWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("damaged");
        QTest::newRow("empty") << QByteArray() << QList<int>{} << 0;
        QTest::newRow("two keys, blank lines") << QByteArray(":0 253 1000627 0\n\n:0 254 1000628 0\n\n")
                                               << QList<int>{253, 254} << 0;
        QTest::newRow("cut short") << QByteArray(":0 253 1000627 0\n:0 254 1000628 0") << QList<int>{253} << 1;
        QTest::newRow("a key noted twice") << QByteArray(":0 253 1000627 0\n:0 253 1000628 0\n") << QList<int>{253} << 1;
        QTest::newRow("the same key on two displays") << QByteArray(":0 253 1000627 0\n:1 253 1000628 0\n")
                                                      << QList<int>{253, 253} << 0;
        QTest::newRow("damage between") << QByteArray(":0 253 1000627 0\n:183 38 61 0 62\n:0 9 1000628 0\n")
                                        << QList<int>{253, 9} << 1;
    }
    void noteIsReadWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, codes);
        QFETCH(int, damaged);
        const LentKeys::Note note = LentKeys::parseNote(bytes);
        QList<int> got;
        for (const LentKeys::Line &line : note.lines)
            got.append(line.key.code);
        QCOMPARE(got, codes);
        QCOMPARE(note.damaged, damaged);
        // What is taken reads back the same.
        const LentKeys::Note again = LentKeys::parseNote(LentKeys::noteText(note.lines));
        QCOMPARE(again.lines, note.lines);
        QCOMPARE(again.damaged, 0);
    }

    // One note per running copy: another copy's note is never claimed
    // while it runs, and is once it is gone (here: its lock let go with
    // its keys still noted, as a kill leaves it).
    void notesOfRunningCopiesAreLeftAlone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("lent-keys"));
        const QList<LentKeys::Line> lines{{":5", {253, 0x1000627, {0, 0}}}, {":5", {254, 0x1000628, {0, 0}}}};
        auto other = std::make_unique<LentKeyNotes>(folder);
        other->write(lines);
        QVERIFY(other->isWritten());
        LentKeyNotes ours(folder);
        QVERIFY(ours.claimDead().isEmpty());
        QCOMPARE(ours.liveLines(), lines);
        // Ours is written beside it, and not taken for a dead one's.
        ours.write({{":5", {250, 0x100064e, {0, 0}}}});
        QCOMPARE(other->liveLines().size(), 1);

        // The lock of a copy killed before it noted anything goes; a
        // running copy's stays.
        QFile stray(folder + QStringLiteral("/9-stray.lock"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();
        QVERIFY(ours.claimDead().isEmpty());
        QVERIFY(!stray.exists());
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 4);

        const QString otherNote = other->notePath();
        other.reset();
        QVERIFY(QFile::exists(otherNote));
        QVERIFY(ours.liveLines().isEmpty());
        QList<LentKeyNotes::Claimed> dead = ours.claimDead();
        QCOMPARE(dead.size(), 1);
        QCOMPARE(dead[0].note.lines, lines);
        QVERIFY(dead[0].damage.isEmpty());
        // Claimed: not taken for a running copy's by the one that holds it,
        // and no other copy takes it meanwhile.
        QVERIFY(ours.liveLines().isEmpty());
        QVERIFY(LentKeyNotes(folder).claimDead().isEmpty());
        // One key put back, the other left for the next start.
        ours.release(dead[0], {lines[1]});
        dead = LentKeyNotes(folder).claimDead();
        QCOMPARE(dead.size(), 1);
        QCOMPARE(dead[0].note.lines, QList<LentKeys::Line>{lines[1]});
        ours.release(dead[0], {});
        QVERIFY(!QFile::exists(otherNote));
        // Only our own files are left, and they go with us.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    }

    // A damaged note is not trusted: what can be read of it is claimed,
    // the file itself is set aside for the user to see.
    void damagedNoteIsSetAside()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("lent-keys"));
        QVERIFY(QDir().mkpath(folder));
        const QString legacy = dir.filePath(QStringLiteral("borrowed-keys"));
        QFile f(folder + QStringLiteral("/1-dead.keys"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(":9 253 1000627 0\n:9 38 61 0 0 0 62\n");
        f.close();
        QFile old(legacy);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(":9 250 100064e 0\n");
        old.close();
        LentKeyNotes notes(folder, legacy);
        QList<LentKeyNotes::Claimed> dead = notes.claimDead();
        std::sort(dead.begin(), dead.end(), [](const auto &a, const auto &b) { return a.path < b.path; });
        QCOMPARE(dead.size(), 2);
        QCOMPARE(dead[0].path, legacy);
        QVERIFY(dead[0].damage.isEmpty());
        QCOMPARE(dead[1].note.lines.size(), 1);
        QCOMPARE(dead[1].note.lines[0].key.code, 253);
        QVERIFY(!dead[1].damage.isEmpty());
        const qsizetype asides = SetAsideNotes::instance().notes().size();
        for (LentKeyNotes::Claimed &c : dead)
            notes.release(c, {});
        QVERIFY(!QFile::exists(legacy));
        QVERIFY(!QFile::exists(f.fileName()));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("1-dead.keys.damaged-*")}, QDir::Files).size(), 1);
        QCOMPARE(SetAsideNotes::instance().notes().size(), asides + 1);
        QCOMPARE(SetAsideNotes::instance().notes().last().path, f.fileName());
    }

    // A dead copy's note whose lock cannot be taken (here a folder holds
    // the lock's name) is not taken for a running copy's in silence: it is
    // left as it is, and the user is told which note and why.
    void noteWhoseLockCannotBeTakenIsTold()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("lent-keys"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/1-dead.lock")));
        QFile note(folder + QStringLiteral("/1-dead.keys"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write(":9 253 1000627 0\n");
        note.close();
        LentKeyNotes notes(folder);
        QSignalSpy told(&notes, &LentKeyNotes::failed);
        QVERIFY(notes.claimDead().isEmpty());
        QCOMPARE(told.count(), 1);
        QVERIFY(told[0][0].toString().contains(QDir::toNativeSeparators(note.fileName())));
        QVERIFY(note.exists());
        // A running copy's lock is no failure.
        QVERIFY(QDir(folder + QStringLiteral("/1-dead.lock")).removeRecursively());
        LentKeyNotes running(folder);
        running.write({{":9", {250, 0x100064e, {0}}}});
        QVERIFY(running.isWritten());
        told.clear();
        QList<LentKeyNotes::Claimed> dead = notes.claimDead();
        QCOMPARE(dead.size(), 1);
        QCOMPARE(told.count(), 0);
        notes.release(dead[0], {});
    }

    // A note that cannot be written is tried again, and the user told once
    // when it still cannot be; a try that works tells nothing.
    void failedNoteWritesAreRetriedThenTold()
    {
        QTemporaryDir dir;
        // A file where the folder should be: nothing can be made in it.
        const QString folder = dir.filePath(QStringLiteral("lent-keys"));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QList<LentKeys::Line> lines{{":5", {253, 0x1000627, {0}}}};
        {
            LentKeyNotes notes(folder);
            QSignalSpy told(&notes, &LentKeyNotes::failed);
            notes.write(lines);
            QVERIFY(!notes.isWritten());
            QVERIFY(blocker.remove());
            QTRY_VERIFY_WITH_TIMEOUT(notes.isWritten(), 20000);
            QCOMPARE(told.count(), 0);
            QVERIFY(QFile::exists(notes.notePath()));
        }
        // The folder and the lock are there, the note cannot be put in its
        // place (a folder holds its name).
        QVERIFY(QDir(folder).removeRecursively());
        LentKeyNotes notes(folder);
        QVERIFY(QDir().mkpath(notes.notePath() + QStringLiteral("/in-the-way")));
        QSignalSpy told(&notes, &LentKeyNotes::failed);
        notes.write(lines);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
        QVERIFY(told[0][0].toString().contains(QDir::toNativeSeparators(notes.notePath())));
        QVERIFY(!notes.isWritten());
        // Told by this notice alone, not once more as any file that failed.
        QVERIFY(WriteNotes::instance().failing().isEmpty());
    }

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
            pressKey(keyWriting(u"\u0628"), *f.field);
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
