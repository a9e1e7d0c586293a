/*
 * Keeps two tabs and the page below them in step with the current room and its visitor. A room
 * change or a visitor event runs the tab bar's updateState, which enables and checks the buttons
 * and emits tabChanged; a click emits the same signal directly. TopWidget answers by asking which
 * tab is active and switching its stack to the room details or the navigation list. The choice of
 * page is stored nowhere else: the buttons' enabled and checked flags are the state both classes
 * work from.
 */
#include "side_bar/src/impl/topwidget.h"

#include "side_bar/src/impl/msg.h"
#include "side_bar/src/impl/roomdetails.h"
#include "side_bar/src/impl/sidebarimpl.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/visitor.h"
#include "model_events/modelevent.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/mbutton.h"
#include "view_context/viewcontext.h"
#include "visitor_navigations_view/visitornavigationsview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace side_bar_impl {

namespace {

// Checked alone is not enough: without a room both buttons are disabled, but one may stay checked
// and must not count as active.
bool isActive(const MButton* button)
{
    return button->isEnabled() && button->isChecked();
}

/// The visitor the model relates to the current room; 0 for none.
qint64 currentVisitorId(const ViewContext* viewContext)
{
    // Looked up afresh on each call, because the relation can change while the room stays the
    // same.
    const Room* room = viewContext->currentRoom();
    const Visitor* visitor = room ? viewContext->model->visitorToRoomRelations->findVisitorByRoomId(room->roomId) : nullptr;
    return visitor ? visitor->m_visitorId : 0;
}

} // namespace

TopWidgetButtonStyle* TopWidgetButtonStyle::global()
{
    static TopWidgetButtonStyle style;
    return &style;
}

QFont TopWidgetButtonStyle::font(const MButton* button) const
{
    QFont font = button->font();
    FontUtil::stepFontSize(1, &font, button);
    font.setUnderline(button->isEnabled() && !button->isChecked());
    return font;
}

QColor TopWidgetButtonStyle::textColor(const MButton* button) const
{
    const MPalette* palette = MPalette::instance(button);
    // Tested before the checked state, as a disabled tab can still be checked.
    if (!button->isEnabled())
        return palette->qpalette().color(QPalette::Disabled, QPalette::WindowText);
    return button->isChecked() ? palette->text(0) : palette->link;
}

QColor TopWidgetButtonStyle::bgColor(const MButton*) const
{
    return QColor(Qt::transparent);
}

QMargins TopWidgetButtonStyle::paddingInDip() const
{
    QMargins padding = MButtonStyleLight::paddingInDip();
    padding.setLeft(8);
    padding.setRight(8);
    return padding;
}

double TopWidgetButtonStyle::borderRadiusInDip() const
{
    return 0;
}

TopWidgetTabBar::TopWidgetTabBar(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("TopWidgetTabBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* group = new QWidget(this);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_roomDetailsButton = new MButton(Msg::visitor_details(), group);
    m_roomDetailsButton->setObjectName(QStringLiteral("roomDetailsTabButton"));
    m_navigationsButton = new MButton(Msg::navigations(), group);
    m_navigationsButton->setObjectName(QStringLiteral("navigationsTabButton"));
    for (MButton* button : { m_roomDetailsButton, m_navigationsButton }) {
        button->setStyle(TopWidgetButtonStyle::global());
        button->setCheckable(true);
        // Auto-exclusion works among buttons with the same parent, so both must stay children of
        // group. It also keeps a click on the checked tab from unchecking it.
        button->setAutoExclusive(true);
    }
    auto* separator = new QLabel(QStringLiteral("|"), group);
    separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(0);
    groupLayout->addWidget(m_roomDetailsButton, 0, Qt::AlignRight);
    groupLayout->addWidget(separator);
    groupLayout->addWidget(m_navigationsButton, 0, Qt::AlignLeft);
    layout->addWidget(group, 0, Qt::AlignCenter);

    connect(viewContext, &ViewContext::currentRoomChanged, this, &TopWidgetTabBar::updateState);
    connect(m_roomDetailsButton, &QAbstractButton::clicked, this, &TopWidgetTabBar::tabChanged);
    connect(m_navigationsButton, &QAbstractButton::clicked, this, &TopWidgetTabBar::tabChanged);
    // A visitor can become known, or be dropped, while the room stays current; following room
    // changes alone would leave the navigations tab stale.
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::VisitorPoolUpdatedModelEvent, ModelEventType::VisitorPoolLoadingFinishedModelEvent,
            ModelEventType::VisitorMonitoringChangedModelEvent, ModelEventType::VisitorToRoomRelationUpdatedModelEvent,
            ModelEventType::VisitorPoolClearedModelEvent },
        &TopWidgetTabBar::updateState);
    updateState();
}

