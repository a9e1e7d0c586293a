/*
 * Builds the pane's sections in layers: a splitter holds two sections, and each section puts a
 * header switch above a scroll area with its tab list. Model events refresh the header's title and
 * can expand a section. A toggled header is passed on as stateChanged, which the splitter takes
 * from its first section to set the preferred extent again. State is read from the profile's
 * preferences during construction and written back in the destructors, so it is stored when a view
 * goes and not at every click.
 */
#include "room_tab_pane/src/impl/roomtabssections.h"

#include "application_config_core/profile.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomrelationtypechangedmodelevent.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "room_tab_pane/src/impl/msg.h"
#include "room_tab_pane/src/impl/roomtab.h"
#include "room_tab_pane/src/impl/roomtablistwidget.h"
#include "view_context/viewcontext.h"

#include <QVBoxLayout>

namespace room_tab_pane_impl {

namespace {

// These names are part of the stored preferences: after renaming one, the values saved under the
// old name are no longer found and the defaults apply.
const QString SectionPrefsGroup = QStringLiteral("RoomTabsSectionHeaderSwitch");
const QString SplitterPrefsGroup = QStringLiteral("RoomTabsSplitter");
const QString PreferableMasterExtentKey = QStringLiteral("PreferableMasterExtent");

} // namespace

RoomTabPaneScrollArea::RoomTabPaneScrollArea(RoomTabListWidget* list, QWidget* parent)
    : QScrollArea(parent)
    , m_list(list)
{
    setObjectName(QStringLiteral("RoomTabPaneScrollArea"));
    setWidget(list);
    // The list takes the width of the viewport, which matters because the horizontal scroll bar is
    // switched off below.
    setWidgetResizable(true);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Only the window role: the other roles keep following the palette of
    // the pane, light or dark.
    QPalette transparent;
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        transparent.setColor(group, QPalette::Window, Qt::transparent);
    setPalette(transparent);
    // The chat the operator works in stays in sight: chosen elsewhere (a
    // notification, the keyboard) or squeezed by the other section.
    connect(list->viewContext(), &ViewContext::currentRoomChanged, this, &RoomTabPaneScrollArea::showCurrentRoomLater);
}

void RoomTabPaneScrollArea::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that the scroll bars fit the new size before the current tab
    // is scrolled to.
    QScrollArea::resizeEvent(event);
    showCurrentRoomLater();
}

void RoomTabPaneScrollArea::showCurrentRoomLater()
{
    m_showCurrentRoomAtEndOfTurn.request();
}

void RoomTabPaneScrollArea::showCurrentRoom()
{
    // The current room may belong to the other section, or there may be none: then no tab is found
    // and the scroll position stays. With zero margins the area scrolls no further than it takes
    // to show the tab.
    if (RoomTab* tab = m_list->findRoomTabByRoomId(m_list->viewContext()->currentRoomId()))
        ensureWidgetVisible(tab, 0, 0);
}

RoomTabsSectionHeaderSwitch::RoomTabsSectionHeaderSwitch(QWidget* parent)
    : SectionHeaderSwitch(QString(), parent)
{
    setObjectName(QStringLiteral("RoomTabsSectionHeaderSwitch"));
}

RoomTabsSectionWidget::RoomTabsSectionWidget(ViewContext* viewContext, const RoomRelationType& relationType, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_headerSwitch(new RoomTabsSectionHeaderSwitch(this))
    , m_list(new RoomTabListWidget(viewContext, relationType, nullptr))
{
    setObjectName(QStringLiteral("RoomTabsSectionWidget"));
    auto* scrollArea = new RoomTabPaneScrollArea(m_list, this);
    // Set before toggled is connected below, so this starting value does not go out as
    // stateChanged.
    m_headerSwitch->setChecked(true);
    m_headerSwitch->setMarginsInDip(QMargins(8, 8, 8, 8));
    m_headerSwitch->setTargetWidget(scrollArea);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(0);
    layout->addWidget(m_headerSwitch, 0);
    layout->addWidget(scrollArea, 0);
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent, ModelEventType::RoomRelationTypeChangedModelEvent },
        &RoomTabsSectionWidget::onModelEvent);
    connect(m_headerSwitch, &MCheckBox::toggled, this, &RoomTabsSectionWidget::stateChanged);
    adjust();
    // Expanded when nothing is stored. A stored false toggles the switch and emits stateChanged,
    // but the splitter connects only after its sections are built, which is why it calls
    // loadUiPrefs() itself.
    m_headerSwitch->setChecked(UiPrefs(viewContext->profile->profileName(), SectionPrefsGroup).getBool(uiPrefsKey(), true));
}

RoomTabsSectionWidget::~RoomTabsSectionWidget()
{
    // The header switch and the list are still there to be asked: child widgets are deleted by the
    // base class destructor, after this body.
    UiPrefs(m_viewContext->profile->profileName(), SectionPrefsGroup).setBool(uiPrefsKey(), isExpanded());
}

bool RoomTabsSectionWidget::isExpanded() const
{
    return m_headerSwitch->isChecked();
}

