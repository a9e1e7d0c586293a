/*
 * Fills a pop-up with sections of rows and ties the menu's lifetime to its actions. Content goes
 * into the newest section, which is made on demand, and each action row is connected so that a
 * click hides the menu and the trigger deletes it. A menu can also stand as a row in another menu
 * through its menuAction, whose trigger opens it in place of the parent.
 */
#include "qtaux_widgets_middle/mmenu/mmenu.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_middle/mmenu/actionwidget.h"
#include "qtaux_widgets_middle/mmenu/impl/mmenuimpl.h"

#include <QDebug>
#include <QVBoxLayout>

using mmenu_impl::MMenuSection;

namespace {

constexpr int SectionSpacingInDip = 6;

} // namespace

MMenu::MMenu(QWidget* parent)
    : MMenu(QString(), parent)
{ }

MMenu::MMenu(const QString& title, QWidget* parent)
    : PopupBox(parent)
    , m_menuAction(new MAction(title, this))
{
    setResizeToContents(true);
    connect(m_menuAction, &QAction::triggered, this, &MMenu::onMenuActionTriggered);
}

MMenu::~MMenu() = default;

void MMenu::addTitle(const QString& text)
{
    currentSection()->addWidget(new mmenu_impl::MMenuTitleWidget(text, this));
}

void MMenu::addText(const QString& text)
{
    currentSection()->addWidget(new mmenu_impl::MMenuTextWidget(text, this));
}

MAction* MMenu::addAction(const QString& text)
{
    auto* action = new MAction(text, this);
    addAction(action);
    return action;
}

void MMenu::addAction(QAction* action)
{
    // Also registers the action with the widget, so that actions() lists it; the actions of a
    // horizontal bar are not registered.
    QWidget::addAction(action);
    auto* row = new ActionWidget(action, this);
    currentSection()->addWidget(row);
    connectActionWidget(row);
}

void MMenu::addActions(const QList<QAction*>& actions, Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        for (QAction* action : actions)
            addAction(action);
        return;
    }
    auto* bar = new mmenu_impl::MMenuActionBar(actions, this);
    currentSection()->addWidget(bar);
    // The bar makes its own rows, so they are connected here to hide and delete the menu as single
    // rows do.
    for (ActionWidget* row : bar->rows())
        connectActionWidget(row);
}

void MMenu::beginSection()
{
    createSection();
}

void MMenu::clear()
{
    // Direct children only: a section takes its rows with it, and a recursive list would hold rows
    // already deleted. The menu action is no widget and survives.
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
}

MMenuSection* MMenu::currentSection()
{
    const QList<MMenuSection*> sections = findChildren<MMenuSection*>(QString(), Qt::FindDirectChildrenOnly);
    // Children are listed in the order they were added, so the last section is the newest.
    return sections.isEmpty() ? createSection() : sections.last();
}

MMenuSection* MMenu::createSection()
{
    auto* section = new MMenuSection(this);
    // The sections stand top to bottom in the order they were made.
    delete layout();
    auto* sections = new QVBoxLayout(this);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(DpiInfo(this).dipToLogicalX(SectionSpacingInDip));
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The new section is already a child by now, so this loop adds it too, after the older ones.
    for (QWidget* child : children)
        sections->addWidget(child);
    return section;
}

void MMenu::connectActionWidget(ActionWidget* row)
{
    // Hidden before the action runs, deleted once it has run, whoever triggered it.
    connect(row, &ActionWidget::beforeActionTrigger, this, &QWidget::hide);
    // Tied to the action rather than the row, so a trigger from code counts too. Deletion waits
    // for the event loop, which lets the remaining slots of the trigger finish first.
    connect(row->action(), &QAction::triggered, this, &QObject::deleteLater);
}

void MMenu::onMenuActionTriggered()
{
    auto* parentMenu = qobject_cast<MMenu*>(parentWidget());
    // Without a parent menu there is nothing to replace, and the menu opens by itself.
    if (parentMenu == nullptr) {
        popup();
        return;
    }
    // Only scheduled, so the parent chain is still intact for the search below.
    parentMenu->deleteLater();
    for (QWidget* ancestor = parentMenu->parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(ancestor)) {
            // The overlay's parent is the widget the parent menu was opened over, so this menu
            // appears in the same place.
            popupIn(overlay->parentWidget());
            return;
        }
    }
    qCritical() << "OverlayWidget not found in parent chain";
    popup();
}
