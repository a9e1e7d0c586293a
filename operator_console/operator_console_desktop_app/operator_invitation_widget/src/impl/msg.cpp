/*
 * Supplies the invitation popup's title in six languages, with the choice between them left to Tr.
 */
#include "operator_invitation_widget/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace operator_invitation_widget_impl {

const QString& Msg::inviteOperatorToCurrentRoom()
{
    // Built on the first call and kept until the program ends, so later calls only look up the
    // text.
    static const Tr m {
        { Tr::English, QStringLiteral("Invite operator to current room") },
        { Tr::Russian, QStringLiteral("Пригласить оператора в текущую комнату") },
        { Tr::Chinese, QStringLiteral("邀请客服加入当前聊天室") },
        { Tr::German, QStringLiteral("Operator in den aktuellen Raum einladen") },
        { Tr::French, QStringLiteral("Inviter un opérateur dans le salon actuel") },
        { Tr::Vietnamese, QStringLiteral("Mời nhân viên vào phòng hiện tại") },
    };
    return m.text();
}

} // namespace operator_invitation_widget_impl
