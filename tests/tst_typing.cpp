/*
 * Sends made-up key events to a text field and checks the text, the typing mode and the on-screen
 * keys that result. PhysicalTyping stands between the two: it reads the keycode of an event, turns
 * it into a letter of the current mode's layout, and presses the matching button of the panel.
 * sendKey builds one event from a small US key table and typeKeys plays a sequence of them. The
 * field, strip, panel and PhysicalTyping are made anew for every test and every data row, so no
 * mode or text carries over. Later tests put the real keyboard panel and main window in place of
 * the bare panel.
 */
#include "CompositionArea.h"
#include "FieldSize.h"
#include "FlatButton.h"
#include "KeyLayout.h"
#include "KeyMap.h"
#include "KeyboardPanel.h"
#include "MainWindow.h"
#include "ModeStrip.h"
#include "StripHost.h"
#include "PhysicalTyping.h"
#include "Settings.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets the type be used as a test data column; the macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(TypingMode)

namespace {

// Keys of a US keyboard as X11 reports them: XKB keycode, Qt key, text.
struct UsKey {
    // Names the physical key, whatever is printed on it; Arabic and Persian letters are found by
    // this number alone.
    quint32 code;
    Qt::Key key;
    // Text without and with Shift; an empty string is a key that types nothing, such as Home.
    const char *plain;
    const char *shifted;
};
// Holds the keys the tests press through sendKey. A test that needs another key has to add it here
// first, with its US meaning. The order is free, as the table is searched from end to end.
constexpr UsKey kUsKeys[] = {
    {10, Qt::Key_1, "1", "!"}, {19, Qt::Key_0, "0", ")"}, {13, Qt::Key_4, "4", "$"},
    {24, Qt::Key_Q, "q", "Q"}, {28, Qt::Key_T, "t", "T"}, {35, Qt::Key_BracketRight, "]", "}"},
    {38, Qt::Key_A, "a", "A"}, {39, Qt::Key_S, "s", "S"}, {40, Qt::Key_D, "d", "D"},
    {41, Qt::Key_F, "f", "F"}, {42, Qt::Key_G, "g", "G"}, {43, Qt::Key_H, "h", "H"},
    {44, Qt::Key_J, "j", "J"}, {46, Qt::Key_L, "l", "L"}, {47, Qt::Key_Semicolon, ";", ":"},
    {48, Qt::Key_Apostrophe, "'", "\""}, {52, Qt::Key_Z, "z", "Z"}, {54, Qt::Key_C, "c", "C"},
    {55, Qt::Key_V, "v", "V"}, {56, Qt::Key_B, "b", "B"}, {58, Qt::Key_M, "m", "M"},
    {59, Qt::Key_Comma, ",", "<"}, {65, Qt::Key_Space, " ", " "},
    {22, Qt::Key_Backspace, "\b", "\b"}, {23, Qt::Key_Tab, "\t", ""}, {36, Qt::Key_Return, "\r", "\r"},
    {110, Qt::Key_Home, "", ""},
};

// Sends one physical key, as the xcb platform would: the text follows the
// US layout; with Ctrl a letter types its control character.
void sendKey(QWidget *to, quint32 code, Qt::KeyboardModifiers mods, QEvent::Type type = QEvent::KeyPress,
             bool autoRepeat = false)
{
    // Stays null when the code is not in the table, which the check after the loop reports.
    const UsKey *us = nullptr;
    for (const UsKey &k : kUsKeys) {
        if (k.code == code)
            us = &k;
    }
    // On failure this returns from sendKey only: the test is marked as failed, but its caller runs
    // on.
    QVERIFY2(us, "key missing from the test's US table");
    QString text = QString::fromLatin1(mods & Qt::ShiftModifier ? us->shifted : us->plain);
    // Ctrl+C, for example, gives Key_C - Key_A + 1 = 3, the control character U+0003. Digits,
    // Space and signs keep their plain or shifted text.
    if ((mods & Qt::ControlModifier) && us->key >= Qt::Key_A && us->key <= Qt::Key_Z)
        text = QChar(us->key - Qt::Key_A + 1);
    // The code goes in as the native scan code; the native virtual key and native modifiers are
    // left at 0.
    QKeyEvent event(type, us->key, mods, code, 0, 0, text, autoRepeat);
    // Delivered before the call returns, so a test can check the outcome on its next line.
    QApplication::sendEvent(to, &event);
}

// Types a sequence like "ctrl+38 shift+65 40": keycodes with modifiers.
void typeKeys(QWidget *to, const QString &sequence)
{
    for (const QString &token : sequence.split(u' ', Qt::SkipEmptyParts)) {
        Qt::KeyboardModifiers mods;
        QStringList parts = token.split(u'+');
        // takeLast() also removes the code from parts, leaving just the modifiers for the loop:
        // "ctrl+shift+65" gives code 65 and the list ctrl, shift.
        const quint32 code = parts.takeLast().toUInt();
        // Any word other than ctrl and alt counts as Shift, a misspelt one included.
        for (const QString &m : parts)
            mods |= m == u"ctrl" ? Qt::ControlModifier : m == u"alt" ? Qt::AltModifier : Qt::ShiftModifier;
        // Modifiers travel only as flags on the event; no press of Ctrl or Shift itself is sent.
        // The release follows at once, so typeKeys cannot be used to test a key held down.
        sendKey(to, code, mods);
        sendKey(to, code, mods, QEvent::KeyRelease);
    }
}

// Compiles a system layout on first use and returns the same object for every later row that names
// it.
const KeyLayout &systemLayout(const char *name)
{
    // A std::map keeps its elements in place as it grows. That matters because keyMapLabels holds
    // references to two layouts at once, and fetching the second may add an entry.
    static std::map<QByteArray, std::optional<KeyLayout>> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(name, KeyLayout::compile(name)).first;
    // An empty result is stored too, but qFatal ends the whole run, so the dereference below is
    // reached only with a layout present.
    if (!it->second)
        qFatal("layout %s did not compile: is xkb-data installed?", name);
    return *it->second;
}

} // namespace

