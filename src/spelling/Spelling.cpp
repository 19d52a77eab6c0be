/*
 * Builds the spelling helpers around one text field and hooks their entries into its context menu
 * through contextMenuAboutToShow. The dictionary service is made first because each helper takes
 * it as an argument, so they all share one. Slots run in the order they were connected, which puts
 * the completion switch above the Persian entry and that above the layout one.
 */
#include "Spelling.h"

#include "CompletionStrip.h"
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "FixPreview.h"
#include "LatinSpelling.h"
#include "LayoutFixCommand.h"
#include "SpellingTools.h"

#include <QMenu>

LatinSpelling *installSpelling(CompositionArea *field)
{
    auto *service = new DictionaryService(field);
    new SpellingTools(field, service);
    auto *strip = new CompletionStrip(field, service);
    QObject::connect(field, &CompositionArea::contextMenuAboutToShow, strip, [strip](QMenu *menu) {
        QAction *toggle = menu->addAction(CompletionStrip::tr("Show word completions"));
        toggle->setCheckable(true);
        toggle->setChecked(strip->isEnabled());
        // Connected after setChecked(), so showing the present state in the menu does not itself
        // call setEnabled().
        QObject::connect(toggle, &QAction::toggled, strip, &CompletionStrip::setEnabled);
    });
    QObject::connect(field, &CompositionArea::contextMenuAboutToShow, service, [field, service](QMenu *menu) {
        QAction *fix = menu->addAction(FixPreview::tr("Fix Persian text..."));
        // Opened once the menu is gone; it works without the dictionary,
        // more carefully.
        QObject::connect(fix, &QAction::triggered, service, [field, service] {
            // exec() runs its own event loop, so it waits for the queued call instead of starting
            // inside the menu's signal.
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
    QObject::connect(field, &CompositionArea::contextMenuAboutToShow, layoutFix, &LayoutFixCommand::addEntry);
    return new LatinSpelling(field, service);
}
