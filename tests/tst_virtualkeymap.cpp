// The typing keyboard's keymap, compiled by libxkbcommon as a compositor
// does: every character of a text must come out of its key exactly, marks,
// ZWNJ and characters beyond the BMP included, also once the keymap is full
// and starts again.
#include "VirtualKeymap.h"

#include <QTest>

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {

struct Compiled {
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context{xkb_context_new(XKB_CONTEXT_NO_FLAGS),
                                                                       xkb_context_unref};
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap{nullptr, xkb_keymap_unref};
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state{nullptr, xkb_state_unref};

    explicit Compiled(const VirtualKeymap &map)
    {
        const QByteArray source = map.source();
        keymap.reset(xkb_keymap_new_from_string(context.get(), source.constData(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                XKB_KEYMAP_COMPILE_NO_FLAGS));
        if (keymap)
            state.reset(xkb_state_new(keymap.get()));
    }
    // What the key of `character` types, as a program reading the keymap gets it.
    QString typed(const VirtualKeymap &map, char32_t character) const
    {
        const auto code = map.keycode(VirtualKeymap::keysymFor(character));
        if (!code)
            return QStringLiteral("<no key>");
        const char32_t got = xkb_state_key_get_utf32(state.get(), *code);
        return QString::fromUcs4(&got, 1);
    }
};

QList<std::uint32_t> keysymsOf(const QString &text)
{
    QList<std::uint32_t> syms;
    for (uint cp : text.toUcs4())
        syms.append(VirtualKeymap::keysymFor(char32_t(cp)));
    return syms;
}

} // namespace

class TestVirtualKeymap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void charactersComeOutExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters and fatha") << QStringLiteral("\u0628\u0627\u064e\u0628");
        QTest::newRow("Persian with ZWNJ and kasra")
            << QStringLiteral("\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645 \u0628\u0650\u0631\u0648\u0645");
        QTest::newRow("shadda over damma, tatweel, ZWJ") << QStringLiteral("\u0645\u0651\u064f\u0640\u200d\u0647");
        QTest::newRow("Latin letters the fixed keys use too") << QStringLiteral("vVinsert");
        QTest::newRow("beyond the BMP") << QStringLiteral("\U0001F600\u0628");
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662\u06f3");
    }
    void charactersComeOutExactly()
    {
        QFETCH(QString, text);
        VirtualKeymap map;
        QVERIFY(map.cover(keysymsOf(text)));
        QVERIFY(!map.cover(keysymsOf(text))); // nothing new the second time
        const Compiled compiled(map);
        QVERIFY2(compiled.keymap, map.source().constData());
        for (uint cp : text.toUcs4())
            QCOMPARE(compiled.typed(map, char32_t(cp)), QString::fromUcs4(reinterpret_cast<const char32_t *>(&cp), 1));
    }

    void controlKeysAndModifiers()
    {
        VirtualKeymap map;
        map.cover(keysymsOf(QStringLiteral("\n\t")));
        const Compiled compiled(map);
        QVERIFY(compiled.keymap);
        QCOMPARE(VirtualKeymap::keysymFor(U'\n'), std::uint32_t(XKB_KEY_Return));
        QCOMPARE(VirtualKeymap::keysymFor(U'\t'), std::uint32_t(XKB_KEY_Tab));
        // The paste keys: Control_L and Shift_L are the modifiers they say.
        for (auto [sym, mod] : {std::pair{XKB_KEY_Control_L, XKB_MOD_NAME_CTRL},
                                std::pair{XKB_KEY_Shift_L, XKB_MOD_NAME_SHIFT}}) {
            const auto code = map.keycode(sym);
            QVERIFY(code);
            xkb_state *state = xkb_state_new(compiled.keymap.get());
            xkb_state_update_key(state, *code, XKB_KEY_DOWN);
            QVERIFY(xkb_state_mod_name_is_active(state, mod, XKB_STATE_MODS_DEPRESSED) > 0);
            xkb_state_unref(state);
        }
        for (std::uint32_t sym : {XKB_KEY_BackSpace, XKB_KEY_Return, XKB_KEY_Insert, XKB_KEY_v}) {
            const auto code = map.keycode(sym);
            QVERIFY(code);
            QCOMPARE(xkb_state_key_get_one_sym(compiled.state.get(), *code), xkb_keysym_t(sym));
        }
    }

    // More different characters than keys over many texts: the keymap starts
    // again, and the text at hand is still all there, with key codes X11
    // programs can read.
    void fullKeymapStartsAgain()
    {
        VirtualKeymap map;
        for (char32_t c = 0x4e00; c < 0x4e00 + 240; ++c)
            map.cover({VirtualKeymap::keysymFor(c)});
        const QString text = QStringLiteral("\u0628\u0627\u064e\u200c\u0628\u4e00");
        QVERIFY(map.cover(keysymsOf(text)));
        const Compiled compiled(map);
        QVERIFY(compiled.keymap);
        for (uint cp : text.toUcs4()) {
            QVERIFY(*map.keycode(VirtualKeymap::keysymFor(char32_t(cp))) <= VirtualKeymap::kMaxKeycode);
            QCOMPARE(compiled.typed(map, char32_t(cp)), QString::fromUcs4(reinterpret_cast<const char32_t *>(&cp), 1));
        }
        QVERIFY(!map.keycode(VirtualKeymap::keysymFor(U'\u4e10')));
    }
};

QTEST_GUILESS_MAIN(TestVirtualKeymap)
#include "tst_virtualkeymap.moc"