class TestTyping : public QObject
{
    Q_OBJECT

private:
    // init sets all four pointers anew. cleanup deletes and clears only area and panel, so nothing
    // may follow strip or typing between cleanup and the next init.
    CompositionArea *area = nullptr;
    StripHost *strip = nullptr; // the field's row, as the window makes it
    QWidget *panel = nullptr;
    PhysicalTyping *typing = nullptr;

    QAbstractButton *key(const char *name) { return panel->findChild<QAbstractButton *>(name); }

private Q_SLOTS:
    void init()
    {
        area = new CompositionArea;
        strip = new StripHost(area);
        area->resize(kFieldSize);
        // Stands in for the keyboard panel: keys found by name, as there.
        panel = new QWidget;
        // The name the main window's panel bears as well; mainWindowLightsItsOwnKeys looks it up.
        panel->setObjectName(QStringLiteral("Panel2"));
        // Exactly the nine keys that the rows of heldKeyShowsItsOnScreenKey expect to light. A row
        // for another key needs its button added here, or nothing can go down.
        for (const char *name : {"SpeedButton16", "SpeedButton42", "SpeedButton44", "SpeedButton67",
                                 "SpeedButton80", "SpeedButton81", "SpeedButton50", "SpeedButton68",
                                 "SpeedButton71"}) {
            auto *b = new FlatButton(panel);
            b->setObjectName(QString::fromLatin1(name));
        }
        // Made last, when the buttons it is to press are already in the panel.
        typing = new PhysicalTyping(area, strip, panel);
        // The clipboard belongs to the application and outlasts each test, so it gets a known text
        // every time; the shortcut rows expect "xy" unless they copy.
        QApplication::clipboard()->setText(QStringLiteral("xy"));
    }
    void cleanup()
    {
        delete area;
        delete panel;
        area = nullptr;
        panel = nullptr;
    }

