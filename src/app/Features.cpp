#include "Features.h"

#include "AboutButton.h"
#include "BottomBar.h"
#include "CompletionStrip.h"
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "DwellChoice.h"
#include "FieldMenu.h"
#include "FieldTools.h"
#include "FixPreview.h"
#include "FlatButton.h"
#include "KeyMap.h"
#include "KeyboardPanel.h"
#include "LatinSpelling.h"
#include "LayoutFixCommand.h"
#include "ListenTool.h"
#include "Menus.h"
#include "NoticeBar.h"
#include "OtherTyping.h"
#include "PhysicalTyping.h"
#include "RememberTools.h"
#include "Scanner.h"
#include "SetAsideNotes.h"
#include "SettingToggle.h"
#include "SizeChoice.h"
#include "SpellingTools.h"
#include "TranslationColumn.h"
#include "TypingMode.h"
#include "WriteNotes.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

#include <cstdio>

namespace {

// A feature serving the whole window goes with the others, before the
// field and what it uses.
template <typename T>
T *owned(const Features &f, T *feature)
{
    feature->setParent(f.owner);
    return feature;
}

// The field's own tools: zoom, the markers of invisible characters, Copy as.
void buildFieldTools(const Features &f)
{
    FieldMenu *menu = installFieldTools(f.field, f.settings).menu;
    f.menus->add(Menus::CopyAs, menu, [menu](QMenu *m) { menu->addCopyAs(m); });
    f.menus->add(Menus::View, menu, [menu](QMenu *m) { menu->addInvisibleToggle(m); });
}

// Spell check, completion, Fix Persian text and Fix keyboard layout: all
// served by the window's dictionaries, which load on first use.
void buildSpelling(const Features &f)
{
    CompositionArea *field = f.field;
    DictionaryService *service = f.dictionaries;
    Settings *settings = f.settings;
    auto *spelling = new SpellingTools(field, service, settings);
    f.menus->add(Menus::Spelling, spelling, [spelling](QMenu *m) { spelling->addSuggestions(m); });

    auto *completion = new CompletionStrip(field, f.strip, service, settings);
    f.menus->add(Menus::Typing, spelling, [spelling, completion, settings](QMenu *m) {
        spelling->addSwitch(m);
        addSettingToggle(m, settings,
                         {Settings::Flag::Completion, "showCompletions", CompletionStrip::tr("Show word completions")},
                         completion, [completion](bool on) { completion->setEnabled(on); });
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
// the key map; the mode chosen is kept for the next start. The field's key
// pipeline asks the physical layout before the Latin spelling.
void buildTyping(const Features &f)
{
    auto *latin = new LatinSpelling(f.field, f.strip, f.dictionaries);
    auto *typing = new PhysicalTyping(f.field, f.strip, f.keyboard);
    QObject::connect(typing, &PhysicalTyping::modeChanged, latin, [latin](TypingMode mode) {
        latin->setLanguage(mode == TypingMode::PersianFromLatin ? std::optional(Language::Persian)
                           : mode == TypingMode::ArabicFromLatin ? std::optional(Language::Arabic)
                                                                 : std::nullopt);
    });
    typing->keepModeIn(f.settings);
    auto *keyMap = new KeyMap(f.keyboard, typing, f.settings);
    f.menus->add(Menus::Typing, typing, [typing, keyMap](QMenu *m) {
        typing->addMenuEntries(m);
        keyMap->addMenuEntry(m);
    });
}

// The window's own: texts kept and recovered, listening, typing into
// others, scanning, click by resting and the size.
void buildWindowTools(const Features &f, int currentSize, BuiltFeatures &built)
{
    built.remember = owned(f, new RememberTools(f.field, f.window));
    f.menus->add(Menus::Texts, built.remember, [remember = built.remember](QMenu *m) { remember->addEntries(m); });

    auto *listen = owned(f, new ListenTool(f.field, f.window));
    f.menus->add(Menus::Listening, listen, [listen](QMenu *m) { listen->addEntry(m); });

    built.others = owned(f, new OtherTyping(f.window, f.field, f.strip, f.keyboard, f.settings,
                                            OtherTyping::platformSender()));
    f.menus->add(Menus::Others, built.others, [others = built.others](QMenu *m) { others->addMenuEntries(m); });

    built.scanner = owned(f, new Scanner(f.window, f.field, f.strip, f.keyboard, f.settings));
    f.menus->add(Menus::View, built.scanner, [scanner = built.scanner](QMenu *m) { scanner->addMenuEntries(m); });
    built.scanner->setTakenFromOthers(built.others->isOn());
    QObject::connect(built.others, &OtherTyping::toggled, built.scanner, &Scanner::setTakenFromOthers);

    auto *size = owned(f, new SizeChoice(f.window, f.settings, currentSize));
    f.menus->add(Menus::View, size, [size](QMenu *m) { size->addEntries(m); });

    built.dwell = owned(f, new DwellChoice(f.window, f.settings));
    f.menus->add(Menus::View, built.dwell, [dwell = built.dwell](QMenu *m) { dwell->addEntries(m); });
}

// The bar above the field, for what the user must know once: a text given
// back, a file set aside or not saved, keys lent to another program.
void buildNotices(const Features &f, const BuiltFeatures &built)
{
    NoticeBar *bar = f.notices;
    QObject::connect(built.remember, &RememberTools::textsRecovered, bar, [bar] {
        bar->tell(QCoreApplication::translate("TfrmMain",
                                              "Zarnab did not end normally last time. Your text was kept: it "
                                              "is first in Recent texts, in the menu (%1).")
                      .arg(QKeySequence(Qt::Key_F10).toString(QKeySequence::NativeText)));
    });
    QObject::connect(built.remember, &RememberTools::told, bar, &NoticeBar::tell);
    SetAsideNotes &asides = SetAsideNotes::instance();
    for (const SetAsideNotes::Note &note : asides.notes())
        bar->tell(SetAsideNotes::message(note));
    QObject::connect(&asides, &SetAsideNotes::noted, bar,
                     [bar](const SetAsideNotes::Note &note) { bar->tell(SetAsideNotes::message(note)); });
    // A file that could not be saved, once until it is saved again.
    WriteNotes &writes = WriteNotes::instance();
    for (const WriteNotes::Note &note : writes.failing())
        bar->tell(WriteNotes::message(note));
    QObject::connect(&writes, &WriteNotes::noted, bar,
                     [bar](const WriteNotes::Note &note) { bar->tell(WriteNotes::message(note)); });
    QObject::connect(built.others->sender(), &TextSender::notice, bar, &NoticeBar::tell);
    // After the first paint: reading drafts never holds up the start.
    QTimer::singleShot(0, built.remember, &RememberTools::recoverDrafts);
}

// The translation column at the left and the web buttons under the keyboard,
// with the About button among them.
void buildRegions(const Features &f)
{
    buildTranslationColumn(f.regions.left, *f.field);
    buildBottomBar(f.regions.bottom, *f.field, [about = f.showAbout](QWidget *bar) {
        FlatButton *button = createAboutButton(bar);
        QObject::connect(button, &FlatButton::clicked, bar, about);
        return button;
    });
}

// What the command line asked for this run, on top of what is kept.
void applyRunChoices(const RunChoices &run, const BuiltFeatures &built)
{
    if (run.typeIntoOthers && !built.others->setOn(true, false)) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("main", "Cannot type into other windows: %1")
                                    .arg(built.others->unavailableReason())));
    }
    if (run.scan)
        built.scanner->setMode(*run.scan);
    if (run.dwell)
        built.dwell->startForThisRun(run.dwellDelay);
}

} // namespace

BuiltFeatures buildFeatures(const Features &f, int currentSize, const RunChoices &run)
{
    BuiltFeatures built;
    buildFieldTools(f);
    buildTyping(f);
    buildSpelling(f);
    buildWindowTools(f, currentSize, built);
    buildNotices(f, built);
    buildRegions(f);
    applyRunChoices(run, built);
    return built;
}
