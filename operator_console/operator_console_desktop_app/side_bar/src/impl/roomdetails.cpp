/*
 * Fills the side bar's visitor pane from two sources: the details attached to the room's first
 * visitor talker and the visitor that the model relates to the room. A change of room or palette
 * clears the three sections and runs both passes, while a model event runs the pass or passes it
 * concerns. Both passes begin with the same check for a current room, which swaps the sections for
 * the placeholder when there is none. The talker's address, host and browser take precedence, and
 * monitoring supplies them only when the room has no visitor talker. The context menu copies the
 * text of the three sections.
 */
#include "side_bar/src/impl/roomdetails.h"

#include "qtaux_core_base/outsidetext.h"
#include "side_bar/src/impl/msg.h"
#include "side_bar/src/impl/roomdetailsgeneralinfo.h"
#include "side_bar/src/impl/roomdetailsprechatsurveyinfo.h"
#include "side_bar/src/impl/roomdetailstechnologyinfo.h"
#include "side_bar/src/impl/roomdetailstextlabel.h"
#include "side_bar/src/impl/sidebarindentations.h"

#include "country_info/countryinfo.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/roomtalker.h"
#include "model_entities/visitor.h"
#include "model_events/modelevent.h"
#include "model_events/talkersupdatedmodelevent.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "room_details_view/src/impl/roomdetailshtmlgenerator.h"
#include "user_agent_http_header_parser/useragenthttpheaderparser.h"
#include "view_context/viewcontext.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace side_bar_impl {

namespace {

// Keys compared with the names of incoming details, not labels for display: translating or
// rewording them would send those details to the survey rows.
const QString IpAddressName = QStringLiteral("IP Address");
const QString BrowserOsName = QStringLiteral("Browser/OS");
const QString CalledFromName = QStringLiteral("Called From");
const QString HostNameName = QStringLiteral("Host Name");
// Compared with the visitor's referrer; a match leaves the referrer row empty and so hidden.
const QString UnknownReferrer = QStringLiteral("Unknown");

// Details the server sends for its own use, or that other rows already show.
const QStringList& excludedTalkerDetailNames()
{
    // Matched exactly and with regard to case, after the colon at the end of a name is trimmed, so
    // entries are written without one.
    static const QStringList names { QStringLiteral("Referrer"), QStringLiteral("visitorSessionId"), QStringLiteral("btnHash"),
        QStringLiteral("companyLogin"), QStringLiteral("location"), QStringLiteral("extraFields"), QStringLiteral("isLoadAfterLeavingRoom"),
        QStringLiteral("isLoadedFromBanner"), QStringLiteral("family"), QStringLiteral("display"), QStringLiteral("called-from-url") };
    return names;
}

} // namespace

RoomDetails::RoomDetails(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_placeholder(new RoomDetailsTextLabel(this))
    , m_preChatSurveyInfo(new RoomDetailsPreChatSurveyInfo(this))
    , m_generalInfo(new RoomDetailsGeneralInfo(this))
    , m_technologyInfo(new RoomDetailsTechnologyInfo(this))
{
    setObjectName(QStringLiteral("RoomDetails"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);

    m_placeholder->setObjectName(QStringLiteral("placeholder"));
    FontUtil::stepFontSize(1, m_placeholder);
    m_placeholder->setPlainText(Msg::active_chats_details());
    m_placeholder->setTextInteractionFlags(Qt::NoTextInteraction);
    // Alignment applies to the selected paragraphs, so the whole text is selected first; the fresh
    // cursor set afterwards drops the selection again.
    m_placeholder->selectAll();
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setTextCursor(QTextCursor(m_placeholder->document()));
    const QMargins margins = SideBarIndentations(DpiInfo(this)).margins;
    auto* placeholderLayout = new QHBoxLayout;
    placeholderLayout->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
    placeholderLayout->setSpacing(0);
    placeholderLayout->addWidget(m_placeholder);

    layout->addLayout(placeholderLayout);
    layout->addWidget(m_preChatSurveyInfo);
    layout->addWidget(m_generalInfo);
    layout->addWidget(m_technologyInfo);

    // Fills the pane at once, as a room may already be current and no signal would announce it.
    rebuild();

    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomDetails::onCurrentRoomChanged);
    // Each type listed here needs a case in onModelEvent(), whose default branch ignores the rest.
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::VisitorPoolUpdatedModelEvent, ModelEventType::VisitorPoolLoadingFinishedModelEvent,
            ModelEventType::VisitorMonitoringChangedModelEvent, ModelEventType::VisitorToRoomRelationUpdatedModelEvent,
            ModelEventType::VisitorPoolClearedModelEvent, ModelEventType::TalkersUpdatedModelEvent },
        &RoomDetails::onModelEvent);
    connect(MPalette::instance(this), &MPalette::changed, this, &RoomDetails::updateAppearance);
}

