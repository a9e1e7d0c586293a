/*
 * Shows the address about to be blocked, takes a comment and carries the block out. Room id and
 * address are fixed when the box opens, so later changes to the visitor's details do not alter
 * what is blocked. The block button leaves the room, sends the request and hands the resulting job
 * to a progress widget; both buttons end with the box deleting itself. While it is open, the box
 * follows the operator's permission.
 */
#include "room_actions/src/impl/blockvisitorbyipconfirmationmessagebox.h"

#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "model_events/modelevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_base/tooltiptext.h"
#include "room_actions/confirmationmessagebox.h"
#include "room_actions/src/impl/blockvisitorbyipprocesswidget.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

namespace room_actions_impl {

namespace {

// The widest the address is drawn, before scaling to the screen.
constexpr int AddressWidthInDip = 300;

MButton* newButton(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* button = new MButton(text, parent);
    button->setObjectName(objectName);
    // Fixed horizontally, so a button keeps the width of its size hint and does not stretch with
    // the box.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}

// The row has no parent yet: the caller's addLayout adopts it and moves its widgets under the
// container. That is how m_ipLabel and m_commentEdit, created as children of the box, end up
// inside rows.
QHBoxLayout* newRow(QWidget* first, QWidget* second)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft);
    row->addWidget(first);
    row->addWidget(second);
    return row;
}

} // namespace

BlockVisitorByIPConfirmationMessageBox::BlockVisitorByIPConfirmationMessageBox(ViewContext* viewContext, qint64 roomId, const QString& ip)
    : MMessageBox(viewContext->mainWindow())
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_ip(ip)
    , m_ipLabel(new QLabel(this))
    , m_commentEdit(new QLineEdit(this))
    , m_blockButton(newButton(Msg::block(), QStringLiteral("blockButton"), this))
    , m_cancelButton(newButton(TrCommon::cancel(), QStringLiteral("cancelButton"), this))
{
    setObjectName(QStringLiteral("BlockVisitorByIPConfirmationMessageBox"));
    setWindowTitle(Msg::block_this_visitors_ip_address());
    const DpiInfo dpiInfo(this);

    // The address comes from the visitor's details: shown as text, and cut
    // in the middle when it would stretch the box.
    m_ipLabel->setObjectName(QStringLiteral("ipLabel"));
    // Without this QLabel guesses the format and would render a value that looks like rich text.
    m_ipLabel->setTextFormat(Qt::PlainText);
    // Measured in the label's own font. Only the label gets the shortened text; m_ip keeps the
    // full address for the request.
    const QString shown = m_ipLabel->fontMetrics().elidedText(ip, Qt::ElideMiddle, dpiInfo.dipToLogicalX(AddressWidthInDip));
    m_ipLabel->setText(shown);
    if (shown != ip)
        m_ipLabel->setToolTip(ToolTipText::plain(ip, OutsideText::LongestLine));
    m_commentEdit->setObjectName(QStringLiteral("commentEdit"));
    m_commentEdit->setMinimumWidth(dpiInfo.dipToLogicalX(250));

    auto* rows = new QWidget(this);
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpiInfo.dipToLogicalY(16));
    layout->addLayout(newRow(new QLabel(Msg::ip_address(), rows), m_ipLabel));
    layout->addLayout(newRow(new QLabel(Msg::comment(), rows), m_commentEdit));
    setWidgets({ rows });
    // Blocking ends the chat and shuts the visitor out.
    m_blockButton->setDestructive(true);
    setButtons({ m_blockButton, m_cancelButton });

    connect(m_blockButton, &MButton::clicked, this, &BlockVisitorByIPConfirmationMessageBox::onBlockButtonClicked);
    connect(m_cancelButton, &MButton::clicked, this, &QObject::deleteLater);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPermissionsChangedModelEvent }, &BlockVisitorByIPConfirmationMessageBox::updateEnabled);
    // Sets the state for the permission as it is now; the subscription above covers later changes.
    updateEnabled();
}

QSize BlockVisitorByIPConfirmationMessageBox::sizeHint() const
{
    // The title is a whole phrase and may be wider than the two rows, so it gets the same widening
    // as the plain confirmation.
    return ConfirmationMessageBox::fitTitle(this, MMessageBox::sizeHint());
}

void BlockVisitorByIPConfirmationMessageBox::onBlockButtonClicked()
{
    // Left whatever the leave question setting says; when the room went
    // meanwhile the controller only logs, and the address is still blocked.
    m_viewContext->controller->leaveRoom(m_roomId);
    // Sends the full address, with the comment as it stands at the click; an empty comment is sent
    // too.
    ControllerAsyncJob* job = m_viewContext->controller->sendCreateBlockedIPRequestToChatServer(m_ip, m_commentEdit->text());
    // Over the main window, also when this panel was undocked: its own
    // window closes with the box and would take the progress with it.
    QWidget* host = m_viewContext->mainWindow() != nullptr ? m_viewContext->mainWindow()->window() : window();
    // The progress widget is a child of the host and not of this box, so it stays when the box is
    // deleted. The host is the main window's top-level window, which differs from the main window
    // when that is embedded in another widget, as in the gallery.
    OverlayWidget::showNeatly(new BlockVisitorByIPProcessWidget(job, host), host);
    deleteLater();
}

void BlockVisitorByIPConfirmationMessageBox::updateEnabled()
{
    // Disabling the box disables its child widgets too, so a block cannot be started by a click
    // once the permission is withdrawn; a later grant enables them again.
    setEnabled(m_viewContext->model->myOperatorPermissions->m_blockVisitorsPermissionGranted);
}

} // namespace room_actions_impl
