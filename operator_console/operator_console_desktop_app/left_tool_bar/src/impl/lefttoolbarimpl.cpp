/*
 * Builds the strip of buttons and keeps it in step with the view context, the model, the profile
 * and the palette. The tool bar holds a scroll area, whose inner widget stacks the tabs at the top
 * and the other buttons at the bottom. They share the view context's current view: tab clicks, the
 * shortcut, a new room, a split mode change and signing in or out set it, and its change signal
 * brings the checked tab back in line. The chats button carries two overlays fed by model events.
 * The login button has a style of its own, which also drives its icon.
 */
#include "left_tool_bar/src/impl/lefttoolbarimpl.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/viewconfig.h"
#include "left_tool_bar/src/impl/msg.h"
#include "left_tool_bar/src/impl/resources.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_entities/billingmessagelist.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/tagdrawer.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/typingindicator.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "view_commons/msg.h"
#include "view_commons/mydisplaypresencestatuswatcher.h"
#include "view_context/coreactions.h"
#include "view_context/currentviewindex.h"
#include "view_context/globalactions.h"
#include "view_context/mainwindowactions.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <cmath>

// Callers see only the base type, so the implementation class stays out of the public header. A
// parent, when given, owns the result as with any QWidget.
LeftToolBar* LeftToolBar::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new left_tool_bar_impl::LeftToolBarImpl(viewContext, parent);
}

namespace left_tool_bar_impl {

LeftToolBarImpl::LeftToolBarImpl(ViewContext* viewContext, QWidget* parent)
    : LeftToolBar(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("leftToolBar"));
    setFloatable(false);
    setMovable(false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // This comes before sizeHint() is used below, because the hint is worked out from the scroll
    // area's inner widget and scroll bar.
    m_scrollArea = new LeftToolBarScrollArea(viewContext, this);
    m_scrollArea->widget()->installEventFilter(this);
    setMinimumWidth(sizeHint().width());
    updateSurface();
    connect(MPalette::instance(this), &MPalette::changed, this, &LeftToolBarImpl::updateSurface);
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+T"), QKeySequence::NativeText), this);
    // The strip takes no keyboard focus, so the shortcut has to work from anywhere in its window.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &LeftToolBarImpl::goToNextTab);
}

QSize LeftToolBarImpl::sizeHint() const
{
    // The strip is as wide as its buttons, with room for the scroll bar that
    // a short window shows beside them.
    QSize hint = m_scrollArea->widget()->sizeHint();
    // The scroll bar's width is counted even while the bar is hidden, so the strip does not change
    // width when the window becomes too short.
    hint.rwidth() += m_scrollArea->verticalScrollBar()->sizeHint().width();
    return hint;
}

QSize LeftToolBarImpl::minimumSizeHint() const
{
    // Every button in view, touching: the window keeps at least this height
    // for the strip.
    return QSize(sizeHint().width(), m_scrollArea->widget()->minimumSizeHint().height());
}

bool LeftToolBarImpl::eventFilter(QObject* watched, QEvent* event)
{
    // A button shown or hidden (the billing button comes and goes with the
    // account notice): the window hears of the strip's new least height.
    if (watched == m_scrollArea->widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    // The event is only observed. The inner widget must still receive its layout request, or its
    // buttons would not be arranged again.
    return LeftToolBar::eventFilter(watched, event);
}

// Steps through the views in the order of CurrentViewIndex::all() and wraps round at the end: with
// five views, the last one at index 4 gives (4 + 1) % 5 = 0, the first. A current view that is not
// in the list leaves everything as it is.
void LeftToolBarImpl::goToNextTab()
{
    const QList<CurrentViewIndex>& views = CurrentViewIndex::all();
    const qsizetype index = views.indexOf(m_viewContext->currentView);
    if (index < 0)
        return;
    m_viewContext->setCurrentView(views.at((index + 1) % views.size()));
}

// The tool bar and the inner widget both paint with this colour, so no seam shows between them. It
// is derived from the palette's tone at each call and so follows a palette change.
QColor stripColor(const QWidget* widget)
{
    return HslFilter(0, 0, -70).apply(MPalette::instance(widget)->tone());
}

void LeftToolBarImpl::updateSurface()
{
    // The strip's colour is its window colour, so that what lies on it (the
    // scroll bar of a short window) takes its colours from the strip.
    QPalette palette = this->palette();
    // Only the Window role is replaced; the rest of the widget's palette is kept.
    palette.setColor(QPalette::Window, stripColor(this));
    setPalette(palette);
    update();
}

// The base class is not called, so the usual tool bar drawing of the style does not appear.
void LeftToolBarImpl::paintEvent(QPaintEvent*)
{
    // The room kept for the scroll bar looks like the rest of the strip.
    QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
}

void LeftToolBarImpl::resizeEvent(QResizeEvent* event)
{
    LeftToolBar::resizeEvent(event);
    // The scroll area is a plain child and was not added to the tool bar's own layout, so it has
    // to be fitted by hand after each resize.
    m_scrollArea->setGeometry(rect());
}

LeftToolBarScrollArea::LeftToolBarScrollArea(ViewContext* viewContext, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("leftToolBarScrollArea"));
    // The inner widget grows with the viewport, which gives its layout spare height to push the
    // lower buttons down. Once the viewport is shorter than the widget's least height, the area
    // scrolls instead.
    setWidgetResizable(true);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(0);
    QPalette palette = this->palette();
    // With a transparent window brush the strip's own colour shows through behind the buttons.
    palette.setBrush(QPalette::All, QPalette::Window, Qt::transparent);
    setPalette(palette);
    setWidget(new InnerWidget(viewContext, this));
}

InnerWidget::InnerWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("leftToolBarInnerWidget"));
    connect(viewContext->profile, &Profile::profileUpdated, this, &InnerWidget::onProfileUpdated);
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
        &InnerWidget::onPresenceStatusChanged);
    recreateContent();
}