void RoomDetails::onCurrentRoomChanged(qint64, qint64)
{
    // The ids are not used: both passes ask the view context for the room, so it must already hold
    // the new one when it emits the signal.
    rebuild();
}

void RoomDetails::updateAppearance()
{
    // The colours are written into the rows' markup.
    rebuild();
}

void RoomDetails::rebuild()
{
    // Both passes write only the rows they have values for, so the previous room's rows would
    // remain without this. A new talker with no host detail, for example, leaves the host row
    // untouched.
    clearSections();
    // The talker goes first because the custom fields of the second pass are checked against the
    // survey rows built here.
    updateTalkerDetails();
    updateVisitorMonitoring();
}

void RoomDetails::clearSections()
{
    m_preChatSurveyInfo->clear();
    m_generalInfo->clear();
    m_technologyInfo->clear();
}

bool RoomDetails::showRoomOrPlaceholder()
{
    // An event can start one pass alone after the room has gone, so the sections are emptied here
    // and not only in rebuild().
    if (!m_viewContext->currentRoom()) {
        clearSections();
        m_placeholder->show();
        return false;
    }
    m_placeholder->hide();
    return true;
}

void RoomDetails::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::VisitorPoolUpdatedModelEvent:
    case ModelEventType::VisitorPoolLoadingFinishedModelEvent:
    case ModelEventType::VisitorMonitoringChangedModelEvent:
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent:
        updateVisitorMonitoring();
        break;
    case ModelEventType::VisitorPoolClearedModelEvent:
        updateTalkerDetails();
        updateVisitorMonitoring();
        break;
    case ModelEventType::TalkersUpdatedModelEvent:
        // The type tag checked by the switch is what permits the cast. Talkers of other rooms are
        // ignored, since the pane shows the current one only.
        if (static_cast<const TalkersUpdatedModelEvent&>(event).m_roomId == m_viewContext->currentRoomId())
            updateTalkerDetails();
        break;
    default:
        break;
    }
}

