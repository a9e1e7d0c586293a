/*
 * Stacks four pages in one place, shows the one at the current index and can put a row of tab
 * buttons above them. Page changes from a tab, a caller, the view context or the stored preference
 * all go through InfoPaneImpl::setCurrentIndex, which moves the tab bar, switches visibility and
 * stores the index for the profile. Pane and tab bar notify each other, and the equality test in
 * each setter ends that circle. Pages are found by position, so they must be appended in the order
 * of the Page enum.
 */
#include "info_pane/src/impl/infopaneimpl.h"

#include "info_pane/src/impl/geolocationmapviewmodelimpl.h"
#include "info_pane/src/impl/visitormonitoringadjuster.h"
#include "info_pane/src/impl/visitorspageadapter.h"

#include "application_config_core/profile.h"
#include "event_list_view/eventlistview.h"
#include "geo_location_map_view/geolocationmapview.h"
#include "operator_list_view/operatorlistview.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_commons/msg.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>

namespace info_pane_impl {

namespace {

const QString UiPrefsSubGroup = QStringLiteral("InfoPane");
const QString CurrentIndexKey = QStringLiteral("CurrentIndex");
constexpr int TabBarSideMarginDip = 10;

void drawTopHairline(QWidget* widget)
{
    QPainter painter(widget);
    PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(widget)->hairline, Qt::TopEdge, &painter);
}

} // namespace

InfoPaneTabBar::InfoPaneTabBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("infoPaneTabBar"));
    auto* layout = new QHBoxLayout(this);
    const DpiInfo dpiInfo(this);
    layout->setContentsMargins(dpiInfo.dipToLogicalX(TabBarSideMarginDip), 0, dpiInfo.dipToLogicalX(TabBarSideMarginDip), 0);
    for (const QString& text : { Msg::team(), Msg::visitors(), Msg::location(), Msg::events() }) {
        auto* button = new MButton(text, this);
        // The size is read before the append, which gives the names tabButton0 to tabButton3.
        button->setObjectName(QStringLiteral("tabButton%1").arg(m_buttons.size()));
        button->setCheckable(true);
        button->setClickOnPress(true);
        button->setStyle(MButtonStyleLight::global());
        connect(button, &QAbstractButton::clicked, this, [this, button] { onButtonClicked(button); });
        layout->addWidget(button);
        m_buttons.append(button);
    }
    layout->addStretch(1);
    adjust();
}

// The index is not checked here: -1, which a pane without a current page hands over, leaves all
// four buttons unchecked.
void InfoPaneTabBar::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    // Stored before the signal goes out, so that a listener setting the same index again returns
    // at once.
    m_currentIndex = index;
    adjust();
    Q_EMIT currentIndexChanged(index);
}

void InfoPaneTabBar::adjust()
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == m_currentIndex);
}

void InfoPaneTabBar::onButtonClicked(MButton* button)
{
    const int index = int(m_buttons.indexOf(button));
    if (index != m_currentIndex) {
        m_currentIndex = index;
        adjust();
        Q_EMIT currentIndexChanged(index);
    }
    // A click on the current tab would have unchecked its button.
    adjust();
}

// The bar covers the pane's top edge, so it draws the line there itself.
void InfoPaneTabBar::paintEvent(QPaintEvent*)
{
    drawTopHairline(this);
}

InfoPaneImpl::InfoPaneImpl(ViewContext* viewContext, QWidget* parent)
    : InfoPane(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("infoPane"));
    setAutoFillBackground(true);
    m_pages.append(OperatorListView::createImpl(viewContext, this));
    m_pages.append(VisitorsPageAdapter::create(viewContext, this));
    m_mapViewModel = new GeoLocationMapViewModelImpl(viewContext, this);
    m_pages.append(GeoLocationMapView::createImpl(viewContext->profile, m_mapViewModel, this));
    // The adjuster is shared by all panes of the model, so monitoring stays on as long as one of
    // them shows such a page.
    VisitorMonitoringAdjuster* adjuster = VisitorMonitoringAdjuster::getOrCreateInstance(viewContext->model);
    adjuster->watch(m_pages.at(VisitorsPage));
    adjuster->watch(m_pages.at(LocationPage));
    m_pages.append(EventListView::createImpl(viewContext->profile, viewContext->model, this));
    connect(viewContext, &ViewContext::showVisitorInVisitorListRequested, this, &InfoPaneImpl::showVisitorInVisitorList);
    // Comes after the last append, because setCurrentIndex goes through all four pages.
    restoreUIPrefs();
}

