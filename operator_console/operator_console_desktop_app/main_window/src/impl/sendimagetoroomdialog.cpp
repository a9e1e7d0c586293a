/*
 * Shows a scaled preview of an image with buttons to close, copy or send it. The dialog keeps the
 * room's id, not the room, and looks it up in the model at each use, as the room can disappear
 * while the dialog is open. Sending writes the full image to a temporary PNG, passes its path to
 * the window's files transfer and closes the dialog. The Send button follows the operator's
 * relation to the room through a model event subscription.
 */
#include "main_window/src/impl/sendimagetoroomdialog.h"

#include "central_widget/centralwidget.h"
#include "config/deploymentpolicy.h"
#include "files_transfer_dialog/filestransferdialog.h"
#include "main_window/src/impl/mainwindowimpl.h"
#include "main_window/src/impl/msg.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_events/roomrelationtypechangedmodelevent.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "top_splitter/topsplitter.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator64>
#include <QVBoxLayout>

namespace main_window_impl {

namespace {

// Both sizes are in device-independent units and are converted with DpiInfo where they are used.
constexpr int SpacingDip = 12;
const QSize PreviewBoxDip(320, 200);

} // namespace

// The window must not be null: its central widget and view context are used right away. The
// central widget is held in a QPointer, which turns null when that widget is destroyed or if it is
// of another type.
SendImageToRoomDialog::SendImageToRoomDialog(qint64 roomId, const QImage& image, MainWindowImpl* mainWindow)
    : QWidget(mainWindow)
    , m_mainWindow(mainWindow)
    , m_centralWidget(qobject_cast<CentralWidget*>(mainWindow->centralWidget()))
    , m_roomId(roomId)
    , m_image(image)
    , m_sendButton(new MButton(Msg::send(), this))
    , m_copyButton(new MButton(Msg::copy_to_clipboard(), this))
    , m_closeButton(new MButton(Msg::close(), this))
{
    setObjectName(QStringLiteral("SendImageToRoomDialog"));
    // Closing also deletes the dialog, so nothing may keep a plain pointer to it past close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Msg::send_screenshot_to_current_chat_room());
    connect(m_sendButton, &QPushButton::clicked, this, &SendImageToRoomDialog::onSendButtonClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &SendImageToRoomDialog::onCopyImageToClipboardButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Subscribed for this room's key alone. The event reports changes, so the call of adjust() at
    // the end of the constructor sets the button's first state.
    mainWindow->viewContext()->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomRelationTypeChangedModelEvent }, ModelEventKey::room(m_roomId), &SendImageToRoomDialog::adjust);

    const DpiInfo dpiInfo(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpiInfo.dipToLogicalX(SpacingDip));
    auto* imageLayout = new QHBoxLayout();
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->setSpacing(0);
    imageLayout->setAlignment(Qt::AlignCenter);
    imageLayout->addWidget(createImageLabel());
    layout->addLayout(imageLayout);
    auto* buttonsLayout = new QHBoxLayout();
    buttonsLayout->setSpacing(dpiInfo.dipToLogicalX(SpacingDip));
    buttonsLayout->addWidget(m_closeButton);
    buttonsLayout->addWidget(m_copyButton);
    buttonsLayout->addWidget(m_sendButton);
    layout->addLayout(buttonsLayout);
    adjust();
}

SendImageToRoomDialog::~SendImageToRoomDialog() = default;

// Static, so the key can be made before any dialog exists. The same profile always gives the same
// key.
ToolWidgetKey SendImageToRoomDialog::panelKey(const QString& profileName)
{
    return ToolWidgetKey(QStringLiteral("main_window_impl::SendImageToRoomDialog"), profileName);
}

QLabel* SendImageToRoomDialog::createImageLabel()
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("imageLabel"));
    // Fitted to the box whatever its size: a small image is enlarged.
    const QSize box = DpiInfo(this).dipToLogical(PreviewBoxDip);
    // The aspect ratio is kept, so one side may fall short of the box. With a box of 320 by 200,
    // an image of 1920 by 1080 becomes 320 by 180, and one of 64 by 64 grows to 200 by 200. The
    // scaled copy is for display; m_image stays at full size.
    label->setPixmap(QPixmap::fromImage(m_image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return label;
}

// Runs once on construction and again on each change of the room's relation type. If the room is
// gone, the button keeps its last state.
void SendImageToRoomDialog::adjust()
{
    const Room* room = m_mainWindow->viewContext()->model->roomPool->findRoomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(m_roomId);
        return;
    }
    // A monitoring operator cannot send.
    m_sendButton->setEnabled(room->roomRelationType == RoomRelationType::Talker);
}

void SendImageToRoomDialog::onCopyImageToClipboardButtonClicked()
{
    // Copies the original image, not the preview, and needs no room, so it works after the room
    // has left the model.
    QApplication::clipboard()->setImage(m_image, QClipboard::Clipboard);
}

void SendImageToRoomDialog::onSendButtonClicked()
{
    // Every failure leaves the dialog open: the image can still be copied or sent again.
    const Room* room = m_mainWindow->viewContext()->model->roomPool->findRoomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical() << "room == nullptr";
        return;
    }
    // Checked before anything is written, so a refused send leaves no file behind.
    if (room->isProactive()) {
        QMessageBox::critical(nullptr, Msg::cannot_transfer_file(), Msg::cannot_transfer_file_invite_a_visitor_first(), QMessageBox::Ok);
        return;
    }
    const QString path = writeTempFile();
    if (path.isEmpty())
        return;
    // The transfer gets a path, not the image, so the file has to remain after this dialog is
    // gone; it is not deleted here.
    m_mainWindow->filesTransferDialog()->sendFilesToRoom(m_roomId, { path }, true);
    close();
}

// Returns an empty path on any failure, after logging it; the caller then stops and keeps the
// dialog open.
QString SendImageToRoomDialog::writeTempFile() const
{
    // A folder of this user's only, checked again now: nobody else may read
    // the image or swap the folder for a link before it is written.
    const QString dirPath = m_tempDirPath.isEmpty() ? DeploymentPolicy::globalInstance()->tempDirPath() : m_tempDirPath;
    if (!DeploymentPolicy::ensurePrivateDir(dirPath)) {
        qCritical().noquote() << "Cannot use the temporary folder:" << dirPath;
        return QString();
    }
    // A random 64-bit number in hexadecimal names the file, so a new image is very unlikely to
    // overwrite one still being sent. It is not padded: 255 would give "ff.png".
    const QString path
        = dirPath + QLatin1Char('/') + QString::number(QRandomGenerator64::global()->generate(), 16) + QStringLiteral(".png");
    if (!m_image.save(path, "png")) {
        qCritical().noquote() << "Cannot save file:" << path;
        return QString();
    }
    return path;
}

void SendImageToRoomDialog::showEvent(QShowEvent* event)
{
    m_sendButton->setFocusLater();
    QWidget::showEvent(event);
}

// Runs however the dialog is hidden, by sending, closing or the window going away, and gives the
// focus back to the current input pane.
void SendImageToRoomDialog::hideEvent(QHideEvent* event)
{
    // Not through the window: this also hides while the window is destroyed,
    // when it is no longer one and its central widget is gone.
    if (CentralWidget* central = m_centralWidget.data())
        central->topSplitter()->focusCurrentInputPane();
    QWidget::hideEvent(event);
}

} // namespace main_window_impl
