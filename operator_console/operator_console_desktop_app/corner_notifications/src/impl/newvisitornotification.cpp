/*
 * Builds the notice of newly arrived visitors from their ids. For a single visitor whom the pool
 * still knows, composeHtml() writes the text and also stores his id in m_visitorId, which
 * showVisitor() needs once the button is clicked. With several visitors the text is a count and
 * the id stays -1.
 */
#include "corner_notifications/src/impl/newvisitornotification.h"

#include "config/eventsconfig.h"
#include "corner_notifications/src/impl/msg.h"
#include "corner_notifications/src/impl/resources.h"
#include "country_info/countryinfo.h"
#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/mbutton.h"
#include "view_context/viewcontext.h"

#include <QDebug>

namespace corner_notifications_impl {

NewVisitorNotification::NewVisitorNotification(ViewContext* viewContext, const QList<qint64>& visitorIds)
    : NotificationWidget(viewContext)
{
    setIcon(iconImage(Resources::NewVisitorIcon));
    setWindowTitle(Msg::new_visitor());
    setHtml(composeHtml(visitorIds));
    auto* show = new MButton(Msg::show(), nullptr);
    show->setObjectName(QStringLiteral("showButton"));
    addButton(show);
    connect(show, &MButton::clicked, this, &NewVisitorNotification::showVisitor);
}

EventConfig NewVisitorNotification::eventConfig() const
{
    return EventsConfig::getFrom(m_viewContext->profile).m_newVisitor;
}

void NewVisitorNotification::showVisitor()
{
    // -1 is the value left when composeHtml() did not settle on one visitor.
    if (m_visitorId == -1) {
        qCritical().noquote() << "visitorId is wrong";
        return;
    }
    // Looked up again, since the visitor may have left the pool between the making of the notice
    // and the click.
    if (m_viewContext->model->visitorPool->findVisitorByVisitorId(m_visitorId) == nullptr) {
        qCritical().noquote() << "visitor is null";
        return;
    }
    raiseMainWindow();
    Q_EMIT m_viewContext->showVisitorInVisitorListRequested(m_visitorId);
    fade();
}

namespace {

// A value in the notice's sentence: a few lines of it at most, isolated.
QString shownValue(const QString& value)
{
    // Escaping comes last, so that shortening the value cannot cut an escaped character in two.
    return OutsideText::isolatedValue(value, OutsideText::LongestWrappedValue).toHtmlEscaped();
}

} // namespace

QString NewVisitorNotification::composeHtml(const QList<qint64>& visitorIds)
{
    // Three ids give the counting sentence with 3 in it; an empty list takes this way too, with 0.
    if (visitorIds.size() != 1)
        return Msg::new_visitors_enter_the_site().arg(visitorIds.size());
    const Visitor* visitor = m_viewContext->model->visitorPool->findVisitorByVisitorId(visitorIds.first());
    if (visitor == nullptr)
        return QString();
    // Set only past the null check, so a stored id is one the pool knew when the notice was made.
    m_visitorId = visitor->m_visitorId;
    QString html;
    const GeoLocationInfo& location = visitor->m_geoLocationInfo;
    if (!location.m_isNull) {
        const CountryInfo& country = CountryInfo::findCountryInfoByCountryCode(location.m_countryCode);
        QString flag;
        QString name;
        // A code without a known country leaves flag and name empty. With a known one and the city
        // Paris, the line is the flag, a space, the country's name and ", Paris".
        if (!country.isNull()) {
            flag = QStringLiteral("<img src='") + country.flagPath().toHtmlEscaped() + QStringLiteral("'>");
            name = country.name().toHtmlEscaped();
        }
        html = flag + QLatin1Char(' ') + name;
        if (!location.m_city.isEmpty())
            html += QStringLiteral(", ") + shownValue(location.m_city);
    }
    html += QStringLiteral("<br>") + Msg::ip_address() + QLatin1Char(' ') + shownValue(visitor->m_ipAddress);
    return html;
}

} // namespace corner_notifications_impl