// Clears the widget and builds its content from nothing, so it also works on a widget that already
// has buttons.
void InnerWidget::recreateContent()
{
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // A QWidget does not take a second layout while it has one, so the old one goes first. On the
    // first run layout() is null, and deleting null does nothing.
    delete layout();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The buttons touch, as a strip of tiles does: the smallest window then
    // shows them all, its presence button too, without scrolling.
    layout->setSpacing(0);
    layout->addWidget(new TabButtonsWidget(m_viewContext, this));
    // The stretch takes all spare height, which keeps the tabs at the top and the buttons added
    // after it at the bottom.
    layout->addStretch();

    auto* menuButton = new MButton(Glyphs::threeBarMenu(), this);
    menuButton->setObjectName(QStringLiteral("menuButton"));
    menuButton->setStyle(LeftToolBarButtonStyle::global());
    auto* optionsButton = new MButton(Resources::global().options, this);
    optionsButton->setObjectName(QStringLiteral("optionsButton"));
    // Without main window actions both buttons are still made and shown, but have no action behind
    // them.
    if (MainWindowActions* actions = m_viewContext->mainWindowActions()) {
        menuButton->setAction(actions->showMainContextMenuAction(), false);
        optionsButton->setAction(actions->showOptionsAction(), false);
    }
    optionsButton->setToolTip(::Msg::options());
    optionsButton->setStyle(LeftToolBarButtonStyle::global());
    layout->addWidget(menuButton);
    layout->addWidget(optionsButton);
    layout->addWidget(new DarkModeButton(m_viewContext->profile, this));
    layout->addWidget(new BillingButton(m_viewContext, this));
    layout->addWidget(new LoginButton(m_viewContext, this));
}