    // Expected texts read from xkeyboard-config's symbols/ara and symbols/ir.
    void layoutKeys_data()
    {
        QTest::addColumn<QByteArray>("layout");
        // The column is a uint and Qt Test checks types strictly, hence the u after each code
        // below.
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("shift");
        // A plain literal such as " " may be streamed into this column, as Qt Test turns it into a
        // QString.
        QTest::addColumn<QString>("text");

        // Keycode 40 is the same key in this row and the next two; layout and Shift alone decide
        // which yeh comes out.
        QTest::newRow("ir d: farsi yeh") << QByteArray("ir") << 40u << false << QStringLiteral("\u06CC");
        QTest::newRow("ara d: arabic yeh") << QByteArray("ara") << 40u << false << QStringLiteral("\u064A");
        QTest::newRow("ir shift+d: arabic yeh") << QByteArray("ir") << 40u << true << QStringLiteral("\u064A");
        QTest::newRow("ir ;: keheh") << QByteArray("ir") << 47u << false << QStringLiteral("\u06A9");
        QTest::newRow("ara ;: kaf") << QByteArray("ara") << 47u << false << QStringLiteral("\u0643");
        QTest::newRow("ir shift+space: zwnj") << QByteArray("ir") << 65u << true << QStringLiteral("\u200C");
        QTest::newRow("ir space") << QByteArray("ir") << 65u << false << " ";
        QTest::newRow("ara shift+space") << QByteArray("ara") << 65u << true << " ";
        QTest::newRow("ir 1: persian digit") << QByteArray("ir") << 10u << false << QStringLiteral("\u06F1");
        QTest::newRow("ara 1: ascii digit") << QByteArray("ara") << 10u << false << "1";
        QTest::newRow("ir m: peh") << QByteArray("ir") << 58u << false << QStringLiteral("\u067E");
        QTest::newRow("ir ]: tcheh") << QByteArray("ir") << 35u << false << QStringLiteral("\u0686");
        QTest::newRow("ir ': gaf") << QByteArray("ir") << 48u << false << QStringLiteral("\u06AF");
        QTest::newRow("ir shift+c: jeh") << QByteArray("ir") << 54u << true << QStringLiteral("\u0698");
        // One character stays one character here, while the lam alef rows below give two letters.
        // Splitting up every compatibility character would get this row wrong.
        QTest::newRow("ir shift+4: rial sign kept whole") << QByteArray("ir") << 13u << true << QStringLiteral("\uFDFC");
        QTest::newRow("ara shift+q: fatha") << QByteArray("ara") << 24u << true << QStringLiteral("\u064E");
        QTest::newRow("ara b: lam alef as two letters") << QByteArray("ara") << 56u << false << QStringLiteral("\u0644\u0627");
        QTest::newRow("ara shift+b: lam alef madda") << QByteArray("ara") << 56u << true << QStringLiteral("\u0644\u0622");
        QTest::newRow("ara shift+g: lam alef hamza above") << QByteArray("ara") << 42u << true << QStringLiteral("\u0644\u0623");
        QTest::newRow("ara shift+t: lam alef hamza below") << QByteArray("ara") << 28u << true << QStringLiteral("\u0644\u0625");
        // Empty text means that the layout has nothing printable for the key. Return, Tab and
        // Backspace must come out so, or they would be typed as characters instead of doing their
        // work in the field.
        QTest::newRow("ir return: not printable") << QByteArray("ir") << 36u << false << QString();
        QTest::newRow("ir backspace: not printable") << QByteArray("ir") << 22u << false << QString();
        QTest::newRow("ir left arrow") << QByteArray("ir") << 113u << false << QString();
        QTest::newRow("ir tab") << QByteArray("ir") << 23u << false << QString();
        // Far above any keycode of an X11 keyboard; the lookup has to answer with empty text.
        QTest::newRow("out of range") << QByteArray("ir") << 4000u << false << QString();
    }
    void layoutKeys()
    {
        QFETCH(QByteArray, layout);
        QFETCH(uint, code);
        QFETCH(bool, shift);
        QFETCH(QString, text);
        QCOMPARE(systemLayout(layout.constData()).text(code, shift), text);
    }

