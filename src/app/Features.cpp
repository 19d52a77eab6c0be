#include "Features.h"

#include "CompletionStrip.h"
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "DwellChoice.h"
#include "FieldMenu.h"
#include "FieldTools.h"
#include "FieldZoom.h"
#include "FixPreview.h"
#include "InvisibleOverlay.h"
#include "KeyMap.h"
#include "KeyboardPanel.h"
#include "LatinSpelling.h"
#include "LayoutFixCommand.h"
#include "ListenTool.h"
#include "Menus.h"
#include "OtherTyping.h"
#include "PhysicalTyping.h"
#include "RememberTools.h"
#include "Scanner.h"
#include "Settings.h"
#include "SizeChoice.h"
#include "SpellingTools.h"
#include "TypingMode.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// The field's own tools: zoom, the markers of invisible characters, Copy as.
void buildFieldTools(const Features &f)
{
    Settings *settings = f.settings;
    const FieldTools tools = installFieldTools(f.field);
    if (const int level = zoomLevelOf(settings->zoom()); level >= 0)
        tools.zoom->setLevel(level);
    QObject::connect(tools.zoom, &FieldZoom::levelChanged, f.field, [settings](int level) {
        settings->setZoom(zoomPercent(level));
        settings->sync();
    });
    tools.overlay->setShown(settings->showInvisible());
    QObject::connect(tools.overlay, &InvisibleOverlay::shownChanged, f.field, [settings](bool shown) {
        settings->setShowInvisible(shown);
        settings->sync();
    });
    FieldMenu *menu = tools.menu;
    f.menus->add(Menus::CopyAs, menu, [menu](QMenu *m) { menu->addCopyAs(m); });
    f.menus->add(Menus::View, menu, [menu](QMenu *m) { menu->addInvisibleToggle(m); });
}

// Spell check, completion, Fix Persian text and Fix keyboard layout: all
// served by the window's dictionaries, which load on first use.
void buildSpelling(const Features &f)
{
    CompositionArea *field = f.field;
    DictionaryService *service = f.dictionaries;
    auto *spelling = new SpellingTools(field, service, f.settings);
    f.menus->add(Menus::Spelling, spelling, [spelling](QMenu *m) { spelling->addSuggestions(m); });

    auto *completion = new CompletionStrip(field, service, f.settings);
    f.menus->add(Menus::Typing, spelling, [spelling, completion](QMenu *m) {
        spelling->addSwitch(m);
        QAction *toggle = m->addAction(CompletionStrip::tr("Show word completions"));
        toggle->setObjectName(QStringLiteral("showCompletions"));
        toggle->setCheckable(true);
        toggle->setChecked(completion->isEnabled());
        QObject::connect(toggle, &QAction::toggled, completion, &CompletionStrip::setEnabled);
    });

    f.menus->add(Menus::Fixes, service, [field, service](QMenu *m) {
        QAction *fix = m->addAction(FixPreview::tr("Fix Persian text..."));
        fix->setObjectName(QStringLiteral("fixPersianText"));
        // Opened once the menu is gone; it works without the dictionary,
        // more carefully.
        QObject::connect(fix, &QAction::triggered, service, [field, service] {
            QMetaObject::invokeMethod(
                service,
                [field, service] {
                    FixPreview preview(field, service->checker(Language::Persian).get());
                    preview.exec();
                },
                Qt::QueuedConnection);
        });
    });
    auto *layoutFix = new LayoutFixCommand(field, service);
    f.menus->add(Menus::Fixes, layoutFix, [layoutFix](QMenu *m) { layoutFix->addEntry(m); });
}

// The physical keyboard's modes, the from-Latin spelling they may start, and
// the key map; the mode chosen is kept for the next start.
void buildTyping(const Features &f)
{
    // Made first: the field's key filters run last made, first called, and
    // a key goes through the physical layout before the Latin spelling.
    auto *latin = new LatinSpelling(f.field, f.dictionaries);
    auto *typing = new PhysicalTyping(f.field, f.keyboard);
    QObject::connect(typing, &PhysicalTyping::modeChanged, latin, [latin](TypingMode mode) {
        latin->setLanguage(mode == TypingMode::PersianFromLatin ? std::optional(Language::Persian)
                           : mode == TypingMode::ArabicFromLatin ? std::optional(Language::Arabic)
                                                                 : std::nullopt);
    });
    if (const std::optional<QString> name = f.settings->writingMode()) {
        for (const TypingModeRow &row : TypingModes::rows())
            if (*name == QLatin1StringView(row.name))
                typing->setMode(row.mode);
    }
    Settings *settings = f.settings;
    QObject::connect(typing, &PhysicalTyping::modeChanged, typing, [settings](TypingMode mode) {
        settings->setWritingMode(QString::fromLatin1(TypingModes::row(mode).name));
        settings->sync();
    });
    auto *keyMap = new KeyMap(f.keyboard, typing, f.settings);
    f.menus->add(Menus::Typing, typing, [typing, keyMap](QMenu *m) {
        typing->addMenuEntries(m);
        keyMap->addMenuEntry(m);
    });
}

} // namespace

BuiltFeatures buildFeatures(const Features &f, int currentSize)
{
    BuiltFeatures built;
    buildFieldTools(f);
    buildTyping(f);
    buildSpelling(f);

    built.remember = new RememberTools(f.field, f.window);
    f.menus->add(Menus::Texts, built.remember, [remember = built.remember](QMenu *m) { remember->addEntries(m); });

    auto *listen = new ListenTool(f.field, f.window);
    f.menus->add(Menus::Listening, listen, [listen](QMenu *m) { listen->addEntry(m); });

    built.others = new OtherTyping(f.window, f.field, f.keyboard, f.settings, OtherTyping::platformSender());
    f.menus->add(Menus::Others, built.others, [others = built.others](QMenu *m) { others->addMenuEntries(m); });

    built.scanner = new Scanner(f.window, f.field, f.keyboard, f.settings);
    f.menus->add(Menus::View, built.scanner, [scanner = built.scanner](QMenu *m) { scanner->addMenuEntries(m); });
    built.scanner->setTakenFromOthers(built.others->isOn());
    QObject::connect(built.others, &OtherTyping::toggled, built.scanner, &Scanner::setTakenFromOthers);

    auto *size = new SizeChoice(f.window, f.settings, currentSize);
    f.menus->add(Menus::View, size, [size](QMenu *m) { size->addEntries(m); });

    built.dwell = new DwellChoice(f.window, f.settings);
    f.menus->add(Menus::View, built.dwell, [dwell = built.dwell](QMenu *m) { dwell->addEntries(m); });
    return built;
}