bool TopWidgetTabBar::isRoomDetailsTabActive() const
{
    return isActive(m_roomDetailsButton);
}

bool TopWidgetTabBar::isNavigationsTabActive() const
{
    return isActive(m_navigationsButton);
}

void TopWidgetTabBar::updateState()
{
    if (m_viewContext->currentRoom() == nullptr) {
        // Only disabled, not unchecked: an operator on the navigations tab who goes from no room
        // to a room with a visitor lands on navigations again.
        m_roomDetailsButton->setEnabled(false);
        m_navigationsButton->setEnabled(false);
    } else {
        m_roomDetailsButton->setEnabled(true);
        // A room without a visitor does reset the choice: coming from navigations, details gets
        // checked and is still checked in the next room that has a visitor.
        if (currentVisitorId(m_viewContext) != 0) {
            m_navigationsButton->setEnabled(true);
            // A room with a visitor opens on the details until the operator picks the other tab.
            if (!m_roomDetailsButton->isChecked() && !m_navigationsButton->isChecked())
                m_roomDetailsButton->setChecked(true);
        } else {
            // Checking one tab of the exclusive pair unchecks the other.
            m_roomDetailsButton->setChecked(true);
            m_navigationsButton->setEnabled(false);
        }
    }
    // Emitted even if no button changed. On the navigations tab, going from a room with visitor 5
    // to one with visitor 8 leaves both buttons as they were, yet the list needs the new id.
    Q_EMIT tabChanged();
}

TopWidget::TopWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("TopWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabBar = new TopWidgetTabBar(viewContext, this);
    m_stackedLayout = new QStackedLayout();
    m_stackedLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedLayout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addLayout(m_stackedLayout);

    m_scrollArea = new SideBarScrollArea(this);
    m_roomDetails = new RoomDetails(viewContext, m_scrollArea);
    m_scrollArea->setWidget(m_roomDetails);
    m_navigationsView = VisitorNavigationsView::createListView(viewContext->model, this);
    m_stackedLayout->addWidget(m_scrollArea);
    m_stackedLayout->addWidget(m_navigationsView);

    connect(m_tabBar, &TopWidgetTabBar::tabChanged, this, &TopWidget::updateState);
    // The tab bar first emitted tabChanged in its own constructor, before the connection above
    // existed, so the first page is chosen by this direct call.
    updateState();
}

QWidget* TopWidget::currentPage() const
{
    return m_stackedLayout->currentWidget();
}

void TopWidget::updateState()
{
    // Without a room both are false: the details page shows and the tab bar is hidden. With a room
    // but no visitor only details is true: the same page, with the bar visible.
    const bool details = m_tabBar->isRoomDetailsTabActive();
    const bool navigations = m_tabBar->isNavigationsTabActive();
    if (navigations && !details) {
        m_stackedLayout->setCurrentWidget(m_navigationsView);
        // Given again on every run, so that the list is regenerated for the same visitor too.
        if (const qint64 visitorId = currentVisitorId(m_viewContext))
            m_navigationsView->setVisitorId(visitorId);
        m_tabBar->show();
    } else {
        m_stackedLayout->setCurrentWidget(m_scrollArea);
        m_tabBar->setVisible(details && !navigations);
    }
}

void TopWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->hairline, Qt::BottomEdge, &painter);
}

} // namespace side_bar_impl