    void typedWords_data()
    {
        QTest::addColumn<TypingMode>("mode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");

        // Traced: 39 is s, Shift with 40 is D, 65 the space and 10 the digit 1, giving "sD 1".
        QTest::newRow("latin as typed") << TypingMode::Latin << "39 shift+40 65 10" << "sD 1";
        QTest::newRow("persian salam") << TypingMode::Persian << "39 42 43 46" << QStringLiteral("\u0633\u0644\u0627\u0645");
        // Shift+Space puts the ZWNJ after the second letter, so the prefix stays apart from the
        // verb without a space.
        QTest::newRow("persian miravam with zwnj")
            << TypingMode::Persian << "46 40 shift+65 55 59 46"
            << QStringLiteral("\u0645\u06CC\u200C\u0631\u0648\u0645");
        QTest::newRow("persian ketab with keheh") << TypingMode::Persian << "47 44 43 41"
                                                   << QStringLiteral("\u06A9\u062A\u0627\u0628");
        // The same four keys as the row above; only the first letter differs, kaf for keheh.
        QTest::newRow("arabic kitab with kaf") << TypingMode::Arabic << "47 44 43 41"
                                                << QStringLiteral("\u0643\u062A\u0627\u0628");
        QTest::newRow("arabic salam") << TypingMode::Arabic << "39 42 43 46" << QStringLiteral("\u0633\u0644\u0627\u0645");
        // A single press of key 56 adds two letters, and shift+24 adds a mark that follows the beh
        // it belongs to.
        QTest::newRow("arabic la and a mark") << TypingMode::Arabic << "56 65 41 shift+24"
                                               << QStringLiteral("\u0644\u0627 \u0628\u064E");
    }
    void typedWords()
    {
        QFETCH(TypingMode, mode);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        // setMode() answers false when the mode has no layout, so a missing one fails here and not
        // as a puzzling text below.
        QVERIFY(typing->setMode(mode));
        typeKeys(area, keys);
        QCOMPARE(area->text(), text);
    }

    void typingGoesInAtTheCaret()
    {
        area->setText(QStringLiteral("abc"));
        // Start 1 and length 1 select the b. The typed yeh replaces it, which leaves the caret at
        // 2 with nothing selected.
        area->setSelection(1, 1);
        QVERIFY(typing->setMode(TypingMode::Persian));
        typeKeys(area, QStringLiteral("40"));
        QCOMPARE(area->text(), QStringLiteral("a\u06CCc"));
        QCOMPARE(area->selStart(), 2);
        QCOMPARE(area->selLength(), 0);
        // Ctrl+Z: one undo takes back the letter and brings back the b it replaced.
        typeKeys(area, QStringLiteral("ctrl+52"));
        QCOMPARE(area->text(), QStringLiteral("abc"));
    }

    void physicalKeyNotSystemLayout()
    {
        // On a French keyboard the key left of "z" types "a", and it is
        // still the key of dad in Persian: only the physical key counts.
        QVERIFY(typing->setMode(TypingMode::Persian));
        // Built by hand, because sendKey would pair code 24 with the Q of the US table.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 24, 0, 0, QStringLiteral("a"));
        QApplication::sendEvent(area, &press);
        QCOMPARE(area->text(), QStringLiteral("\u0636"));
    }

