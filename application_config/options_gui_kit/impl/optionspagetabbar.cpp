/*
 * Keeps a column of clickable page tabs in which the selected and the shown state live as flags on
 * the tabs, so the bar finds them by asking its children each time. A click first asks for
 * permission through a signal, then moves the selection and reports the page's name; selecting
 * from code skips the question. The selected name is written to QSettings on destruction and read
 * back after construction. The scroll area around the bar forwards calls to it and scrolls to the
 * shown tab when that changes or the area is shown or resized.
 */
#include "options_gui_kit/impl/optionspagetabbar.h"

#include "options_gui_kit/impl/optionspagetab.h"
#include "options_gui_kit/optionspage.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_top/src/carousel/carouselwidget.h"

#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace options_widget_impl {

const QString OptionsPageTabBar::CurrentOptionsPageKey = QStringLiteral("OptionsPageListWidget/CurrentOptionsPage");

OptionsPageTabBar::OptionsPageTabBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("optionsPageTabBar"));
    relayout();
    // Runs once control is back in the event loop, so tabs added right after construction can
    // already be found by name. With this as context object, the call is dropped if the bar dies
    // first.
    QTimer::singleShot(0, this, &OptionsPageTabBar::recallCurrentOptionsPage);
}

OptionsPageTabBar::~OptionsPageTabBar()
{
    // The tabs are child widgets, deleted only by the base destructor after this body, so the
    // selection can still be read here.
    memorizeCurrentOptionsPage();
}

void OptionsPageTabBar::addTab(OptionsPage* page)
{
    // Being a direct child is what registers the tab: tabs() searches the children and no separate
    // list is kept.
    auto* tab = new OptionsPageTab(page, this);
    connect(tab, &OptionsPageTab::clicked, this, &OptionsPageTabBar::onTabClicked);
    relayout();
}

QList<OptionsPageTab*> OptionsPageTabBar::tabs() const
{
    return findChildren<OptionsPageTab*>(QString(), Qt::FindDirectChildrenOnly);
}

void OptionsPageTabBar::setCurrentTab(const QString& optionsPageName)
{
    // Comparing before and after keeps a repeated choice of the same page silent. An unknown name
    // clears the selection, because findTab() then yields null.
    OptionsPageTab* before = currentOptionsPageTab();
    setOptionsTabSelected(findTab(optionsPageName));
    if (currentOptionsPageTab() != before)
        emit currentTabChanged(optionsPageName);
}

OptionsPage* OptionsPageTabBar::currentOptionsPage() const
{
    OptionsPageTab* tab = currentOptionsPageTab();
    return tab != nullptr ? tab->page() : nullptr;
}

OptionsPageTab* OptionsPageTabBar::currentOptionsPageTab() const
{
    const QList<OptionsPageTab*> all = tabs();
    const auto found = std::find_if(all.cbegin(), all.cend(), [](OptionsPageTab* tab) { return tab->isSelected(); });
    return found != all.cend() ? *found : nullptr;
}

OptionsPageTab* OptionsPageTabBar::findTab(const QString& optionsPageName) const
{
    const QList<OptionsPageTab*> all = tabs();
    const auto found = std::find_if(all.cbegin(), all.cend(), [&](OptionsPageTab* tab) { return tab->page()->name() == optionsPageName; });
    return found != all.cend() ? *found : nullptr;
}

void OptionsPageTabBar::setOptionsTabSelected(OptionsPageTab* selectedTab)
{
    // Selecting one tab unselects the others in the same pass; null matches no tab and leaves none
    // selected.
    for (OptionsPageTab* tab : tabs())
        tab->setSelected(tab == selectedTab);
}

void OptionsPageTabBar::setCurrentTabHighlightEnabled(bool enabled)
{
    for (OptionsPageTab* tab : tabs())
        tab->setSelectedHighlightEnabled(enabled);
}

void OptionsPageTabBar::setShownOptionsPage(const OptionsPage* page)
{
    for (OptionsPageTab* tab : tabs())
        tab->setShown(page != nullptr && tab->page() == page);
}

