// GLib's headers before Qt's, whose "signals" would break them.
#include "ZarnabEngine.h"

#include "DictionaryService.h"
#include "EngineTyping.h"
#include "LearnedWords.h"
#include "TypingMode.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

IBusEngine *g_focused = nullptr;
DictionaryService *g_service = nullptr;
LearnedWords *g_words = nullptr;

} // namespace

struct ZarnabEngine {
    IBusEngine parent;
    EngineTyping *typing;
};

struct ZarnabEngineClass {
    IBusEngineClass parent;
};

G_DEFINE_TYPE(ZarnabEngine, zarnab_engine, IBUS_TYPE_ENGINE)

namespace {

EngineTyping &typingOf(IBusEngine *engine)
{
    return *reinterpret_cast<ZarnabEngine *>(engine)->typing;
}

IBusText *textOf(const QString &text)
{
    return ibus_text_new_from_string(text.toUtf8().constData());
}

// The word under way as preedit; its spellings, then its completions, in the
// desktop's candidate list.
void show(IBusEngine *engine)
{
    const EngineTyping &typing = typingOf(engine);
    if (typing.latin().isEmpty())
        ibus_engine_hide_preedit_text(engine);
    const QStringList offered = typing.offered();
    if (offered.isEmpty()) {
        ibus_engine_hide_lookup_table(engine);
        return;
    }
    if (!typing.latin().isEmpty()) {
        const QString preedit = typing.preedit();
        IBusText *text = textOf(preedit);
        ibus_text_append_attribute(text, IBUS_ATTR_TYPE_UNDERLINE, IBUS_ATTR_UNDERLINE_SINGLE, 0,
                                   gint(g_utf8_strlen(preedit.toUtf8().constData(), -1)));
        ibus_engine_update_preedit_text(engine, text, ibus_text_get_length(text), TRUE);
    }
    // From Latin letters the digits choose; on the layout's keys they are
    // letters' keys, and Tab takes the first (a click takes any).
    const bool numbered = typing.mode() == EngineTyping::Mode::FromLatin;
    IBusLookupTable *table = ibus_lookup_table_new(EngineTyping::kOffered, 0, FALSE, TRUE);
    for (int i = 0; i < offered.size() && i < EngineTyping::kOffered; ++i) {
        ibus_lookup_table_append_candidate(table, textOf(offered.at(i)));
        // Tab as keyboards have it printed, in no language.
        const QString label = numbered ? QString::number(i + 1) : i == 0 ? QStringLiteral("\u21E5") : QString();
        ibus_lookup_table_set_label(table, guint(i), textOf(label));
    }
    ibus_engine_update_lookup_table(engine, table, TRUE);
}

void commit(IBusEngine *engine, const QString &text)
{
    if (!text.isEmpty())
        ibus_engine_commit_text(engine, textOf(text));
}

EngineTyping::Key keyOf(guint keyval, guint keycode, guint state)
{
    EngineTyping::Key key;
    key.character = ibus_keyval_to_unicode(keyval);
    key.xkbKeycode = keycode + 8;
    key.shift = state & IBUS_SHIFT_MASK;
    key.control = state & (IBUS_CONTROL_MASK | IBUS_MOD1_MASK | IBUS_SUPER_MASK | IBUS_MOD4_MASK);
    switch (keyval) {
    case IBUS_KEY_space:
        key.named = EngineTyping::Key::Space;
        break;
    case IBUS_KEY_BackSpace:
        key.named = EngineTyping::Key::BackSpace;
        break;
    case IBUS_KEY_Return:
    case IBUS_KEY_KP_Enter:
        key.named = EngineTyping::Key::Return;
        break;
    case IBUS_KEY_Escape:
        key.named = EngineTyping::Key::Escape;
        break;
    case IBUS_KEY_Tab:
    case IBUS_KEY_ISO_Left_Tab:
        key.named = EngineTyping::Key::Tab;
        key.character = 0;
        break;
    default:
        if ((keyval >= IBUS_KEY_Shift_L && keyval <= IBUS_KEY_Hyper_R)
            || (keyval >= IBUS_KEY_ISO_Lock && keyval <= IBUS_KEY_ISO_Level5_Lock) || keyval == IBUS_KEY_Mode_switch
            || keyval == IBUS_KEY_Num_Lock) {
            key.named = EngineTyping::Key::Modifier;
            key.character = 0;
            break;
        }
        // Keys that type nothing (arrows, F keys) end the word, never join it.
        if (key.character < 0x20 || key.character == 0x7f)
            key.character = 0;
        break;
    }
    return key;
}

// The typing mode, in the desktop's menu of the input method and, on GNOME,
// as the input source's indicator.
IBusProperty *modeProperty(const EngineTyping &typing)
{
    const TypingModeRow &row = TypingModes::row(typing.typingMode());
    const QString name = TypingModes::shownName(row);
    IBusProperty *property = ibus_property_new("InputMode", PROP_TYPE_NORMAL, textOf(name), nullptr,
                                               textOf(name), TRUE, TRUE, PROP_STATE_UNCHECKED, nullptr);
    const QString symbol = typing.mode() == EngineTyping::Mode::Latin ? QStringLiteral("A")
                         : typing.mode() == EngineTyping::Mode::Keys  ? QString(QChar(row.native[0]))
                                                                      : QStringLiteral("a\u2192");
    ibus_property_set_symbol(property, textOf(symbol));
    return property;
}

void showMode(IBusEngine *engine)
{
    IBusPropList *list = ibus_prop_list_new();
    ibus_prop_list_append(list, modeProperty(typingOf(engine)));
    ibus_engine_register_properties(engine, list);
}

gboolean processKey(IBusEngine *engine, guint keyval, guint keycode, guint state)
{
    if (state & IBUS_RELEASE_MASK)
        return FALSE;
    EngineTyping &typing = typingOf(engine);
    const EngineTyping::Mode before = typing.mode();
    const EngineTyping::Outcome out = typing.press(keyOf(keyval, keycode, state));
    commit(engine, out.commit);
    show(engine);
    if (typing.mode() != before)
        showMode(engine);
    return out.taken;
}

// A click on a candidate chooses it, as its number does.
void candidateClicked(IBusEngine *engine, guint index, guint, guint)
{
    const EngineTyping::Outcome out = typingOf(engine).choose(int(index));
    commit(engine, out.commit);
    show(engine);
}

void letGo(IBusEngine *engine)
{
    if (g_focused == engine)
        g_focused = nullptr;
}

void focusIn(IBusEngine *engine)
{
    // IBus's own stand-in for "no field" asks for nothing, not even focus.
    if (engine->client_capabilities & IBUS_CAP_FOCUS)
        g_focused = engine;
    else
        letGo(engine);
    showMode(engine);
    IBUS_ENGINE_CLASS(zarnab_engine_parent_class)->focus_in(engine);
}

void focusOut(IBusEngine *engine)
{
    zarnabFinishWord(engine);
    typingOf(engine).forgetContext();
    letGo(engine);
    IBUS_ENGINE_CLASS(zarnab_engine_parent_class)->focus_out(engine);
}

// With the client's name: where no program's field has the focus, IBus
// gives it to a stand-in of its own ("fake"), and what is committed there
// reaches nobody. The window must hear that no field has the engine.
void focusInId(IBusEngine *engine, const gchar *, const gchar *client)
{
    if (client && std::strcmp(client, "fake") == 0)
        letGo(engine);
    else
        focusIn(engine);
}

void focusOutId(IBusEngine *engine, const gchar *)
{
    focusOut(engine);
}

bool tellsSurroundings(IBusEngine *engine)
{
    return engine->client_capabilities & IBUS_CAP_SURROUNDING_TEXT;
}

void reset(IBusEngine *engine)
{
    // Programs reset at a click in the field, a caret moved, text set, and
    // some (GTK) after each commit: where the program tells the text before
    // the caret, it says whether the words committed here are still there.
    zarnabFinishWord(engine);
    if (tellsSurroundings(engine)) {
        typingOf(engine).caretMayHaveMoved();
    } else {
        typingOf(engine).forgetContext();
        show(engine);
    }
    IBUS_ENGINE_CLASS(zarnab_engine_parent_class)->reset(engine);
}

// The text around the caret, which the program sends before each key.
void setSurroundingText(IBusEngine *engine, IBusText *text, guint cursor, guint anchor)
{
    const QString all = QString::fromUtf8(ibus_text_get_text(text));
    // The caret is counted in characters, not code units.
    qsizetype at = 0;
    for (guint n = 0; n < cursor && at < all.size(); ++n)
        at += all.at(at).isHighSurrogate() && at + 1 < all.size() ? 2 : 1;
    EngineTyping &typing = typingOf(engine);
    typing.textBeforeCaret(QStringView(all).first(at), anchor != cursor);
    if (typing.mode() == EngineTyping::Mode::Keys)
        show(engine);
    IBUS_ENGINE_CLASS(zarnab_engine_parent_class)->set_surrounding_text(engine, text, cursor, anchor);
}

void enable(IBusEngine *engine)
{
    // Asks the program to send the text around the caret.
    ibus_engine_get_surrounding_text(engine, nullptr, nullptr, nullptr);
    IBUS_ENGINE_CLASS(zarnab_engine_parent_class)->enable(engine);
}

void disable(IBusEngine *engine)
{
    zarnabFinishWord(engine);
    letGo(engine);
    IBUS_ENGINE_CLASS(zarnab_engine_parent_class)->disable(engine);
}

void constructed(GObject *object)
{
    G_OBJECT_CLASS(zarnab_engine_parent_class)->constructed(object);
    auto *self = reinterpret_cast<ZarnabEngine *>(object);
    const bool arabic = std::strcmp(ibus_engine_get_name(IBUS_ENGINE(object)), "zarnab-ar") == 0;
    const Language language = arabic ? Language::Arabic : Language::Persian;
    const TypingModeRow &row = TypingModes::row(arabic ? TypingMode::Arabic : TypingMode::Persian);
    // The dictionary loads off this thread; until then, letter by letter.
    g_service->use(language);
    self->typing = new EngineTyping(
        language, *g_service, []() -> Transliterator & { return g_words->transliterator(); },
        KeyLayout::compile(row.xkbLayout, row.xkbVariant));
}

void destroy(IBusObject *object)
{
    letGo(IBUS_ENGINE(object));
    auto *self = reinterpret_cast<ZarnabEngine *>(object);
    delete self->typing;
    self->typing = nullptr;
    IBUS_OBJECT_CLASS(zarnab_engine_parent_class)->destroy(object);
}

} // namespace

