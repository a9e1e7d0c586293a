#include "room_actions/src/impl/leaveroomconfirmationmessagebox.h"

#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/roompool.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>

namespace room_actions_impl {

LeaveRoomConfirmationMessageBox::LeaveRoomConfirmationMessageBox(qint64 roomId, ViewContext* viewContext)
    : MMessageBox(viewContext->mainWindow())
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_yesButton(new MButton(Msg::yes(), this))
    , m_noButton(new MButton(Msg::no(), this))
{
    setObjectName(QStringLiteral("LeaveRoomConfirmationMessageBox"));
    m_yesButton->setObjectName(QStringLiteral("yesButton"));
    m_noButton->setObjectName(QStringLiteral("noButton"));
    setWindowTitle(Msg::are_you_sure_you_want_to_close_this_room());
    setHtml(Msg::are_you_sure_you_want_to_close_this_room().toHtmlEscaped());
    setButtons({ m_yesButton, m_noButton });

    connect(m_yesButton, &MButton::clicked, this, &LeaveRoomConfirmationMessageBox::onYesButtonClicked);
    connect(m_noButton, &MButton::clicked, this, &QObject::deleteLater);
    QTimer::singleShot(0, m_yesButton, [yes = m_yesButton] { yes->setFocus(); });
}

QSize LeaveRoomConfirmationMessageBox::sizeHint() const
{
    // Wide enough for the question on one line, also in the panel's title
    // bar beside its two buttons.
    const QSize base = MMessageBox::sizeHint();
    return QSize(std::max(base.width(), fontMetrics().horizontalAdvance(windowTitle()) + DpiInfo(this).dipToLogicalX(100)), base.height());
}

void LeaveRoomConfirmationMessageBox::onYesButtonClicked()
{
    deleteLater();
    if (m_viewContext->model->roomPool->contains(m_roomId))
        m_viewContext->controller->leaveRoom(m_roomId);
}

} // namespace room_actions_impl