void RoomDetails::updateTalkerDetails()
{
    if (!showRoomOrPlaceholder())
        return;
    const RoomTalker talker = m_viewContext->currentRoom()->firstVisitorTalkerIfAny();
    // Without a visitor talker the address, host and browser rows are left for
    // updateVisitorMonitoring() to fill.
    if (talker.m_isNull)
        return;
    RoomDetailsPreChatSurveyInfo::Pairs survey;
    for (const auto& [detailName, value] : talker.m_talkerDetails) {
        // The colon goes before the name is matched, and the survey branch adds its own, so a name
        // shows one colon whether or not it came with one.
        const QString name = StringUtil::trimmedRight(detailName, QStringLiteral(":"));
        if (value.isEmpty() || excludedTalkerDetailNames().contains(name))
            continue;
        if (name == IpAddressName) {
            m_generalInfo->updateIPInfo(value);
        } else if (name == BrowserOsName) {
            // One value feeds three rows: the parsed system and browser, and the header itself
            // unparsed.
            const UserAgentHttpHeader header = UserAgentHttpHeaderParser::parse(value);
            m_technologyInfo->updateOSInfo(header.osIcon(), header.osDisplayName());
            m_technologyInfo->updateBrowserInfo(header.browserIcon(), header.browserDisplayName());
            m_technologyInfo->updateUserAgentInfo(value);
        } else if (name == CalledFromName) {
            // The address serves as both target and link text. Both helpers escape what they are
            // given, so the pieces can be joined as markup.
            m_preChatSurveyInfo->updateCalledFromPageInfo(QStringLiteral("<p>")
                + createColoredFontAttr(Msg::called_from_page() + QLatin1Char(' ')) + createHtmlLink(value, value)
                + QStringLiteral("</p>"));
        } else if (name == HostNameName) {
            m_generalInfo->updateHostInfo(value);
        } else {
            // The two halves of a pair differ: the label is finished markup, already escaped and
            // coloured, while the value stays raw until the survey section turns it into HTML.
            // Escaping the value here would show entities to the operator.
            survey.append(
                { createColoredFontAttr(OutsideText::isolatedValue(name, OutsideText::LongestWrappedValue) + QLatin1Char(':')), value });
        }
    }
    // Called for an empty list too, so that answers shown earlier disappear when the talker no
    // longer has them.
    m_preChatSurveyInfo->updatePreChatSurveyInfo(survey);
}

void RoomDetails::updateVisitorMonitoring()
{
    if (!showRoomOrPlaceholder())
        return;
    Room* room = m_viewContext->currentRoom();
    // The room may have no related visitor; the rows filled from the talker then stay as they are.
    const Visitor* visitor = m_viewContext->model->visitorToRoomRelations->findVisitorByRoomId(room->roomId);
    if (!visitor)
        return;
    // Set before the presence check, so the last page is shown for a visitor who has left the site
    // as well.
    const QString url = visitor->m_pages.lastPage().m_url;
    m_preChatSurveyInfo->updateCurrentPageInfo(QStringLiteral("<p>") + createColoredFontAttr(Msg::current_page() + QLatin1Char(' '))
        + createHtmlLink(url, url) + QStringLiteral("</p>"));
    // Everything below is refreshed only while the visitor is on the site; otherwise those rows
    // keep their present content.
    if (visitor->m_presenceStatus != VisitorPresenceStatus::OnSite)
        return;

    const GeoLocationInfo& location = visitor->m_geoLocationInfo;
    m_generalInfo->updateLocationInfo(CountryInfo::findCountryInfoByCountryCode(location.m_countryCode).flag(),
        room_details_dialog::RoomDetailsHtmlGenerator::composeLocationText(location));
    // A valid nowUtc replaces the system clock, which makes the local time row predictable.
    const QDateTime now = nowUtc.isValid() ? nowUtc : QDateTime::currentDateTimeUtc();
    // Both offsets are in minutes and add up. With 60 and 60, 60 * 120 = 7200 seconds are added,
    // so 12:00 UTC reads 14:00. The result still counts as UTC, which does no harm because only
    // its time of day is formatted.
    const QDateTime localTime = now.addSecs(60LL * (location.m_timeZoneOffsetMins + location.m_dayLightSavingMins));
    m_generalInfo->updateLocalTimeInfo(QLocale::system().toString(localTime.time(), QLocale::ShortFormat));

    const ReferrerInfo& referrer = visitor->m_referrerInfo;
    QString referrerHtml;
    // The search phrase, when there is one, becomes the link text in place of the address; the
    // target stays the referrer.
    if (visitor->m_referrer != UnknownReferrer)
        referrerHtml
            = createHtmlLink(visitor->m_referrer, referrer.m_searchPhrase.isEmpty() ? visitor->m_referrer : referrer.m_searchPhrase);
    m_generalInfo->updateReferrerInfo(referrer.m_icon, referrerHtml);

    RoomDetailsPreChatSurveyInfo::Pairs customFields;
    // Pairs take the same form as the survey's, coloured label and raw value, because the section
    // compares the finished rows to drop repeated ones.
    for (const auto& [name, value] : visitor->m_customFields)
        customFields.append(
            { createColoredFontAttr(OutsideText::isolatedValue(name, OutsideText::LongestWrappedValue) + QLatin1Char(':')), value });
    m_preChatSurveyInfo->updateCustomFieldsInfo(customFields);

    // Tests the same talker as updateTalkerDetails(), so the two passes do not overwrite each
    // other's address, host and browser rows.
    if (room->firstVisitorTalkerIfAny().m_isNull) {
        m_generalInfo->updateIPInfo(visitor->m_ipAddress);
        m_generalInfo->updateHostInfo(visitor->m_hostName);
        const UserAgentInfo& userAgent = visitor->m_userAgentInfo;
        m_technologyInfo->updateOSInfo(userAgent.m_osIcon, userAgent.m_osName);
        m_technologyInfo->updateBrowserInfo(userAgent.m_browserIcon, userAgent.m_browserName);
        m_technologyInfo->updateUserAgentInfo(visitor->m_userAgent);
    }
}