// Brings back the view last stored for this profile, with Chats as the fallback. Called when the
// operator becomes signed in.
void InnerWidget::loadConfig()
{
    UiPrefs prefs(m_viewContext->profile->profileName(), QLatin1String(PrefsGroup));
    const int value = prefs.getInt32(QLatin1String(CurrentViewKey), CurrentViewIndex::Chats);
    // The stored number may be anything, so it is checked before the cast to the enum. The test
    // relies on Chats having the lowest value and Events the highest; a view added outside that
    // range would be turned down here.
    if (value < CurrentViewIndex::Chats || value > CurrentViewIndex::Events) {
        qCritical().noquote() << "Unexpected CurrentViewIndex:" << value;
        m_viewContext->setCurrentView(CurrentViewIndex::Chats);
        return;
    }
    m_viewContext->setCurrentView(CurrentViewIndex(CurrentViewIndex::Value(value)));
}

// Stores under the profile's name and the same group and key that loadConfig() reads, so each
// profile keeps its own last view.
void InnerWidget::saveConfig()
{
    UiPrefs(m_viewContext->profile->profileName(), QLatin1String(PrefsGroup))
        .setInt32(QLatin1String(CurrentViewKey), m_viewContext->currentView.value());
}

void InnerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), stripColor(this));
}

// Other profile changes leave the view alone. When split mode is switched, the view goes back to
// Chats, and that is stored at once so that the next loadConfig() does not return to the earlier
// view.
void InnerWidget::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (ViewConfig::getFrom(event.oldConfigSections()).m_isSplitModeEnabled
        == ViewConfig::getFrom(event.newConfigSections()).m_isSplitModeEnabled)
        return;
    m_viewContext->setCurrentView(CurrentViewIndex::Chats);
    saveConfig();
}

// Carries the chosen view over a sign-out. A change between Online and Away does nothing, as both
// count as signed in; a step from a connecting status to Online loads the stored view.
void InnerWidget::onPresenceStatusChanged(const MyDisplayPresenceStatus& oldStatus)
{
    const auto isSignedIn = [](const MyDisplayPresenceStatus& status) {
        return status == MyDisplayPresenceStatus::Online || status == MyDisplayPresenceStatus::Away;
    };
    // The signal brings only the old status, so the new one is read from the watcher.
    const MyDisplayPresenceStatus status = MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus;
    if (isSignedIn(status) && !isSignedIn(oldStatus)) {
        loadConfig();
    } else if (status == MyDisplayPresenceStatus::Offline) {
        // Saving comes before the switch. The other way round, Chats would be stored each time in
        // place of the view the operator had open.
        saveConfig();
        m_viewContext->setCurrentView(CurrentViewIndex::Chats);
    }
}

TabButtonsWidget::TabButtonsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("tabButtons"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* chats = new ChatsButton(viewContext, this);
    connect(chats, &MButton::clicked, this, &TabButtonsWidget::onTabButtonClicked);
    const Resources& icons = Resources::global();
    // The order must match CurrentViewIndex::all(), because buttons and views are paired by
    // position alone: a click on the visitors button, at index 2, selects all().at(2).
    m_buttons = { chats, createTabButton(icons.team, ::Msg::team()), createTabButton(icons.visitors, ::Msg::visitors()),
        createTabButton(icons.geoLocationMap, ::Msg::location()), createTabButton(icons.events, ::Msg::events()) };
    // Runs in step with m_buttons. A tab added there needs a name here too, or the loop below
    // reads past the end of the array.
    const char* names[] = { "chatsTab", "teamTab", "visitorsTab", "locationTab", "eventsTab" };
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons.at(i)->setObjectName(QLatin1String(names[i]));
        layout->addWidget(m_buttons.at(i));
    }
    // Gives the strip a checked tab before the first currentViewChanged arrives.
    chats->setChecked(true);
    viewContext->model->modelEventDispatcher->subscribe(this, { ModelEventType::RoomCreatedModelEvent }, &TabButtonsWidget::onModelEvent);
    connect(viewContext, &ViewContext::currentViewChanged, this, &TabButtonsWidget::onCurrentViewChanged);
}