OptionsPageTab* OptionsPageTabBar::shownTab() const
{
    const QList<OptionsPageTab*> all = tabs();
    const auto found = std::find_if(all.cbegin(), all.cend(), [](OptionsPageTab* tab) { return tab->isShown(); });
    return found != all.cend() ? *found : nullptr;
}

void OptionsPageTabBar::relayout()
{
    // A widget holds one layout at a time, so the old one must go before the new one is installed.
    // Deleting it leaves the tabs alive, and they are gathered again from children(), which also
    // lists objects that are not widgets.
    delete layout();
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isWindow())
            column->addWidget(widget);
    }
}

void OptionsPageTabBar::onTabClicked(OptionsPageTab* clickedTab)
{
    // The receiver writes its answer through this pointer and it is read right after the emit, so
    // the slot must run directly; a queued connection would answer too late.
    bool allow = false;
    emit changeCurrentTabPermissionRequested(&allow);
    if (!allow)
        return;
    setOptionsTabSelected(clickedTab);
    // Also for the tab already selected: in the carousel that slides to its page.
    if (OptionsPage* page = currentOptionsPage())
        emit currentTabChanged(page->name());
}

void OptionsPageTabBar::recallCurrentOptionsPage()
{
    // Inside a carousel, selecting a tab makes the options widget slide to the page, so recalling
    // there would skip the tab list.
    for (QWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<CarouselWidget*>(ancestor) != nullptr)
            return;
    }
    const QString name = QSettings().value(CurrentOptionsPageKey).toString();
    // A tab selected before this deferred call wins over the stored name.
    if (name.isEmpty() || currentOptionsPageTab() != nullptr)
        return;
    setCurrentTab(name);
}

void OptionsPageTabBar::memorizeCurrentOptionsPage()
{
    // Without a selected tab the name stored earlier stays as it is.
    if (OptionsPage* page = currentOptionsPage())
        QSettings().setValue(CurrentOptionsPageKey, page->name());
}

void OptionsPageTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), MPalette::instance(this)->bg(1));
}

// The base class is built before the members, so widget() already returns the bar just handed over
// and the static cast cannot meet another type.
OptionsPageTabBarScrollArea::OptionsPageTabBarScrollArea(QWidget* parent)
    : MScrollArea(new OptionsPageTabBar(nullptr), parent)
    , m_tabBar(static_cast<OptionsPageTabBar*>(widget()))
{
    setObjectName(QStringLiteral("optionsPageTabList"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void OptionsPageTabBarScrollArea::addTab(OptionsPage* page)
{
    m_tabBar->addTab(page);
    // With the horizontal scroll bar off, a tab wider than the area would be cut, so the minimum
    // width follows the tabs.
    setMinimumWidth(m_tabBar->minimumSizeHint().width());
}

void OptionsPageTabBarScrollArea::setCurrentOptionsPage(const QString& optionsPageName)
{
    m_tabBar->setCurrentTab(optionsPageName);
}

void OptionsPageTabBarScrollArea::setShownOptionsPage(const OptionsPage* page)
{
    m_tabBar->setShownOptionsPage(page);
    revealShownTab();
}

void OptionsPageTabBarScrollArea::revealShownTab()
{
    OptionsPageTab* tab = m_tabBar->shownTab();
    // A hidden area has no useful viewport yet; showEvent() repeats the call.
    if (tab == nullptr || !isVisible())
        return;
    // The tabs take their places only once the bar is laid out.
    m_tabBar->layout()->activate();
    ensureWidgetVisible(tab, 0, 0);
}

void OptionsPageTabBarScrollArea::showEvent(QShowEvent* event)
{
    MScrollArea::showEvent(event);
    revealShownTab();
}

void OptionsPageTabBarScrollArea::resizeEvent(QResizeEvent* event)
{
    // The base class goes first so that scrolling works with the new viewport size.
    MScrollArea::resizeEvent(event);
    revealShownTab();
}

} // namespace options_widget_impl
