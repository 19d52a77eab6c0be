#include "SizeChoice.h"

#include "CompositionArea.h"
#include "Settings.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

struct SizeState {
    QWidget *window;
    Settings *settings;
    int current; // the size this run has
    int chosen;  // the size the next start will have
};

QString sizeLabel(int percent)
{
    // In the language's own digits, as the plural texts give their numbers.
    return QCoreApplication::translate("SizeChoice", "%1 %").arg(QLocale().toString(percent));
}

void choose(const std::shared_ptr<SizeState> &state, int percent)
{
    if (percent == state->chosen)
        return;
    state->chosen = percent;
    state->settings->setWindowSize(percent);
    state->settings->sync();
    if (percent == state->current)
        return;
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("SizeChoice", "Size"),
                    QCoreApplication::translate("SizeChoice",
                                                "Zarnab will open at %1 the next time it starts.")
                        .arg(sizeLabel(percent)),
                    QMessageBox::Ok, state->window);
    box.setObjectName(QStringLiteral("sizeMessage"));
    box.exec();
}

// The next size up or down from the chosen one.
int step(int from, int direction)
{
    const int *begin = std::begin(Settings::kSizes);
    const int *end = std::end(Settings::kSizes);
    const int *at = std::find(begin, end, from);
    if (at == end)
        at = std::find(begin, end, 100);
    const int *to = at + direction;
    return (to < begin || to >= end) ? *at : *to;
}

} // namespace

void installSizeChoice(QWidget *window, CompositionArea *field, Settings *settings, int current)
{
    auto state = std::make_shared<SizeState>(SizeState{window, settings, current,
                                                       settings->windowSize().value_or(current)});

    QObject::connect(field, &CompositionArea::contextMenuAboutToShow, window, [state](QMenu *menu) {
        QMenu *sizes = menu->addMenu(QCoreApplication::translate("SizeChoice", "Size"));
        sizes->setObjectName(QStringLiteral("sizeMenu"));
        auto *group = new QActionGroup(sizes);
        for (int percent : Settings::kSizes) {
            QAction *a = sizes->addAction(sizeLabel(percent));
            a->setObjectName(QStringLiteral("size%1").arg(percent));
            a->setCheckable(true);
            a->setChecked(percent == state->chosen);
            group->addAction(a);
            QObject::connect(a, &QAction::triggered, state->window, [state, percent] { choose(state, percent); });
        }
    });

    const struct {
        const char *keys;
        int direction;
    } shortcuts[] = {{"Ctrl+Alt+=", 1}, {"Ctrl+Alt++", 1}, {"Ctrl+Alt+-", -1}, {"Ctrl+Alt+0", 0}};
    for (const auto &s : shortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1StringView(s.keys)), window);
        const int direction = s.direction;
        QObject::connect(shortcut, &QShortcut::activated, window, [state, direction] {
            choose(state, direction == 0 ? 100 : step(state->chosen, direction));
        });
    }
}