    void shortcutsUnaffected_data()
    {
        QTest::addColumn<TypingMode>("mode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("clipboard");

        // The rows are repeated for every mode in the table, so a mode added there is tested with
        // no change here.
        for (const TypingModeRow &row : TypingModes::rows()) {
            // As a QByteArray it can be joined to the row titles with +, which keeps them unique
            // for each mode.
            const QByteArray m = row.name;
            // What key 40 leaves in the field: d itself in Latin and while a word is being spelt
            // from Latin letters, otherwise the yeh of the language.
            const QString letterD = row.mode == TypingMode::Latin || row.fromLatin ? QStringLiteral("d")
                                    : row.mode == TypingMode::Arabic ? QStringLiteral("\u064A")
                                                                     : QStringLiteral("\u06CC");
            QTest::newRow(m + " ctrl+a selects all") << row.mode << "ctrl+38" << "ab" << 2 << "xy";
            QTest::newRow(m + " ctrl+c copies") << row.mode << "ctrl+38 ctrl+54" << "ab" << 2 << "ab";
            QTest::newRow(m + " ctrl+v pastes") << row.mode << "ctrl+55" << "abxy" << 0 << "xy";
            // The letter has to be undone alone: the "ab" set before it stays, with the caret
            // behind it.
            QTest::newRow(m + " ctrl+z undoes") << row.mode << "40 ctrl+52" << "ab" << 0 << "xy";
            QTest::newRow(m + " backspace") << row.mode << "22" << "a" << 0 << "xy";
            QTest::newRow(m + " tab") << row.mode << "23" << "ab\t" << 0 << "xy";
            // The field ends a line with two characters, \r\n.
            QTest::newRow(m + " enter") << row.mode << "36" << "ab\r\n" << 0 << "xy";
            QTest::newRow(m + " home then letter") << row.mode << "110 40" << letterD + "ab" << 0 << "xy";
            QTest::newRow(m + " shift+home selects") << row.mode << "shift+110" << "ab" << 2 << "xy";
            // The field's own handling of Alt, untouched by the modes.
            QTest::newRow(m + " alt+letter as typed") << row.mode << "alt+40" << "abd" << 0 << "xy";
        }
    }
    void shortcutsUnaffected()
    {
        QFETCH(TypingMode, mode);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, selLength);
        QFETCH(QString, clipboard);
        area->setText(QStringLiteral("ab"));
        // Caret behind "ab", the starting point all the rows count on.
        area->setSelStart(2);
        QVERIFY(typing->setMode(mode));
        typeKeys(area, keys);
        QCOMPARE(area->text(), text);
        QCOMPARE(area->selLength(), selLength);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    void shortcutCyclesTheModes()
    {
        QSignalSpy changed(typing, &PhysicalTyping::modeChanged);
        QCOMPARE(typing->mode(), TypingMode::Latin);
        // The order of the cycle, starting after Latin and ending in it again.
        const QList<TypingMode> expected{TypingMode::Arabic, TypingMode::Persian, TypingMode::ArabicFromLatin,
                                         TypingMode::PersianFromLatin, TypingMode::Latin};
        for (const TypingMode mode : expected) {
            typeKeys(area, QStringLiteral("ctrl+shift+65"));
            QCOMPARE(typing->mode(), mode);
        }
        // Counted before the repeated press below: five presses make five changes, one signal
        // each.
        QCOMPARE(changed.size(), 5);
        // Held down, the shortcut does not spin through the modes.
        sendKey(area, 65, Qt::ControlModifier | Qt::ShiftModifier, QEvent::KeyPress, true);
        QCOMPARE(typing->mode(), TypingMode::Latin);
        // Neither the presses nor the repeat may leave a space in the field, although Space is
        // part of the shortcut.
        QCOMPARE(area->text(), QString());
    }

    // Spelling from Latin letters needs no layout: only those modes remain.
    void missingLayoutsLeaveLatinOnly()
    {
        // Used as the folder to read layouts from; being empty, it makes every compile fail as if
        // xkb-data were absent.
        QTemporaryDir empty;
        QVERIFY(!KeyLayout::compile("ir", "", empty.path()));

        // The last argument replaces the way a mode's layout is compiled. The lambda holds the
        // folder by reference, so it may be called only while this test runs.
        auto *latinOnly = new PhysicalTyping(area, strip, panel, [&](const TypingModeRow &row) {
            return KeyLayout::compile(row.xkbLayout, row.xkbVariant, empty.path());
        });
        delete typing; // only the one under test filters the keys
        // The next init sets it again; until then the null keeps the deleted object from being
        // used by mistake.
        typing = nullptr;
        QVERIFY(!latinOnly->setMode(TypingMode::Persian));
        // From Latin the cycle would go to Arabic, then Persian. Without their layouts both are
        // passed over, so a single press reaches the third mode.
        typeKeys(area, QStringLiteral("ctrl+shift+65"));
        QCOMPARE(latinOnly->mode(), TypingMode::ArabicFromLatin);
        typeKeys(area, QStringLiteral("ctrl+shift+65 ctrl+shift+65"));
        QCOMPARE(latinOnly->mode(), TypingMode::Latin);
        // Back in Latin, Shift+Space is an ordinary space and not the ZWNJ.
        typeKeys(area, QStringLiteral("40 shift+65"));
        QCOMPARE(area->text(), QStringLiteral("d "));

        QMenu menu;
        latinOnly->addMenuEntries(&menu);
        QStringList enabled;
        // The typing modes are a submenu under the last entry that addMenuEntries() put in.
        for (QAction *a : menu.actions().constLast()->menu()->actions()) {
            // Checkable tells the modes from the plain commands in the same submenu; a mode
            // without its layout stays listed but disabled.
            if (a->isCheckable() && a->isEnabled())
                enabled << a->text();
        }
        QCOMPARE(enabled, (QStringList{"Latin", QStringLiteral("Arabic from Latin (\u0639\u0631\u0628\u064A)"),
                                       QStringLiteral("Persian from Latin (\u0641\u0627\u0631\u0633\u06CC)")}));
    }

    void heldKeyShowsItsOnScreenKey_data()
    {
        QTest::addColumn<TypingMode>("mode");
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("shift");
        // Written in sorted order, since downKeys sorts the names it finds.
        QTest::addColumn<QStringList>("down");

        QTest::newRow("persian beh") << TypingMode::Persian << 41u << false << QStringList{"SpeedButton42"};
        QTest::newRow("persian keheh") << TypingMode::Persian << 47u << false << QStringList{"SpeedButton50"};
        // Two buttons write this character, so both go down with the one physical key.
        QTest::newRow("arabic tatweel lights both dashes")
            << TypingMode::Arabic << 44u << true << QStringList{"SpeedButton67", "SpeedButton81"};
        QTest::newRow("arabic lam alef") << TypingMode::Arabic << 56u << false << QStringList{"SpeedButton44"};
        QTest::newRow("latin digit") << TypingMode::Latin << 10u << false << QStringList{"SpeedButton16"};
        QTest::newRow("space bar") << TypingMode::Persian << 65u << false << QStringList{"SpeedButton80"};
        // The keys write the mode's own letters, so those light the keys too.
        QTest::newRow("arabic kaf lights the kaf key")
            << TypingMode::Arabic << 47u << false << QStringList{"SpeedButton50"};
        QTest::newRow("persian yeh lights both yeh keys")
            << TypingMode::Persian << 40u << false << QStringList{"SpeedButton68", "SpeedButton71"};
        QTest::newRow("latin letter has no key") << TypingMode::Latin << 40u << false << QStringList{};
    }
    void heldKeyShowsItsOnScreenKey()
    {
        QFETCH(TypingMode, mode);
        QFETCH(uint, code);
        QFETCH(bool, shift);
        QFETCH(QStringList, down);
        QVERIFY(typing->setMode(mode));
        const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
        // Reads the buttons' state at the moment it is called; sorting makes the result
        // independent of the order in which they were made.
        auto downKeys = [&] {
            QStringList names;
            for (auto *b : panel->findChildren<QAbstractButton *>()) {
                if (b->isDown())
                    names.append(b->objectName());
            }
            names.sort();
            return names;
        };

        sendKey(area, code, mods);
        QCOMPARE(downKeys(), down);
        // X11 auto-repeat sends a release and a press while the key stays down.
        sendKey(area, code, mods, QEvent::KeyRelease, true);
        // Both events carry the repeat flag. If the release before it counted as a real one, the
        // button would flicker or stay up while the key is held.
        sendKey(area, code, mods, QEvent::KeyPress, true);
        QCOMPARE(downKeys(), down);
        // Without the flag it is a true release, and every button the key had pressed must come
        // up.
        sendKey(area, code, mods, QEvent::KeyRelease);
        QCOMPARE(downKeys(), QStringList());

        // Losing the focus lets go of every key held.
        sendKey(area, code, mods);
        // Sent by hand because the field is never shown here and so has no real focus to lose. No
        // release follows, as the field would not get one after losing the focus.
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(area, &focusOut);
        QCOMPARE(downKeys(), QStringList());
    }

    void contextMenuChoosesTheMode()
    {
        // Adds the entries to the menu given and finds the submenu by its text; null when there is
        // none. The result is to be used only as long as that menu lives.
        auto typingMenu = [&](QMenu &menu) -> QMenu * {
            typing->addMenuEntries(&menu);
            for (QAction *a : menu.actions()) {
                if (a->menu() && a->text() == u"Typing")
                    return a->menu();
            }
            return nullptr;
        };
        QMenu first;
        QMenu *sub = typingMenu(first);
        QVERIFY(sub);
        QStringList checked;
        QAction *persian = nullptr;
        for (QAction *a : sub->actions()) {
            if (a->isChecked())
                checked << a->text();
            // The bracket matters: "Persian from Latin (" starts with the same word and must not
            // be picked.
            if (a->text().startsWith(u"Persian ("))
                persian = a;
        }
        QCOMPARE(checked, QStringList{"Latin"});
        QVERIFY(persian);
        persian->trigger();
        QCOMPARE(typing->mode(), TypingMode::Persian);

        // A new menu, so that its entries are built with Persian already chosen.
        QMenu second;
        sub = typingMenu(second);
        QVERIFY(sub);
        // The last entry steps to the next mode, as the shortcut does: after Persian comes Arabic
        // from Latin.
        QAction *next = sub->actions().constLast();
        QVERIFY(next->text().contains(u"Ctrl+Shift+Space"));
        next->trigger();
        QCOMPARE(typing->mode(), TypingMode::ArabicFromLatin);
    }

    void mainWindowLightsItsOwnKeys()
    {
        // The window brings its own field, panel and PhysicalTyping; those made by init play no
        // part here.
        TfrmMain window;
        CompositionArea *memo = window.compositionArea();
        auto *windowTyping = memo->findChild<PhysicalTyping *>();
        QVERIFY(windowTyping);
        QVERIFY(windowTyping->setMode(TypingMode::Persian));
        auto *beh = window.findChild<QWidget *>(QStringLiteral("Panel2"))
                        ->findChild<QAbstractButton *>(QStringLiteral("SpeedButton42"));
        QVERIFY(beh);
        sendKey(memo, 41, Qt::NoModifier);
        QVERIFY(beh->isDown());
        sendKey(memo, 41, Qt::NoModifier, QEvent::KeyRelease);
        QVERIFY(!beh->isDown());
        // The press alone types the letter; a second beh would mean that the release typed as
        // well.
        QCOMPARE(memo->text(), QStringLiteral("\u0628"));
    }

    void stripShowsTheModeBesideTheText()
    {
        area->show();
        // The geometry checks below need the layout that showing the window brings about.
        QVERIFY(QTest::qWaitForWindowExposed(area));
        auto *modes = area->findChild<ModeStrip *>();
        QVERIFY(modes);
        // Hides the member of the same name: this is the host that the mode strip itself reports.
        StripHost *strip = modes->host();
        QVERIFY(strip->isVisible());
        QVERIFY(area->rect().contains(strip->geometry()));
        // The viewport is where the text is drawn, so the strip must take room beside it and not
        // cover it.
        QVERIFY(!strip->geometry().intersects(area->viewport()->geometry()));
        QCOMPARE(strip->height(), StripHost::kHeight);

        // A click on a mode chooses it: the last one sits at the right edge.
        const QImage before = strip->grab().toImage();
        // Ten pixels in from the right edge and at half height falls on the last mode. Comparing
        // the pictures afterwards proves that the strip was drawn anew and not just that the mode
        // changed.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - 10, strip->height() / 2));
        QCOMPARE(typing->mode(), TypingMode::PersianFromLatin);
        QVERIFY(strip->grab().toImage() != before);
    }
    // The label of each key names the physical key (US layout here) typing it.
    void keyMapLabels_data()
    {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("persian beh") << QByteArray("ir") << "SpeedButton42" << "f";
        QTest::newRow("persian yeh key writes farsi yeh") << QByteArray("ir") << "SpeedButton71" << "d";
        QTest::newRow("persian space") << QByteArray("ir") << "SpeedButton80" << "Space";
        QTest::newRow("persian keheh") << QByteArray("ir") << "SpeedButton50" << ";";
        QTest::newRow("arabic kaf on the keheh key") << QByteArray("ara") << "SpeedButton50" << ";";
        // The arrow before the letter stands for Shift: the character is typed with Shift and the
        // q key.
        QTest::newRow("arabic shifted") << QByteArray("ara") << "SpeedButton8" << "\u21E7q";
        QTest::newRow("no key types the yen sign") << QByteArray("ir") << "SpeedButton13" << QString();
        QTest::newRow("phrases have none") << QByteArray("ara") << "SpeedButton76" << QString();
    }
    void keyMapLabels()
    {
        QFETCH(QByteArray, layout);
        QFETCH(QString, key);
        QFETCH(QString, label);
        // Has to agree with the layout, because the same button writes keheh in Persian and kaf in
        // Arabic.
        const WritingMode mode = layout == "ir" ? WritingMode::Persian : WritingMode::Arabic;
        // The leading :: is needed, as the test slot of the same name would otherwise hide the
        // free function.
        const auto labels = ::keyMapLabels(systemLayout(layout.constData()), systemLayout("us"), mode);
        // value() gives an empty string for a button not in the map, so a missing label and an
        // empty one count the same.
        QCOMPARE(labels.value(key), label);
    }

    // The toggle shows labels only in Arabic and Persian mode, and is remembered.
    void keyMapFollowsTheModeAndIsRemembered()
    {
        Settings settings;
        // The flag is kept between runs, so it is put in a known state before KeyMap reads it.
        settings.setFlag(Settings::Flag::KeyMap, false);
        auto *keys = new KeyboardPanel(area);
        auto *physical = new PhysicalTyping(area, strip, keys);
        auto *map = new KeyMap(keys, physical, &settings);
        QVERIFY(!map->isOn());
        // Switched on while the mode is Latin: the wish is kept, but no labels show until a mode
        // with a layout is chosen.
        map->setOn(true);
        QVERIFY(keys->keyMap().isEmpty()); // Latin
        QVERIFY(physical->setMode(TypingMode::Persian));
        QCOMPARE(keys->writingMode(), WritingMode::Persian); // the keys follow the mode too
        QVERIFY(!keys->keyMap().value(QStringLiteral("SpeedButton42")).isEmpty());
        QVERIFY(physical->setMode(TypingMode::Latin));
        QVERIFY(keys->keyMap().isEmpty());
        Settings next; // as the next run reads them
        // A short-lived KeyMap reads the flag through the second Settings, so it can only know
        // what map has stored.
        QVERIFY(KeyMap(keys, physical, &next).isOn());
        map->setOn(false);
        // next was made before the switch went off and still has to see it: the flag cannot be a
        // copy taken when Settings was constructed.
        QVERIFY(!KeyMap(keys, physical, &next).isOn());
    }
};

// Runs on a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestTyping)
#include "tst_typing.moc"