// Deletes the pages from last to first while the map view model still exists; that one goes later,
// with the pane's remaining children.
InfoPaneImpl::~InfoPaneImpl()
{
    for (int i = PageCount - 1; i >= 0; --i)
        delete m_pages.at(i);
    delete m_tabBar.data();
}

void InfoPaneImpl::setTabBarEnabled(bool enabled)
{
    // Disabling twice is harmless: the QPointer is null after the first delete, and deleting null
    // does nothing.
    if (!enabled) {
        // The pages keep their places until the next resize.
        delete m_tabBar.data();
        return;
    }
    if (m_tabBar)
        return;
    m_tabBar = new InfoPaneTabBar(this);
    // Set before the connection is made: a new bar starts at 0, so moving it to page 2 emits a
    // signal that must not come back to the pane.
    m_tabBar->setCurrentIndex(m_currentIndex);
    connect(m_tabBar, &InfoPaneTabBar::currentIndexChanged, this, &InfoPaneImpl::setCurrentIndex);
    layoutPages();
    // A child created after its parent was shown stays hidden until it is shown itself.
    m_tabBar->show();
}

void InfoPaneImpl::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    // A refused index leaves page, preference and tab bar as they were. A stored 9 met at
    // construction therefore leaves the index at -1.
    if (index < 0 || index >= PageCount) {
        qCritical().noquote() << "Invalid index:" << index;
        return;
    }
    // Must precede the call to the tab bar, whose signal comes straight back here and ends at the
    // equality test.
    m_currentIndex = index;
    if (m_tabBar)
        m_tabBar->setCurrentIndex(index);
    for (int i = 0; i < PageCount; ++i)
        m_pages.at(i)->setVisible(i == m_currentIndex);
    // Stored before the signal, so that a listener already finds the new page in the preferences.
    saveUIPrefs();
    Q_EMIT currentChanged();
}

// Leaves the current page as it is, unlike showVisitorInVisitorList.
void InfoPaneImpl::showVisitorsDetails(qint64 visitorId)
{
    VisitorsPageAdapter::showVisitorGeneralInfo(m_pages.at(VisitorsPage), visitorId);
}

void InfoPaneImpl::showVisitorInVisitorList(qint64 visitorId)
{
    setCurrentIndex(VisitorsPage);
    VisitorsPageAdapter::selectAndShowVisitor(m_pages.at(VisitorsPage), visitorId);
}

// A profile with nothing stored gets the Team page, and since this goes through setCurrentIndex, 0
// is then written to the preferences.
void InfoPaneImpl::restoreUIPrefs()
{
    setCurrentIndex(UiPrefs(m_viewContext->profile->profileName(), UiPrefsSubGroup).getInt32(CurrentIndexKey, TeamPage));
}

void InfoPaneImpl::saveUIPrefs() const
{
    UiPrefs(m_viewContext->profile->profileName(), UiPrefsSubGroup).setInt32(CurrentIndexKey, m_currentIndex);
}

void InfoPaneImpl::paintEvent(QPaintEvent*)
{
    drawTopHairline(this);
}

void InfoPaneImpl::resizeEvent(QResizeEvent* event)
{
    InfoPane::resizeEvent(event);
    layoutPages();
}

void InfoPaneImpl::layoutPages()
{
    int top = 0;
    if (m_tabBar) {
        top = m_tabBar->minimumSizeHint().height();
        m_tabBar->setGeometry(0, 0, width(), top);
    }
    // Hidden pages are placed too, so a page change needs no new layout. In a pane 500 high with a
    // bar of 30, each page starts at 30 and is 470 high.
    for (QWidget* page : std::as_const(m_pages))
        page->setGeometry(0, top, width(), height() - top);
}

} // namespace info_pane_impl

InfoPane* InfoPane::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new info_pane_impl::InfoPaneImpl(viewContext, parent);
}