// Makes the tabs other than Chats. That one has its own class, which repeats these settings, and
// its click is connected in the constructor.
MButton* TabButtonsWidget::createTabButton(const SvgIcon& icon, const QString& toolTip)
{
    auto* button = new MButton(icon, this);
    button->setToolTip(toolTip);
    button->setStyle(LeftToolBarButtonStyle::global());
    button->setCheckable(true);
    button->setClickOnPress(true);
    connect(button, &MButton::clicked, this, &TabButtonsWidget::onTabButtonClicked);
    return button;
}

void TabButtonsWidget::onTabButtonClicked()
{
    // One slot serves all tabs and finds the clicked one through sender(), so it works only when
    // reached by a button's signal. A direct call would end in the error branch.
    auto* button = qobject_cast<MButton*>(sender());
    if (button == nullptr) {
        qCritical().noquote() << "button == nullptr";
        return;
    }
    const qsizetype index = m_buttons.indexOf(button);
    if (index < 0) {
        qCritical().noquote() << "Unhandled button";
        return;
    }
    m_viewContext->setCurrentView(CurrentViewIndex::all().at(index));
    // The click may have unchecked the tab of the view already shown.
    onCurrentViewChanged(m_viewContext->currentView);
}

// A newly created room brings the Chats view to the front, whichever view is open.
void TabButtonsWidget::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomCreatedModelEvent)
        m_viewContext->setCurrentView(CurrentViewIndex::Chats);
}

// Sets every tab, not just the new one. No button group keeps the tabs exclusive, so this loop is
// what unchecks the previous tab.
void TabButtonsWidget::onCurrentViewChanged(const CurrentViewIndex& index)
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(CurrentViewIndex::all().at(i) == index);
}

ChatsButton::ChatsButton(ViewContext* viewContext, QWidget* parent)
    : MButton(Resources::global().chats, parent)
    , m_viewContext(viewContext)
{
    setToolTip(::Msg::chats());
    setStyle(LeftToolBarButtonStyle::global());
    setCheckable(true);
    setClickOnPress(true);
    // Made first, so that their handlers of a model event run before ours.
    m_indicator = new ChatsButtonNewMessagesIndicator(viewContext, this);
    m_typingWidget = new ChatsButtonTypingAnimationWidget(viewContext, this);
    // Places both overlays, so both must exist by now.
    updateView();
    // A change of a room's relation type is not listed, since the indicator listens for it and
    // calls updateView() itself from drawTag().
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::TextMessageCreatedModelEvent,
            ModelEventType::TypingNickNamesUpdatedModelEvent },
        &ChatsButton::updateView);
}

// Places the overlays relative to the icon's top left corner, using the padding and icon size of
// the button's style. It has to run again whenever an overlay changes its size or is shown.
void ChatsButton::updateView()
{
    const DpiInfo dpiInfo(this);
    const QMargins padding = dpiInfo.dipToLogical(buttonStyle()->paddingInDip());
    const QSize iconSize = dpiInfo.dipToLogical(buttonStyle()->iconSizeInDip());
    // Centres the indicator 4 dip right of and below the icon's corner. At one logical pixel per
    // dip, with padding 8 and a tag of 20 by 16, that is x = 8 + 4 - 10 = 2 and y = 8 + 4 - 8 = 4.
    m_indicator->move(padding.left() + dpiInfo.dipToLogicalX(4) - m_indicator->width() / 2,
        padding.top() + dpiInfo.dipToLogicalY(4) - m_indicator->height() / 2);
    // isVisibleTo() tells whether the widget would show along with the button. isVisible() would
    // be false as long as the window itself is hidden, and the widget would then stay unplaced.
    if (m_typingWidget->isVisibleTo(this)) {
        // At one logical pixel per dip, with a 24 high icon and a 3 high widget, this gives x = 8
        // + 6 = 14 and y = 8 + 2 + 12 - 1 = 21.
        m_typingWidget->move(padding.left() + dpiInfo.dipToLogicalX(6),
            padding.top() + dpiInfo.dipToLogicalY(2) + iconSize.height() / 2 - m_typingWidget->height() / 2);
    }
}

