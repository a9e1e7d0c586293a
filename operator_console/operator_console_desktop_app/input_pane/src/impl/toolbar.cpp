/*
 * Builds the row of icon buttons across the top of a room's input pane and keeps its enabled state
 * in step with the room. Room buttons mirror actions looked up in the view context, edit buttons
 * mirror actions the text editor creates, and three special buttons handle their own clicks or
 * icon. The constructor creates the buttons, puts them in a layout that can overflow into a menu,
 * then subscribes to the room's events. Each such event runs ToolBar::adjust(), which recomputes
 * the state from the room itself, so no state is carried from one event to the next.
 */
#include "input_pane/src/impl/toolbar.h"

#include "emoticon.h"

#include "input_pane/src/impl/inputpaneimpl.h"
#include "input_pane/src/impl/msg.h"
#include "input_pane/src/impl/resources.h"
#include "input_pane/src/impl/roomevents.h"
#include "input_pane/src/impl/selectemoticondialog.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_middle/misc/overflowtoolbarlayout.h"
#include "qtaux_widgets_middle/misc/toolbarseparatorwidget.h"
#include "text_message_editor_gui/src/textmessageeditor.h"
#include "view_context/mainwindowactions.h"
#include "view_context/roomactions.h"
#include "view_context/roomtoimagepreviewrelations.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QPainter>

namespace input_pane_impl {

namespace {

constexpr int MarginDip = 2;
constexpr int SpacingDip = 2;

/// The room's action, null when nobody made the room's actions.
QAction* roomAction(ViewContext* viewContext, qint64 roomId, QAction* (RoomActions::*getter)() const)
{
    // The actions are looked up by room id while the tool bar is being built. A null result here
    // travels on to the ToolBarButton constructor, which then leaves the button disabled, so
    // callers need no check of their own.
    const RoomActions* actions = viewContext->roomActions(roomId);
    return actions == nullptr ? nullptr : (actions->*getter)();
}

} // namespace

// One instance serves every tool bar button. That works because the style holds no data of its
// own: whatever differs between buttons is read from the button passed to each method.
ToolBarButtonStyle* ToolBarButtonStyle::global()
{
    static ToolBarButtonStyle style;
    return &style;
}

QSize ToolBarButtonStyle::iconSizeInDip() const
{
    return QSize(20, 20);
}

QMargins ToolBarButtonStyle::paddingInDip() const
{
    return QMargins(12, 4, 12, 4);
}

QColor ToolBarButtonStyle::bgColor(const MButton* button) const
{
    // A disabled button under the mouse would look clickable.
    if (!button->testAttribute(Qt::WA_UnderMouse) || !button->isEnabled())
        return QColor(Qt::transparent);
    const MPalette* palette = MPalette::instance(button);
    const bool dark = palette->isDark();
    const QColor overlay = dark ? QColor(255, 255, 255, 0x10) : QColor(0, 0, 0, 0x10);
    // The overlay has alpha 0x10, 16 of 255 or about 6 %, and is stacked over a palette colour. A
    // hovered button gets one overlay and a pressed one gets it twice, so the press shows as a
    // further step in the same direction: lighter in dark mode, darker in light mode.
    QList<QColor> layers { dark ? palette->bg(3) : palette->bg(2), overlay };
    if (button->isDown())
        layers.append(overlay);
    return ColorUtil::combineColors(layers);
}

// A disabled button's grey icon is tinted twice, first in the text colour and
// then in the icon colour: the first pass keeps the alpha, the second fades it
// once, as it fades a coloured icon (the screenshot's), which only it tints.
QColor ToolBarButtonStyle::textColor(const MButton* button) const
{
    // Only the alpha is replaced, so the disabled text colour keeps its hue while the fading is
    // left to the icon colour. Fading here as well would make a grey icon paler than a coloured
    // one.
    QColor color = MButtonStyleLight::textColor(button);
    if (!button->isEnabled())
        color.setAlpha(255);
    return color;
}

QColor ToolBarButtonStyle::iconColor(const MButton* button) const
{
    // An enabled button returns an invalid QColor, meaning no icon colour of its own. The disabled
    // case asks the base class directly, since this class's textColor() would return the colour
    // with its alpha already forced to 255.
    return button->isEnabled() ? QColor() : MButtonStyleLight::textColor(button);
}

ToolBarButton::ToolBarButton(QWidget* parent)
    : MButton(parent)
{
    setStyle(ToolBarButtonStyle::global());
}

ToolBarButton::ToolBarButton(const SvgIcon& icon, QAction* action, QWidget* parent)
    : ToolBarButton(parent)
{
    // This overload delegates to the plain constructor first, so the shared style is already set
    // when the icon and the action arrive.
    setIcon(icon);
    if (action != nullptr)
        setAction(action, false);
    else
        setEnabled(false);
}

ShowCannedResponsesButton::ShowCannedResponsesButton(ViewContext* viewContext, QWidget* parent)
    : ToolBarButton(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("cannedResponsesButton"));
    setIcon(Resources::global().cannedResponsesIcon);
    // No tool tip; the name is what the overflow menu and screen readers show.
    const MainWindowActions* actions = viewContext->mainWindowActions();
    // The name is copied once, at construction. If the main window's actions are not set by then,
    // the button simply stays without an accessible name.
    if (actions != nullptr && actions->showCannedResponsesAction() != nullptr)
        setAccessibleName(actions->showCannedResponsesAction()->text());
    connect(this, &MButton::clicked, this, &ShowCannedResponsesButton::onClicked);
}