static void zarnab_engine_class_init(ZarnabEngineClass *klass)
{
    G_OBJECT_CLASS(klass)->constructed = constructed;
    IBUS_OBJECT_CLASS(klass)->destroy = destroy;
    IBusEngineClass *engine = IBUS_ENGINE_CLASS(klass);
    engine->process_key_event = processKey;
    engine->focus_in = focusIn;
    engine->focus_out = focusOut;
    engine->focus_in_id = focusInId;
    engine->focus_out_id = focusOutId;
    engine->reset = reset;
    engine->candidate_clicked = candidateClicked;
    engine->set_surrounding_text = setSurroundingText;
    engine->enable = enable;
    engine->disable = disable;
}

static void zarnab_engine_init(ZarnabEngine *self)
{
    self->typing = nullptr;
}

void zarnabUseWords(DictionaryService *service, LearnedWords *words)
{
    g_service = service;
    g_words = words;
}

IBusEngine *zarnabCreateEngine(IBusFactory *, const gchar *name, gpointer connection)
{
    static guint serial = 0;
    const std::string path = "/org/freedesktop/IBus/Engine/Zarnab/" + std::to_string(++serial);
    // The client's name comes with each focus only to an engine made so.
    return IBUS_ENGINE(g_object_new(ZARNAB_TYPE_ENGINE, "engine-name", name, "object-path", path.c_str(),
                                    "connection", connection, "has-focus-id", TRUE, nullptr));
}

IBusEngine *zarnabFocusedEngine()
{
    return g_focused;
}

void zarnabFinishWord(IBusEngine *engine)
{
    EngineTyping *typing = reinterpret_cast<ZarnabEngine *>(engine)->typing;
    if (!typing)
        return;
    commit(engine, typing->finish());
    show(engine);
}
