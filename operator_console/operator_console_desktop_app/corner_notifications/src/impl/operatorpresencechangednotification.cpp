/*
 * Tells that a colleague's presence changed, with wording, colour and icon chosen by the new
 * status. The operator is kept by number and fetched from the pool each time: the constructor
 * takes the name and status to show, while eventConfig() picks the settings by the status at the
 * moment of the call. An operator who is not in the pool, or a status outside the three known
 * ones, discards the notification during construction.
 */
#include "corner_notifications/src/impl/operatorpresencechangednotification.h"

#include "config/eventsconfig.h"
#include "corner_notifications/src/impl/msg.h"
#include "corner_notifications/src/impl/resources.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/operatorpool.h"
#include "model_entities/operator.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "view_context/viewcontext.h"

#include <QDebug>

namespace corner_notifications_impl {

namespace {

// What one status looks like: its word, its icon and a text colour for each sort of palette.
struct PresenceLook
{
    // The status words stay English in every display language.
    const char* word;
    // Used on a light palette.
    const char* color;
    // The dark green and red could not be read on a dark palette, nor the
    // bright amber of away on a light one.
    const char* colorOnDark;
    Resources::Icon icon;
};

/// Null for a status outside the three.
const PresenceLook* presenceLook(const OperatorPresenceStatus& status)
{
    // Static, so that the returned pointers stay valid after the function ends.
    static const PresenceLook online { "Online", "#008000", "#4cc24c", Resources::OperatorOnlineIcon };
    static const PresenceLook offline { "Offline", "#b00000", "#ff6b5e", Resources::OperatorOfflineIcon };
    static const PresenceLook away { "Away", "#a06800", "#fcc000", Resources::OperatorAwayIcon };
    switch (status.m_value) {
    case OperatorPresenceStatus::Online:
        return &online;
    case OperatorPresenceStatus::Offline:
        return &offline;
    case OperatorPresenceStatus::Away:
        return &away;
    }
    // Reached only by a value that no case covers, as each case returns.
    qCritical().noquote() << "Unexpected PresenceStatus:" << status.displayName();
    return nullptr;
}

} // namespace

OperatorPresenceChangedNotification::OperatorPresenceChangedNotification(ViewContext* viewContext, qint64 operatorNumber)
    : NotificationWidget(viewContext)
    , m_operatorNumber(operatorNumber)
{
    const Operator* anOperator = findOperator();
    const PresenceLook* look = anOperator == nullptr ? nullptr : presenceLook(anOperator->m_presenceStatus);
    // Covers both a missing operator and an unknown status; from here on anOperator and look are
    // not null.
    if (look == nullptr) {
        discard();
        return;
    }
    const QString word = QLatin1String(look->word);
    // The status's colour, as dark or light as it must be to read on the card.
    const MPalette* palette = MPalette::instance(this);
    // The table's colour is the starting point, #ff6b5e for Offline on a dark palette, and is then
    // fitted to the window colour in use.
    const QColor color = ColorUtil::withContrast(QColor::fromString(QLatin1String(palette->isDark() ? look->colorOnDark : look->color)),
        palette->qpalette().color(QPalette::Window), 4.5);
    // The title is plain text and takes the name isolated only; the body is HTML and needs the
    // variant made for markup.
    setWindowTitle(Msg::operator_is_now().arg(OutsideText::isolated(anOperator->m_nickName)) + QLatin1Char(' ') + word);
    setHtml(Msg::operator_is_now().arg(QStringLiteral(" <b>") + OutsideText::isolatedHtml(anOperator->m_nickName) + QStringLiteral("</b>"))
        + QStringLiteral(" <b style=\"color:%1\">%2</b>").arg(color.name(), word));
    setIcon(iconImage(look->icon));
    // Replaces the height the base constructor fixed and leaves its width alone.
    setFixedHeight(FixedHeight);
}

EventConfig OperatorPresenceChangedNotification::eventConfig() const
{
    // Returned for a missing operator or an unknown status, so callers get a usable config in any
    // case.
    static const EventConfig unknownPresenceConfig;
    const Operator* anOperator = findOperator();
    if (anOperator == nullptr)
        return unknownPresenceConfig;
    const EventsConfig& config = EventsConfig::getFrom(m_viewContext->profile);
    // Reads the present status, not the one shown: if a colleague shown as online has gone offline
    // since, m_operatorOffline applies.
    switch (anOperator->m_presenceStatus.m_value) {
    case OperatorPresenceStatus::Online:
        return config.m_operatorOnline;
    case OperatorPresenceStatus::Offline:
        return config.m_operatorOffline;
    case OperatorPresenceStatus::Away:
        return config.m_operatorAway;
    }
    qCritical().noquote() << "Unexpected PresenceStatus:" << anOperator->m_presenceStatus.displayName();
    return unknownPresenceConfig;
}

Operator* OperatorPresenceChangedNotification::findOperator() const
{
    // The pool's own object, null after a logged error; callers must test it and must not delete
    // it.
    Operator* anOperator = m_viewContext->model->operatorPool->findOperatorByOperatorNumber(m_operatorNumber);
    if (anOperator == nullptr)
        qCritical().noquote() << ModelError::msgOperatorNotFoundByOperatorNumber(m_operatorNumber);
    return anOperator;
}

} // namespace corner_notifications_impl