// The action is looked up again on each click instead of being kept from the constructor, so the
// button holds no pointer that could outlive the action set. Without an action the click does
// nothing.
void ShowCannedResponsesButton::onClicked()
{
    const MainWindowActions* actions = m_viewContext->mainWindowActions();
    if (actions != nullptr && actions->showCannedResponsesAction() != nullptr)
        actions->showCannedResponsesAction()->trigger();
}

SelectSmileyButton::SelectSmileyButton(TextMessageEditor* editor, QWidget* parent)
    : ToolBarButton(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("selectSmileyButton"));
    setIcon(Resources::global().selectSmileyIcon);
    setToolTip(Msg::select_smiley());
    connect(this, &MButton::clicked, this, &SelectSmileyButton::onClicked);
}

void SelectSmileyButton::setStandIn(QWidget* standIn)
{
    m_standIn = standIn;
}

void SelectSmileyButton::onClicked()
{
    // Out of the row, chosen from the overflow menu, it opens where the menu opened.
    const bool inSight = isVisible() && !visibleRegion().isEmpty();
    const QWidget* anchor = inSight || m_standIn == nullptr ? static_cast<QWidget*>(this) : m_standIn.data();
    // The mapped point is the anchor's last pixel row, and one pixel is added afterwards in global
    // coordinates. With a height of 28, row 27 is mapped and the picker starts on the row below
    // it.
    const QPoint below = anchor->mapToGlobal(QPoint(0, anchor->height() - 1)) + QPoint(0, 1);
    // The button is the picker's parent, and m_picker is a QPointer, so picker() turns null by
    // itself when the dialog is deleted.
    m_picker = new SelectEmoticonDialog(below, this);
    connect(m_picker, &SelectEmoticonDialog::emoticonSelected, m_editor, &TextMessageEditor::insertEmoticon);
}

ToggleImagePreviewButton::ToggleImagePreviewButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : ToolBarButton(
        Resources::global().showImagePreviewsIcon, roomAction(viewContext, roomId, &RoomActions::toggleRoomImagePreviewAction), parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("toggleImagePreviewButton"));
    // The signal is raised for whichever room changed, so the id is compared first. Passing this
    // as the context object ends the connection when the button is destroyed.
    connect(viewContext, &ViewContext::roomToImagePreviewRelationsChanged, this, [this](qint64 changedRoomId) {
        if (changedRoomId == m_roomId)
            adjust();
    });
    // The icon given to the base constructor is only a starting value; this call picks the one
    // that matches the room's current setting.
    adjust();
}

void ToggleImagePreviewButton::adjust()
{
    // For an unknown room the problem is logged and the icon stays as it was. The tool bar is
    // still built in that case, and ToolBar::adjust() disables it.
    if (m_viewContext->model->roomPool->findRoomByRoomId(m_roomId) == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(m_roomId);
        return;
    }
    const Resources& resources = Resources::global();
    setIcon(m_viewContext->roomToImagePreviewRelations->showImagePreviewByRoomId(m_roomId) ? resources.showImagePreviewsIcon
                                                                                           : resources.hideImagePreviewsIcon);
}