QString RoomDetails::createColoredFontAttr(const QString& text) const
{
    // HexArgb keeps the alpha of the label colour, which the six-digit form would lose.
    return QStringLiteral("<font color=%1>%2</font>").arg(MPalette::instance(this)->text(1).name(QColor::HexArgb), text.toHtmlEscaped());
}

QString RoomDetails::createHtmlLink(const QString& href, const QString& text) const
{
    // Shortened before it is escaped: cutting afterwards could split an entity such as &amp; in
    // the middle. The target is not shortened.
    const QString shown = OutsideText::singleLine(text, OutsideText::LongestWrappedValue).toHtmlEscaped();
    if (!LinkOpener::isLinkableWebAddress(href))
        return shown;
    // One arg() call with all three values substitutes in a single pass. An address containing %3A
    // keeps it, whereas chained calls would take its %3 for the placeholder of the text.
    return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%3</a>")
        .arg(MPalette::instance(this)->link.name(QColor::HexRgb), href.toHtmlEscaped(), shown);
}

QString RoomDetails::toPlainText() const
{
    // A section without any text still contributes its title and braces.
    return m_preChatSurveyInfo->toPlainText() + QStringLiteral("\n\n") + m_generalInfo->toPlainText() + QStringLiteral("\n\n")
        + m_technologyInfo->toPlainText();
}

void RoomDetails::contextMenuEvent(QContextMenuEvent*)
{
    (new RoomDetailsContextMenu(this))->popup();
}

RoomDetailsContextMenu::RoomDetailsContextMenu(RoomDetails* roomDetails)
    : ContextMenuBase(roomDetails)
    , m_roomDetails(roomDetails)
    , m_copyRoomDetailsAction(addAction(Msg::copy_room_details()))
{
    setObjectName(QStringLiteral("RoomDetailsContextMenu"));
    connect(this, &QMenu::aboutToShow, this, &RoomDetailsContextMenu::onAboutToShow);
    connect(this, &QMenu::triggered, this, &RoomDetailsContextMenu::onActionTriggered);
}

void RoomDetailsContextMenu::onAboutToShow()
{
    // Decided each time the menu is about to show, from the room that is current then.
    m_copyRoomDetailsAction->setEnabled(m_roomDetails->viewContext()->currentRoom() != nullptr);
}

void RoomDetailsContextMenu::onActionTriggered(QAction* action)
{
    // The text is collected when the action is triggered, so it includes updates that arrived
    // while the menu was open.
    if (action == m_copyRoomDetailsAction)
        QGuiApplication::clipboard()->setText(m_roomDetails->toPlainText(), QClipboard::Clipboard);
}

} // namespace side_bar_impl
