#include "Menus.h"

#include "CompositionArea.h"
#include "StripButton.h"
#include "StripHost.h"

#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>

Menus::Menus(CompositionArea *field, StripHost *strip, QWidget *window)
    : QObject(window), m_field(field), m_window(window)
{
    setObjectName(QStringLiteral("menus"));
    connect(field, &CompositionArea::contextMenuAboutToShow, this,
            [this](QMenu *menu) { fill(menu, Section(0), Section(kFirstWindowSection - 1)); });

    // Drawn, not written: the same three bars in every language.
    m_button = new StripButton(QStringLiteral("\u2630"));
    m_button->setObjectName(QStringLiteral("windowMenuButton"));
    const QKeySequence keys(Qt::Key_F10);
    m_button->setAccessibleName(tr("Menu"));
    m_button->setAccessibleDescription(tr("Texts and files, typing, other programs, view"));
    m_button->setToolTip(tr("Menu (%1)").arg(keys.toString(QKeySequence::NativeText)));
    // The field keeps the focus; F10 is the button's key.
    strip->addButton(m_button);
    connect(m_button, &QAbstractButton::clicked, this, &Menus::openWindowMenu);
    auto *shortcut = new QShortcut(keys, window);
    connect(shortcut, &QShortcut::activated, this, &Menus::openWindowMenu);
}

Menus::~Menus() = default;

void Menus::add(Section section, QObject *owner, Filler fill)
{
    m_entries[section].push_back({owner, std::move(fill)});
}

void Menus::fill(QMenu *menu, Section first, Section last)
{
    // The menu follows the language of its words, not the field's direction:
    // English words laid out right to left read backwards.
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    // Tool tips say why an entry is greyed.
    menu->setToolTipsVisible(true);
    for (int s = first; s <= last; ++s) {
        const auto found = m_entries.find(Section(s));
        if (found == m_entries.end())
            continue;
        // Separators at the ends or side by side are not drawn.
        menu->addSeparator();
        for (const Entry &entry : found->second) {
            if (entry.owner)
                entry.fill(menu);
        }
    }
}

QMenu *Menus::textMenu()
{
    QMenu *menu = m_field->createStandardContextMenu();
    Q_EMIT m_field->contextMenuAboutToShow(menu);
    return menu;
}

QMenu *Menus::windowMenu()
{
    auto *menu = new QMenu(m_window);
    menu->setObjectName(QStringLiteral("windowMenu"));
    menu->setAccessibleName(tr("Menu"));
    fill(menu, kFirstWindowSection, Section(kSections - 1));
    return menu;
}

void Menus::openWindowMenu()
{
    if (m_shown)
        return;
    // Made afresh each time: its entries show the state of the moment.
    m_shown = windowMenu();
    connect(m_shown, &QMenu::aboutToHide, m_shown, &QObject::deleteLater);
    connect(m_shown, &QObject::destroyed, this, [this] { m_shown = nullptr; });
    m_shown->popup(m_button->mapToGlobal(QPoint(0, m_button->height())));
}