ChatsButtonNewMessagesIndicator::ChatsButtonNewMessagesIndicator(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_drawTagAtEndOfTurn(this, [this] { drawTag(); })
{
    setObjectName(QStringLiteral("newMessagesIndicator"));
    // The indicator lies on top of the button, so without this it would take the clicks meant for
    // the button.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomRelationTypeChangedModelEvent,
            ModelEventType::TextMessageCreatedModelEvent },
        &ChatsButtonNewMessagesIndicator::refresh);
    connect(viewContext, &ViewContext::currentViewChanged, this, &ChatsButtonNewMessagesIndicator::onCurrentViewChanged);
    connect(viewContext, &ViewContext::currentRoomChanged, this, &ChatsButtonNewMessagesIndicator::refresh);
    connect(MPalette::instance(this), &MPalette::changed, this, &ChatsButtonNewMessagesIndicator::updateTag);
    parent->installEventFilter(this);
    // The first tag is made directly and not through drawTag(), which would call the button's
    // updateView(). The button is still in its own constructor then and has no typing widget yet.
    m_total = countUnread();
    updateTag();
}

// Counts afresh over all rooms, so there is no running total that could drift when rooms vanish or
// change their relation. Only Talker rooms add to it: two of these with 2 and 1 new messages and
// another room with 4 give 3.
qint64 ChatsButtonNewMessagesIndicator::countUnread() const
{
    qint64 total = 0;
    for (const Room* room : m_viewContext->model->roomPool->rooms()) {
        if (room->roomRelationType == RoomRelationType::Talker)
            total += room->newIncomingMessagesCount;
    }
    return total;
}

bool ChatsButtonNewMessagesIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        // The tag is an image made for one pixel ratio, and that may be different once the button
        // is shown, so it is drawn again.
        updateTag();
        update();
    }
    // The button must still handle its own events, so nothing is held back.
    return false;
}

// Renders the total into m_tag and fits the widget to it. With a total of 0 the image becomes
// null, paintEvent() draws nothing and the widget keeps its former size.
void ChatsButtonNewMessagesIndicator::updateTag()
{
    if (m_total == 0) {
        m_tag = QImage();
        return;
    }
    const DpiInfo dpiInfo(this);
    const double ratio = dpiInfo.devicePixelRatio;
    TagDrawer drawer;
    // The image is drawn in device pixels to stay sharp. At a ratio of 1.5 and one logical pixel
    // per dip, the height is 16 * 1.5 = 24 pixels.
    drawer.setHeight(qRound(dpiInfo.dipToLogicalY(16) * ratio));
    drawer.setMaxWidth(qRound(dpiInfo.dipToLogicalX(20) * ratio));
    drawer.backgroundColor = HslFilter(0, 0, -15).apply(MPalette::instance(this)->orange);
    drawer.setTextColor(Qt::white);
    drawer.setText(QString::number(m_total));
    drawer.setMarginSize(0);
    drawer.setStrokeSize(0);
    drawer.setShadowSize(0);
    m_tag = drawer.toImage();
    m_tag.setDevicePixelRatio(ratio);
    // QImage::width() and height() count device pixels even with a ratio set, so they are divided
    // to get the widget's logical size: 24 / 1.5 = 16.
    setFixedSize(int(std::round(m_tag.width() / ratio)), int(std::round(m_tag.height() / ratio)));
}