void RoomTabsSectionWidget::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::RoomDeletedModelEvent:
        // A deleted room can only change the count in the title; it never expands or collapses the
        // section.
        adjust();
        break;
    case ModelEventType::RoomCreatedModelEvent:
        onRoomCreatedModelEvent(static_cast<const RoomCreatedModelEvent&>(event));
        break;
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        onRoomRelationTypeChangedModelEvent(static_cast<const RoomRelationTypeChangedModelEvent&>(event));
        break;
    default:
        break;
    }
}

void RoomTabsSectionWidget::onRoomCreatedModelEvent(const RoomCreatedModelEvent& event)
{
    // A new chat of the operator shows in both sections, whatever their relation.
    const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(event.m_roomId);
    // A room no longer in the pool gives null, and then only the title is refreshed.
    if (room != nullptr && room->roomRelationType == RoomRelationType::Talker)
        expand();
    adjust();
}

void RoomTabsSectionWidget::onRoomRelationTypeChangedModelEvent(const RoomRelationTypeChangedModelEvent& event)
{
    // Only this direction counts, a monitored chat becoming the operator's own. The section's
    // relation is not asked, so both sections expand: the one the chat leaves and the one it
    // enters.
    if (event.m_oldRoomRelationType == RoomRelationType::Monitor && event.m_newRoomRelationType == RoomRelationType::Talker)
        expand();
    adjust();
}

void RoomTabsSectionWidget::adjust()
{
    const RoomRelationType& relation = m_list->relationType();
    QString title;
    if (relation == RoomRelationType::Talker)
        title = Msg::my_chats();
    else if (relation == RoomRelationType::Monitor)
        title = Msg::monitored_chats();
    else
        title = QStringLiteral("Other Chats");
    // With 3 rooms the title ends in " (3)"; with none it stands without a number.
    const int count = m_viewContext->model->roomPool->roomsCountByRoomRelationType(relation);
    if (count > 0)
        title += QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
    m_headerSwitch->setText(title);
}

void RoomTabsSectionWidget::expand()
{
    if (!isExpanded())
        m_headerSwitch->setChecked(true);
}

QString RoomTabsSectionWidget::uiPrefsKey() const
{
    // Both sections store their state in the same group, so the relation's name in the key keeps
    // them apart.
    return m_list->relationType().name() + QStringLiteral("-IsChecked");
}

RoomTabsSplitter::RoomTabsSplitter(ViewContext* viewContext, QWidget* parent)
    : SplitterWidget(parent)
    , m_viewContext(viewContext)
    , m_firstSection(new RoomTabsSectionWidget(viewContext, RoomRelationType::Talker, this))
    , m_secondSection(new RoomTabsSectionWidget(viewContext, RoomRelationType::Monitor, this))
{
    setObjectName(QStringLiteral("RoomTabsSplitter"));
    setOrientation(Qt::Vertical);
    setBoundaryFirstWidgetOverlapInDip(4);
    setBoundarySecondWidgetOverlapInDip(4);
    setFirstWidget(m_firstSection);
    setSecondWidget(m_secondSection);
    const DpiInfo dpi(this);
    // Neither section may become smaller than its header, so the switch that expands it again
    // stays in reach. The height is given in dips and has to be converted for this widget's
    // screen.
    setMinFirstWidgetExtent(dpi.dipToLogicalY(SectionHeaderSwitch::HeightInDip));
    setMinSecondWidgetExtent(dpi.dipToLogicalY(SectionHeaderSwitch::HeightInDip));
    // Only the first section is connected, because the stored extent is that of the first widget.
    connect(m_firstSection, &RoomTabsSectionWidget::stateChanged, this, &RoomTabsSplitter::loadUiPrefs);
    loadUiPrefs();
}

RoomTabsSplitter::~RoomTabsSplitter()
{
    // Asks the first section whether it is expanded, so it has to run here, before the base class
    // deletes the children.
    saveUiPrefs();
}

void RoomTabsSplitter::loadUiPrefs()
{
    // The -1 stands for nothing stored; the splitter then keeps its own division, whether the
    // section is expanded or not.
    const int extent = UiPrefs(m_viewContext->profile->profileName(), SplitterPrefsGroup).getInt32(PreferableMasterExtentKey, -1);
    if (extent == -1)
        return;
    // With 300 stored, an expanded first section prefers 300 and a collapsed one 0.
    setPreferredMainWidgetExtent(m_firstSection->isExpanded() ? extent : 0);
}

// When either condition below fails nothing is written, and the value stored earlier remains for
// the next start.
void RoomTabsSplitter::saveUiPrefs()
{
    // A collapsed section's extent is not the operator's choice.
    if (m_firstSection->isExpanded() && m_preferredMainWidgetExtent != UnsetExtent)
        UiPrefs(m_viewContext->profile->profileName(), SplitterPrefsGroup).setInt32(PreferableMasterExtentKey, m_preferredMainWidgetExtent);
}

} // namespace room_tab_pane_impl