ToolBar::ToolBar(InputPaneImpl* pane, QWidget* parent)
    : QWidget(parent)
    , m_pane(pane)
{
    setObjectName(QStringLiteral("toolBar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ViewContext* viewContext = pane->viewContext();
    const qint64 roomId = pane->roomId();
    TextMessageEditor* editor = pane->editor();
    const Resources& resources = Resources::global();
    // Creates a button for one of the editor's standard actions. The action is made without a
    // parent because the button does not exist yet, and is handed to the button right after, so
    // both are deleted together.
    const auto standardButton = [this, editor](const SvgIcon& icon, TextMessageEditor::StandardAction kind) {
        QAction* action = editor->createStandardAction(kind, nullptr);
        auto* button = new ToolBarButton(icon, action, this);
        // Each button owns its action.
        if (action != nullptr)
            action->setParent(button);
        return button;
    };

    m_cannedResponsesButton = new ShowCannedResponsesButton(viewContext, this);
    auto* inviteButton
        = new ToolBarButton(resources.inviteOperatorIcon, roomAction(viewContext, roomId, &RoomActions::showOperatorsInvitationList), this);
    auto* sendFileButton = new ToolBarButton(resources.sendFileIcon, roomAction(viewContext, roomId, &RoomActions::sendFilesAction), this);
    auto* sendImageButton = new ToolBarButton(
        resources.sendImageFromClipboardIcon, roomAction(viewContext, roomId, &RoomActions::sendImageFromClipboardAction), this);
    auto* snippingButton
        = new ToolBarButton(Glyphs::snippingTool(), roomAction(viewContext, roomId, &RoomActions::snippingToolAction), this);
    m_selectSmileyButton = new SelectSmileyButton(editor, this);
    auto* selectAllButton = standardButton(resources.selectAllIcon, TextMessageEditor::SelectAll);
    auto* cutButton = standardButton(resources.cutIcon, TextMessageEditor::Cut);
    auto* copyButton = standardButton(resources.copyIcon, TextMessageEditor::Copy);
    auto* pasteButton = standardButton(resources.pasteIcon, TextMessageEditor::Paste);
    auto* undoButton = standardButton(Glyphs::undo(), TextMessageEditor::Undo);
    auto* redoButton = standardButton(Glyphs::redo(), TextMessageEditor::Redo);
    m_toggleImagePreviewButton = new ToggleImagePreviewButton(roomId, viewContext, this);
    auto* blockButton = new ToolBarButton(resources.blockIcon, roomAction(viewContext, roomId, &RoomActions::blockVisitorByIPAction), this);

    // A pane narrower than the row (split mode) keeps one row of whole
    // buttons; the last ones move to the overflow menu.
    auto* layout = new OverflowToolBarLayout(this);
    layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(MarginDip));
    layout->setSpacingInDip(SpacingDip);
    // The order here is the order on the row, and therefore also decides which buttons overflow
    // first: those at the end. The five groups hold 14 buttons, and a separator goes before every
    // group but the first, which makes 18 items in the layout.
    const QList<QList<MButton*>> groups { { m_cannedResponsesButton, inviteButton },
        { sendFileButton, sendImageButton, snippingButton, m_selectSmileyButton }, { selectAllButton, cutButton, copyButton, pasteButton },
        { undoButton, redoButton }, { m_toggleImagePreviewButton, blockButton } };
    for (const QList<MButton*>& group : groups) {
        if (layout->count() > 0)
            layout->addWidget(new ToolBarSeparatorWidget(Qt::Vertical, this));
        for (MButton* button : group)
            layout->addWidget(button);
    }
    // The overflow button is handed over through setOverflowButton() and not added with the
    // groups, so it is no item of the row that could itself be moved into the menu.
    auto* overflowButton = new ToolBarButton(this);
    overflowButton->setObjectName(QStringLiteral("overflowButton"));
    overflowButton->setIcon(Glyphs::createIcon(QStringLiteral("threeDotMenu")));
    overflowButton->setToolTip(Msg::more_actions());
    layout->setOverflowButton(overflowButton);
    m_selectSmileyButton->setStandIn(overflowButton);

    // The subscription reports only later changes, so adjust() is also called once directly to set
    // the initial state.
    viewContext->model->modelEventDispatcher->subscribe(this, WritabilityKinds, ModelEventKey::room(pane->roomId()), &ToolBar::adjust);
    adjust();
}

// Works on two levels. Disabling the bar disables all its children through Qt, for a missing room
// or a proactive invitation that is still pending. Enabling it again brings back only children not
// disabled on their own, so buttons that mirror a disabled action stay grey. The canned responses
// and smiley buttons mirror no action, hence they are set here from the relation.
void ToolBar::adjust()
{
    const Room* room = m_pane->findRoom();
    if (room == nullptr || (room->isProactive() && room->isProactivePending())) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    const bool talker = room->roomRelationType == RoomRelationType::Talker;
    m_cannedResponsesButton->setEnabled(talker);
    m_selectSmileyButton->setEnabled(talker);
}

void ToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::instance(this);
    // The bar uses the palette level just below the one a hovered button starts from. The fill
    // must come before the edges, or it would cover the two hairlines.
    painter.fillRect(rect(), palette->isDark() ? palette->bg(2) : palette->bg(1));
    PainterUtil::drawOnePhysicalPixelEdges(palette->hairline, Qt::TopEdge | Qt::BottomEdge, &painter);
}

} // namespace input_pane_impl