// The count is taken at once, while the drawing is left to m_drawTagAtEndOfTurn, which calls
// drawTag(). Events that leave the total unchanged cause no drawing.
void ChatsButtonNewMessagesIndicator::refresh()
{
    const qint64 total = countUnread();
    if (total == m_total)
        return;
    m_total = total;
    m_drawTagAtEndOfTurn.request();
}

void ChatsButtonNewMessagesIndicator::drawTag()
{
    updateTag();
    update();
    // A new total can change the tag's size, for example from 9 to 10, so the button centres it
    // again. This must follow updateTag(), which sets that size.
    if (auto* button = qobject_cast<ChatsButton*>(parent()))
        button->updateView();
}

void ChatsButtonNewMessagesIndicator::paintEvent(QPaintEvent*)
{
    if (m_tag.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_tag);
}

// When the Chats view opens, the count and the tag are renewed at once, without waiting for the
// request that refresh() uses. A change to another view is ignored.
void ChatsButtonNewMessagesIndicator::onCurrentViewChanged(const CurrentViewIndex& index)
{
    if (index != CurrentViewIndex::Chats)
        return;
    m_total = countUnread();
    updateTag();
    update();
}

ChatsButtonTypingAnimationWidget::ChatsButtonTypingAnimationWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("typingAnimation"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(DpiInfo(this).dipToLogical(QSize(11, 3)));
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::TypingNickNamesUpdatedModelEvent, ModelEventType::RoomDeletedModelEvent },
        &ChatsButtonTypingAnimationWidget::updateView);
    connect(MPalette::instance(this), &MPalette::changed, this, &ChatsButtonTypingAnimationWidget::onPaletteChanged);
    updateView();
}

// Shows the animation while at least one room has someone typing, whatever the room's relation
// type, and otherwise hides it and deletes its indicator.
void ChatsButtonTypingAnimationWidget::updateView()
{
    const auto& rooms = m_viewContext->model->roomPool->rooms();
    const bool typing = std::any_of(rooms.cbegin(), rooms.cend(), [](const Room* room) { return !room->typingNickNames.isEmpty(); });
    if (!typing) {
        hide();
        // The code relies on m_indicator turning null when its object is deleted; the isNull()
        // test below then makes a new one. Deleting it when already null is harmless.
        delete m_indicator.data();
        return;
    }
    // A running indicator is kept while the typing goes on, so further typing events do not start
    // it anew.
    if (m_indicator.isNull()) {
        m_indicator = new TypingIndicator(this);
        m_indicator->setFixedSize(size());
        m_indicator->move(0, 0);
        m_indicator->setColor(MPalette::instance(this)->link);
    }
    show();
    m_indicator->show();
}

// The colour is set only when the indicator is made, so it is deleted and updateView() makes
// another. While nobody types there is no indicator to recolour.
void ChatsButtonTypingAnimationWidget::onPaletteChanged()
{
    if (!isVisibleTo(parentWidget()))
        return;
    delete m_indicator.data();
    updateView();
}

DarkModeButton::DarkModeButton(Profile* profile, QWidget* parent)
    : MButton(parent)
    , m_profile(profile)
{
    setObjectName(QStringLiteral("darkModeButton"));
    setStyle(LeftToolBarButtonStyle::global());
    connect(profile, &Profile::profileUpdated, this, &DarkModeButton::onProfileUpdated);
    connect(this, &MButton::clicked, this, &DarkModeButton::onClicked);
    adjust();
}

// Icon and tool tip show what a click leads to, not the present state: in dark mode they are the
// sun and the light mode text.
void DarkModeButton::adjust()
{
    const bool dark = PaletteConfig::getFrom(m_profile).m_isDarkMode;
    setToolTip(dark ? Msg::light_mode() : Msg::dark_mode());
    setIcon(dark ? Glyphs::sun() : Glyphs::crescent());
}

// The button follows the profile and not its own click, so a change of mode made elsewhere shows
// here as well.
void DarkModeButton::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (PaletteConfig::getFrom(event.oldConfigSections()).m_isDarkMode != PaletteConfig::getFrom(event.newConfigSections()).m_isDarkMode)
        adjust();
}

void DarkModeButton::onClicked()
{
    PaletteConfig config = PaletteConfig::getFrom(m_profile);
    // A click is an explicit choice, so following the system is switched off together with the
    // flip. The icon changes later, when the saved profile reports its update.
    config.m_useSystemMode = false;
    config.m_isDarkMode = !config.m_isDarkMode;
    config.saveTo(m_profile);
}

BillingButton::BillingButton(ViewContext* viewContext, QWidget* parent)
    : MButton(Resources::global().billing, parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("billingButton"));
    if (GlobalActions* actions = viewContext->globalActions())
        setAction(actions->openPricesPageAction(), false);
    setStyle(LeftToolBarButtonStyle::global());
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::BillingMessagesChangedModelEvent }, &BillingButton::refresh);
    refresh();
}

// Showing or hiding the button makes the inner widget's layout ask for a new arrangement, which
// LeftToolBarImpl::eventFilter() turns into a new least height for the strip.
void BillingButton::refresh()
{
    setVisible(m_viewContext->model->billingMessages.contains(BillingMessageType::Default));
}

LoginButton::LoginButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("loginButton"));
    // This style belongs to one button, unlike the shared one, because it keeps a pointer to the
    // button and sets its icon.
    setStyle(new LeftToolBarLoginButtonStyle(viewContext, this));
    connect(this, &MButton::clicked, this, &LoginButton::onClicked);
}

// A right click opens the same menu as a left click.
void LoginButton::contextMenuEvent(QContextMenuEvent*)
{
    onClicked();
}

void LoginButton::onClicked()
{
    (new LoginButtonContextMenu(m_viewContext, this))->popup();
}

LoginButtonContextMenu::LoginButtonContextMenu(ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
{
    setObjectName(QStringLiteral("loginButtonContextMenu"));
    CoreActions* actions = viewContext->coreActions();
    // Without core actions the menu stays empty.
    if (actions == nullptr)
        return;
    addAction(actions->setPresenceStatusToOnlineAction());
    addAction(actions->setPresenceStatusToAwayAction());
    addSeparator();
    addAction(actions->forceLogoutAction());
    addAction(actions->loginLogoutAction());
}

// One style serves all the strip's buttons but the login button. It is made on first use and never
// deleted, so it outlives the buttons that point to it.
LeftToolBarButtonStyle* LeftToolBarButtonStyle::global()
{
    static auto* const instance = new LeftToolBarButtonStyle();
    return instance;
}

bool LeftToolBarButtonStyle::isTextUnderIcon() const
{
    return true;
}

QFont LeftToolBarButtonStyle::font(const MButton*) const
{
    // Starts from the application font at each call, so a later change of that font is taken up.
    QFont font = QApplication::font();
    FontUtil::stepFontSize(-1, &font, nullptr);
    return font;
}

QColor LeftToolBarButtonStyle::textColor(const MButton* button) const
{
    // Disabled is tested first, so a disabled button does not light up under the mouse. An enabled
    // one is white at about 75% (192 of 255) until the mouse is over it.
    if (button->testAttribute(Qt::WA_Disabled))
        return MPalette::instance(button)->text(5);
    if (button->testAttribute(Qt::WA_UnderMouse))
        return QColor(255, 255, 255);
    return QColor(255, 255, 255, 192);
}

QColor LeftToolBarButtonStyle::bgColor(const MButton* button) const
{
    // White at about an eighth (32 of 255) lightens the strip's own colour under the checked tab,
    // so it suits any palette.
    return button->isChecked() ? QColor(255, 255, 255, 32) : QColor(Qt::transparent);
}

// ChatsButton::updateView() reads this size and the padding below, so a change to either also
// moves the overlays on the chats button.
QSize LeftToolBarButtonStyle::iconSizeInDip() const
{
    return QSize(24, 24);
}

QMargins LeftToolBarButtonStyle::paddingInDip() const
{
    return QMargins(8, 8, 8, 8);
}

double LeftToolBarButtonStyle::borderRadiusInDip() const
{
    return 0;
}

namespace {

// One phase for every login button of the process, so that the windows of
// several profiles blink together.
bool blinkPhase = false;

} // namespace

LeftToolBarLoginButtonStyle::LeftToolBarLoginButtonStyle(ViewContext* viewContext, MButton* button)
    : LeftToolBarButtonStyle(button)
    , m_viewContext(viewContext)
    , m_button(button)
{
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
        &LeftToolBarLoginButtonStyle::update);
    update();
}

MyDisplayPresenceStatus LeftToolBarLoginButtonStyle::status() const
{
    return MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus;
}

bool LeftToolBarLoginButtonStyle::isConnecting(const MyDisplayPresenceStatus& status)
{
    // Relies on the order of the enum: every status from ChoosingServer to Authenticating counts
    // as connecting, so a new connecting step has to be placed between them.
    return status >= MyDisplayPresenceStatus::ChoosingServer && status <= MyDisplayPresenceStatus::Authenticating;
}

// Chooses the icon for the present status. The blink timer is started here but ended in
// timerEvent(), at the first tick that finds the connecting over.
void LeftToolBarLoginButtonStyle::update()
{
    const MyDisplayPresenceStatus current = status();
    const Resources& icons = Resources::global();
    if (isConnecting(current)) {
        // An id of 0 means that no timer runs. Moving from one connecting step to the next keeps
        // the running timer, so the rhythm is not broken.
        if (m_blinkTimerId == 0) {
            // Shows a connecting icon straight away, since the first tick comes only after a full
            // interval.
            blink();
            m_blinkTimerId = startTimer(BlinkIntervalMillis, Qt::CoarseTimer);
        }
    } else if (current == MyDisplayPresenceStatus::Offline) {
        m_button->setIcon(icons.offline);
    } else if (current == MyDisplayPresenceStatus::Online) {
        m_button->setIcon(icons.online);
    } else if (current == MyDisplayPresenceStatus::Away) {
        m_button->setIcon(icons.away);
    } else {
        qCritical().noquote() << "MyDisplayPresenceStatus not handled!";
    }
    // A repaint is asked for whatever the icon, because iconColor() reads the status only when the
    // button is painted.
    m_button->update();
}

void LeftToolBarLoginButtonStyle::blink()
{
    m_button->setIcon(blinkPhase ? Resources::global().connecting1 : Resources::global().connecting2);
    blinkPhase = !blinkPhase;
}

void LeftToolBarLoginButtonStyle::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_blinkTimerId)
        return;
    if (isConnecting(status())) {
        blink();
        return;
    }
    killTimer(m_blinkTimerId);
    // Without this reset update() would take the timer for a running one, and the next connecting
    // would not blink.
    m_blinkTimerId = 0;
}

// Picks the colour by status and brightens it by half under the mouse. A status that fits no case
// is logged and gets the base style's colour, without the brightening.
QColor LeftToolBarLoginButtonStyle::iconColor(const MButton* button) const
{
    const MPalette* palette = MPalette::instance(button);
    const MyDisplayPresenceStatus current = status();
    QColor color;
    if (current == MyDisplayPresenceStatus::Offline)
        color = palette->red;
    else if (isConnecting(current))
        color = palette->teal;
    else if (current == MyDisplayPresenceStatus::Online)
        color = palette->green;
    else if (current == MyDisplayPresenceStatus::Away)
        color = palette->yellow;
    else {
        qCritical().noquote() << "MyDisplayPresenceStatus not handled!";
        return MButtonStyleBase::iconColor(button);
    }
    return button->testAttribute(Qt::WA_UnderMouse) ? color.lighter(150) : color;
}

} // namespace left_tool_bar_impl
