/*
 * Backs the visitor table with one prepared row of texts, images and flags for each listed
 * visitor, so data() mostly reads ready values. resetData fills the rows from the pool's on-site
 * visitors; after that model events, profile changes and a timer patch them and announce the cells
 * touched. Rows are found through a hash from visitor ID to row number, which a removal marks
 * stale and the next lookup rebuilds. While the data is frozen, pool updates add and remove no
 * rows, and deleted visitors are kept in a cache until the rows are reset.
 */
#include "visitor_list_view/src/impl/visitortablemodel.h"

#include "visitor_list_view/src/impl/msg.h"
#include "visitor_list_view/src/impl/visitortablemodelrowdatadataprovider.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/visitortableconfig.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomdeletedmodelevent.h"
#include "model_events/roomrelationtypechangedmodelevent.h"
#include "model_events/roomstatuschangedmodelevent.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "model_events/visitortoroomrelationupdatedmodelevent.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "view_commons/msg.h"
#include "view_context/viewcontext.h"

#include <QTableView>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace visitor_list_view_impl {

namespace {

constexpr int TextAlignmentCentered = Qt::AlignHCenter | Qt::AlignVCenter;
// Without a horizontal flag Qt starts the text at the leading edge, so the vertical flag alone is
// enough here.
constexpr int TextAlignmentLeft = Qt::AlignVCenter;

bool isOnSite(const Visitor& visitor)
{
    return visitor.m_presenceStatus == VisitorPresenceStatus::OnSite;
}

bool isCentred(int column)
{
    return column == VisitorTableColumn::LocalTime || column == VisitorTableColumn::Hits || column == VisitorTableColumn::Duration;
}

// The ISP's web site, built only from a domain that is a host name, or from
// a web address whose host is one; anything else is no link.
QVariant ispLink(const QString& ispDomainName)
{
    QString domain = ispDomainName.toLower().trimmed();
    if (domain.isEmpty())
        return QVariant();
    if (domain.startsWith(QLatin1String("http://")) || domain.startsWith(QLatin1String("https://"))) {
        const QUrl url(domain, QUrl::StrictMode);
        if (!LinkOpener::isWebAddress(url) || !url.userInfo().isEmpty() || !LinkOpener::isHostName(url.host()))
            return QVariant();
        return domain;
    }
    if (!LinkOpener::isHostName(domain))
        return QVariant();
    if (!domain.startsWith(QLatin1String("www.")))
        domain.prepend(QLatin1String("www."));
    return QString(QStringLiteral("http://") + domain);
}

} // namespace

// The config section is cloned, not referenced, because onProfileUpdated finds out what changed by
// comparing this copy with the new section. The table view is the parent and also supplies the
// font, the palette and the DPI.
VisitorTableModel::VisitorTableModel(ViewContext* viewContext, QTableView* tableView)
    : QAbstractTableModel(tableView)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
    , m_palette(MPalette::instance(tableView))
    , m_config(static_cast<VisitorTableConfig*>(VisitorTableConfig::getFrom(viewContext->profile).clone()))
    , m_localTimeTimer(new QTimer(this))
    , m_utcClock([] { return QDateTime::currentDateTimeUtc(); })
{
    connect(viewContext, &ViewContext::currentRoomChanged, this, &VisitorTableModel::onCurrentRoomChanged);
    connect(viewContext->profile, &Profile::profileUpdated, this, &VisitorTableModel::onProfileUpdated);
    // Each type listed here has its case in onModelEvent; a new one has to be added in both
    // places.
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent, ModelEventType::RoomRelationTypeChangedModelEvent,
            ModelEventType::RoomStatusChangedModelEvent, ModelEventType::VisitorPoolUpdatedModelEvent,
            ModelEventType::VisitorToRoomRelationUpdatedModelEvent, ModelEventType::VisitorPoolClearedModelEvent },
        &VisitorTableModel::onModelEvent);
    connect(m_localTimeTimer, &QTimer::timeout, this, &VisitorTableModel::updateLocalTime);
    m_localTimeTimer->start(LocalTimeRefreshIntervalMillis);
    // The first fill comes on the next turn of the event loop, not inside the constructor.
    QMetaObject::invokeMethod(this, &VisitorTableModel::resetData, Qt::QueuedConnection);
}

VisitorTableModel::~VisitorTableModel()
{
    qDeleteAll(m_rows);
}

QModelIndex VisitorTableModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex refuses numbers out of range and any valid parent, so m_rows.at is not reached with
    // a bad row. The row's data goes into the index as its internal pointer, but data() looks rows
    // up by number.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, m_rows.at(row));
}

int VisitorTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int VisitorTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : VisitorTableColumn::Count;
}

QVariant VisitorTableModel::data(const QModelIndex& index, int role) const
{
    // The model test also turns away an invalid index, whose model is null. The helpers called
    // below index m_rows and its arrays without a check of their own and rely on this one.
    if (index.model() != this || index.row() < 0 || index.row() >= m_rows.size() || index.column() < 0
        || index.column() >= VisitorTableColumn::Count)
        return QVariant();
    const VisitorTableModelRowData* row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row->displayData[size_t(index.column())];
    case Qt::DecorationRole: {
        // A cell without an image has no decoration, not an empty one the style would make room for.
        const QPixmap& pixmap = row->decorationData[size_t(index.column())];
        return pixmap.isNull() ? QVariant() : QVariant(pixmap);
    }
    case Qt::ToolTipRole:
        return toolTipData(index);
    case Qt::FontRole:
        return displayFontData(index);
    case Qt::TextAlignmentRole:
        return isCentred(index.column()) ? TextAlignmentCentered : TextAlignmentLeft;
    case Qt::BackgroundRole:
        return backgroundData(index);
    case Qt::ForegroundRole:
        return foregroundData(index);
    case UrlRole:
        return urlData(index);
    case VisitorRole:
        return visitorData(index);
    case LastVisitedPagesRole:
        return row->lastVisitedPages;
    default:
        return QVariant();
    }
}

QVariant VisitorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= VisitorTableColumn::Count)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case VisitorTableColumn::Location:
        return ::Msg::location();
    case VisitorTableColumn::LocalTime:
        return Msg::local_time();
    case VisitorTableColumn::IpAddress:
        return Msg::ip_address();
    case VisitorTableColumn::Host:
        return Msg::host();
    case VisitorTableColumn::Isp:
        return Msg::isp();
    case VisitorTableColumn::ChatStatus:
        return Msg::chat();
    case VisitorTableColumn::Hits:
        return Msg::hits();
    case VisitorTableColumn::Duration:
        return Msg::duration();
    case VisitorTableColumn::CurrentPage:
        return Msg::current_page();
    case VisitorTableColumn::CustomFields:
        return Msg::custom_fields();
    case VisitorTableColumn::Referrer:
        return Msg::referrer();
    case VisitorTableColumn::Browser:
        return Msg::browser();
    case VisitorTableColumn::Os:
        return Msg::os();
    // Only UserAgent is left here, as the range was checked above.
    default:
        return Msg::user_agent();
    }
}

bool VisitorTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (row < 0 || row >= m_rows.size() || count <= 0)
        return false;
    // The count is cut to the rows that exist: with 10 rows, row 8 and count 5 give 2.
    // beginRemoveRows must be told the exact range.
    count = qMin<int>(count, int(m_rows.size()) - row);
    // A hovered cell below the block moves up while the stored numbers stay, so it is announced
    // here under its old number. With row 5 hovered and rows 1 and 2 removed, it becomes row 3 and
    // the former row 7 takes number 5.
    if (m_indexUnderCursorRow >= 0 && m_indexUnderCursorRow >= row + count) {
        const QModelIndex cell = index(m_indexUnderCursorRow, m_indexUnderCursorColumn);
        Q_EMIT dataChanged(cell, cell, { Qt::FontRole });
    }
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = row; i < row + count; ++i)
        delete m_rows.at(i);
    m_rows.remove(row, count);
    // Rows after the block have new numbers now. The flag is cleared before endRemoveRows, since a
    // slot it triggers may already ask for a row by visitor ID.
    m_rowByVisitorIdValid = false;
    endRemoveRows();
    if (m_indexUnderCursorRow >= 0) {
        // The stored numbers are not shifted: the font change goes to the cell that has them now.
        if (m_indexUnderCursorRow < m_rows.size()) {
            const QModelIndex cell = index(m_indexUnderCursorRow, m_indexUnderCursorColumn);
            Q_EMIT dataChanged(cell, cell, { Qt::FontRole });
        } else {
            m_indexUnderCursorRow = m_indexUnderCursorColumn = -1;
        }
    }
    return true;
}

const Visitor* VisitorTableModel::visitorAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return visitorByVisitorId(m_rows.at(row)->visitorId);
}

// Gives -1 for a visitor without a row. The hash is rebuilt in full on the first lookup after a
// removal, so several removals in a row cost one rebuild; insertVisitors and resetData extend a
// valid hash themselves.
int VisitorTableModel::rowByVisitorId(qint64 visitorId) const
{
    if (!m_rowByVisitorIdValid) {
        m_rowByVisitorId.clear();
        m_rowByVisitorId.reserve(m_rows.size());
        for (int row = 0; row < m_rows.size(); ++row)
            m_rowByVisitorId.insert(m_rows.at(row)->visitorId, row);
        m_rowByVisitorIdValid = true;
    }
    return m_rowByVisitorId.value(visitorId, -1);
}

// Looks in the pool first, then, while frozen, among the cached visitors who left. If both fail it
// logs the ID and returns a shared empty visitor, so callers may use the result without a null
// check. The caller does not own the pointer.
const Visitor* VisitorTableModel::visitorByVisitorId(qint64 visitorId) const
{
    if (const Visitor* visitor = m_viewContext->model->visitorPool->findVisitorByVisitorId(visitorId))
        return visitor;
    if (m_dataFrozen) {
        auto it = m_deletedVisitorsCache.constFind(visitorId);
        if (it != m_deletedVisitorsCache.constEnd())
            return &it.value();
    }
    qCritical().noquote() << ModelError::msgVisitorNotFoundByVisitorId(visitorId);
    static const Visitor emptyVisitor;
    return &emptyVisitor;
}

Model* VisitorTableModel::model() const
{
    return m_viewContext->model;
}

const VisitorTableModelRowData* VisitorTableModel::rowData(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

void VisitorTableModel::setIndexUnderCursor(const QModelIndex& index)
{
    const int row = index.isValid() ? index.row() : -1;
    const int column = index.isValid() ? index.column() : -1;
    if (row == m_indexUnderCursorRow && column == m_indexUnderCursorColumn)
        return;
    // Taken before the numbers are overwritten, as the old cell has to lose its underline too.
    const QModelIndex oldCell = m_indexUnderCursorRow >= 0 ? this->index(m_indexUnderCursorRow, m_indexUnderCursorColumn) : QModelIndex();
    m_indexUnderCursorRow = row;
    m_indexUnderCursorColumn = column;
    const QModelIndex newCell = row >= 0 ? this->index(row, column) : QModelIndex();
    for (const QModelIndex& cell : { oldCell, newCell }) {
        // Only these columns change their font on hover, so moving over the others announces
        // nothing.
        if (cell.isValid() && (VisitorTableColumn(cell.column()).isLinkColumn() || cell.column() == VisitorTableColumn::ChatStatus))
            Q_EMIT dataChanged(cell, cell, { Qt::FontRole });
    }
}

// While frozen, pool updates do not add or remove rows. Thawing rebuilds the rows from the pool,
// which drops visitors who left and lists those who came meanwhile.
void VisitorTableModel::setDataFrozen(bool frozen)
{
    if (frozen == m_dataFrozen)
        return;
    m_dataFrozen = frozen;
    if (!frozen)
        resetData();
}

// The empty phrase is tested first because indexOf finds an empty string at position 0 of any
// text, which would highlight every cell.
bool VisitorTableModel::matches(const QString& text) const
{
    return !m_searchPhrase.isEmpty() && text.indexOf(m_searchPhrase, 0, m_searchCaseSensitivity) >= 0;
}

void VisitorTableModel::setSearchPhrase(const QString& phrase)
{
    // With case ignored, going from "chrome" to "Chrome" finds the same cells, so none is tested
    // again. The phrase is stored all the same, because a later switch to case-sensitive search
    // needs its exact spelling.
    const bool same = QString::compare(phrase, m_searchPhrase, m_searchCaseSensitivity) == 0;
    m_searchPhrase = phrase;
    if (same)
        return;
    for (int row = 0; row < m_rows.size(); ++row) {
        VisitorTableModelRowData* data = m_rows.at(row);
        for (int column = 0; column < VisitorTableColumn::Count; ++column) {
            const bool found = matches(data->displayData[size_t(column)]);
            // Only cells whose flag flips are announced: going from "win" to "wind", a cell with
            // "winter" loses its mark, while one with "window" keeps it and is passed over.
            if (found == data->searchPhraseMatches[size_t(column)])
                continue;
            data->searchPhraseMatches[size_t(column)] = found;
            const QModelIndex cell = index(row, column);
            Q_EMIT dataChanged(cell, cell, { Qt::BackgroundRole });
        }
    }
}

void VisitorTableModel::setSearchCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    if (caseSensitivity == m_searchCaseSensitivity)
        return;
    m_searchCaseSensitivity = caseSensitivity;
    if (m_searchPhrase.isEmpty())
        return;
    // Stricter matching can only take highlights away, looser only add them.
    const bool testHighlighted = caseSensitivity == Qt::CaseSensitive;
    for (int row = 0; row < m_rows.size(); ++row) {
        VisitorTableModelRowData* data = m_rows.at(row);
        for (int column = 0; column < VisitorTableColumn::Count; ++column) {
            bool& flag = data->searchPhraseMatches[size_t(column)];
            // Skips cells the switch cannot affect. Going to case-sensitive with the phrase
            // "Linux", a marked "linux" is tested and loses its mark, and an unmarked cell is not
            // tested at all.
            if (flag != testHighlighted)
                continue;
            const bool found = matches(data->displayData[size_t(column)]);
            if (found == flag)
                continue;
            flag = found;
            const QModelIndex cell = index(row, column);
            Q_EMIT dataChanged(cell, cell, { Qt::BackgroundRole });
        }
    }
}

void VisitorTableModel::setUtcClock(const UtcClock& clock)
{
    m_utcClock = clock;
}

void VisitorTableModel::setLocalTimeRefreshIntervalMillis(int millis)
{
    m_localTimeTimer->start(millis);
}

// The visitors of the room left and of the room entered are both refreshed, because the row colour
// of my chat depends on which room is current. A room without a known visitor is passed over, and
// the same visitor twice costs at most a second announcement.
void VisitorTableModel::onCurrentRoomChanged(qint64 /*currentRoomId*/, qint64 oldCurrentRoomId)
{
    QList<qint64> visitorIds;
    qint64 visitorId = 0;
    if (m_viewContext->model->visitorToRoomRelations->visitorIdByRoomId(oldCurrentRoomId, &visitorId))
        visitorIds.append(visitorId);
    if (m_viewContext->currentRoom()
        && m_viewContext->model->visitorToRoomRelations->visitorIdByRoomId(m_viewContext->currentRoomId(), &visitorId))
        visitorIds.append(visitorId);
    updateVisitorsChatStatus(visitorIds);
}

void VisitorTableModel::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // The old section is moved out first, as the reset below would otherwise destroy it before the
    // comparison.
    const std::unique_ptr<VisitorTableConfig> old = std::move(m_config);
    m_config.reset(static_cast<VisitorTableConfig*>(VisitorTableConfig::getFrom(event.newConfigSections()).clone()));
    if (m_rows.isEmpty())
        return;
    const VisitorTableConfig& n = *m_config;
    // Roles are gathered by column first, so a column is recomputed and announced once even when
    // several settings change. If m_showOnlyVisitorsInChat and m_showChatStatusText both change,
    // DisplayRole is still listed once for ChatStatus. m_showGeneralInfoTooltip needs no test, as
    // toolTipData reads it at every call.
    std::array<QList<int>, VisitorTableColumn::Count> roles;
    auto add = [&roles](int column, QList<int> columnRoles) {
        for (int role : columnRoles) {
            if (!roles[size_t(column)].contains(role))
                roles[size_t(column)].append(role);
        }
    };
    if (old->m_showCountryName != n.m_showCountryName || old->m_showRegion != n.m_showRegion || old->m_showCity != n.m_showCity
        || old->m_showZipCode != n.m_showZipCode)
        add(VisitorTableColumn::Location, { Qt::DisplayRole });
    if (old->m_showCountryFlag != n.m_showCountryFlag)
        add(VisitorTableColumn::Location, { Qt::DecorationRole });
    if (old->m_showOnlyVisitorsInChat != n.m_showOnlyVisitorsInChat)
        add(VisitorTableColumn::ChatStatus, { Qt::DisplayRole, Qt::DecorationRole });
    if (old->m_showChatStatusText != n.m_showChatStatusText)
        add(VisitorTableColumn::ChatStatus, { Qt::DisplayRole });
    if (old->m_showChatStatusIcon != n.m_showChatStatusIcon)
        add(VisitorTableColumn::ChatStatus, { Qt::DecorationRole });
    if (old->m_currentPageUrlShowMode != n.m_currentPageUrlShowMode)
        add(VisitorTableColumn::CurrentPage, { Qt::DisplayRole });
    if (old->m_extractSearchPhrase != n.m_extractSearchPhrase)
        add(VisitorTableColumn::Referrer, { Qt::DisplayRole });
    if (old->m_showReferrerIcon != n.m_showReferrerIcon)
        add(VisitorTableColumn::Referrer, { Qt::DecorationRole });
    if (old->m_showBrowserName != n.m_showBrowserName)
        add(VisitorTableColumn::Browser, { Qt::DisplayRole });
    if (old->m_showBrowserIcon != n.m_showBrowserIcon)
        add(VisitorTableColumn::Browser, { Qt::DecorationRole });
    if (old->m_showOsName != n.m_showOsName)
        add(VisitorTableColumn::Os, { Qt::DisplayRole });
    if (old->m_showOsIcon != n.m_showOsIcon)
        add(VisitorTableColumn::Os, { Qt::DecorationRole });
    for (int column = 0; column < VisitorTableColumn::Count; ++column) {
        if (!roles[size_t(column)].isEmpty())
            updateColumnDisplayData(column, roles[size_t(column)]);
    }
}

// Recomputes one column in every row, limited to the roles given, and announces it as one range.
// The range ends at size minus one, so the list must not be empty; onProfileUpdated returns early
// in that case.
void VisitorTableModel::updateColumnDisplayData(VisitorTableColumn column, const QList<int>& roles)
{
    const bool display = roles.contains(Qt::DisplayRole);
    const bool decoration = roles.contains(Qt::DecorationRole);
    for (VisitorTableModelRowData* row : std::as_const(m_rows)) {
        const VisitorTableModelRowDataDataProvider provider = providerFor(visitorByVisitorId(row->visitorId));
        if (display)
            row->displayData[size_t(column.value())] = provider.columnDisplayData(column);
        if (decoration)
            row->decorationData[size_t(column.value())] = provider.columnDecorationData(column);
    }
    Q_EMIT dataChanged(index(0, column.value()), index(int(m_rows.size()) - 1, column.value()), roles);
}

// The type number decides the cast, so each case has to name the class that goes with it. The four
// room events come down to the same refresh of one visitor's chat status.
void VisitorTableModel::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::RoomDeletedModelEvent:
        refreshChatStatusOfVisitorInRoom(static_cast<const RoomDeletedModelEvent&>(event).m_roomId);
        break;
    case ModelEventType::RoomCreatedModelEvent:
        refreshChatStatusOfVisitorInRoom(static_cast<const RoomCreatedModelEvent&>(event).m_roomId);
        break;
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        refreshChatStatusOfVisitorInRoom(static_cast<const RoomRelationTypeChangedModelEvent&>(event).m_roomId);
        break;
    case ModelEventType::RoomStatusChangedModelEvent:
        refreshChatStatusOfVisitorInRoom(static_cast<const RoomStatusChangedModelEvent&>(event).m_roomId);
        break;
    case ModelEventType::VisitorPoolUpdatedModelEvent:
        onVisitorPoolUpdatedModelEvent(event);
        break;
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent:
        onVisitorToRoomRelationUpdatedModelEvent(event);
        break;
    case ModelEventType::VisitorPoolClearedModelEvent:
        resetData();
        break;
    default:
        break;
    }
}

void VisitorTableModel::refreshChatStatusOfVisitorInRoom(qint64 roomId)
{
    qint64 visitorId = 0;
    if (m_viewContext->model->visitorToRoomRelations->visitorIdByRoomId(roomId, &visitorId))
        updateVisitorsChatStatus({ visitorId });
}

void VisitorTableModel::onVisitorToRoomRelationUpdatedModelEvent(const ModelEvent& event)
{
    const auto& relations = static_cast<const VisitorToRoomRelationUpdatedModelEvent&>(event);
    // A visitor who moved from one room to another can be in both maps. Sorting puts equal IDs
    // side by side, which std::unique needs, and the row is then refreshed once.
    QList<qint64> visitorIds = relations.m_addedRelations.keys() + relations.m_removedRelations.keys();
    std::sort(visitorIds.begin(), visitorIds.end());
    visitorIds.erase(std::unique(visitorIds.begin(), visitorIds.end()), visitorIds.end());
    updateVisitorsChatStatus(visitorIds);
}

// Sorts the event's visitors into rows to remove, to rebuild and to add. The old copies of updated
// visitors serve only for their IDs; the state that decides is read from the pool.
void VisitorTableModel::onVisitorPoolUpdatedModelEvent(const ModelEvent& event)
{
    const auto& update = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
    const VisitorPool* pool = m_viewContext->model->visitorPool;
    QList<Visitor> removeList = update.m_deletedVisitors;
    QList<Visitor> updateList;
    QList<Visitor> insertList;
    for (const Visitor& old : update.m_oldUpdatedVisitors) {
        const Visitor* current = pool->findVisitorByVisitorId(old.m_visitorId);
        if (!current) {
            qCritical().noquote() << ModelError::msgVisitorNotFoundByVisitorId(old.m_visitorId);
            continue;
        }
        // Being on site decides whether a visitor is listed: with a row it is rebuilt, without one
        // it is added, as for someone who came back. One who is off site loses the row, or while
        // frozen keeps it and has it rebuilt, which marks it as left.
        if (isOnSite(*current))
            (rowByVisitorId(current->m_visitorId) >= 0 ? updateList : insertList).append(*current);
        else
            (m_dataFrozen ? updateList : removeList).append(*current);
    }
    for (qint64 visitorId : update.m_createdVisitorIds) {
        const Visitor* created = pool->findVisitorByVisitorId(visitorId);
        if (!created) {
            qCritical().noquote() << ModelError::msgVisitorNotFoundByVisitorId(visitorId);
            continue;
        }
        if (isOnSite(*created))
            insertList.append(*created);
    }
    // The visitors to insert are dropped here; they come in with resetData when the freeze ends.
    if (m_dataFrozen) {
        disableAndCacheDeletedVisitors(removeList);
        updateVisitors(updateList);
        return;
    }
    removeVisitors(removeList);
    updateVisitors(updateList);
    insertVisitors(insertList);
}

void VisitorTableModel::disableAndCacheDeletedVisitors(const QList<Visitor>& visitors)
{
    for (const Visitor& visitor : visitors) {
        const int row = rowByVisitorId(visitor.m_visitorId);
        // A row already marked as left keeps its cached copy and is not announced again.
        if (row < 0 || !m_rows.at(row)->isOnSite)
            continue;
        // Once the pool no longer has this visitor, visitorByVisitorId falls back to this copy,
        // for tooltips and links among others.
        m_deletedVisitorsCache.insert(visitor.m_visitorId, visitor);
        VisitorTableModelRowData* data = m_rows.at(row);
        data->isOnSite = false;
        const VisitorTableModelRowDataDataProvider provider = providerFor(&m_deletedVisitorsCache[visitor.m_visitorId]);
        data->chatStatus = provider.chatStatus();
        // Only the chat status is worked out again; the other columns keep the last values they
        // showed.
        data->displayData[VisitorTableColumn::ChatStatus] = provider.chatStatusDisplayData();
        data->decorationData[VisitorTableColumn::ChatStatus] = provider.chatStatusDecorationData();
        announceWholeRow(row, { Qt::DisplayRole, Qt::DecorationRole, Qt::BackgroundRole });
    }
}

void VisitorTableModel::updateVisitors(const QList<Visitor>& visitors)
{
    int first = -1;
    int last = -1;
    for (const Visitor& visitor : visitors) {
        const int row = rowByVisitorId(visitor.m_visitorId);
        if (row < 0)
            continue;
        // Built from the pool's visitor, which outlives the event's copy.
        const Visitor* current = visitorByVisitorId(visitor.m_visitorId);
        // The row object is replaced, not edited, so texts, flags and search marks are all worked
        // out afresh. The visitor and its row number stay the same, so the ID hash remains valid.
        delete m_rows.at(row);
        m_rows[row] = createRowDataForVisitor(current);
        // One range covers all the changes: with rows 2 and 7 rebuilt, rows 2 to 7 are announced
        // in one signal. The first row needs its own test for -1, while for the last one qMax
        // deals with it.
        first = first < 0 ? row : qMin(first, row);
        last = qMax(last, row);
    }
    if (first >= 0)
        Q_EMIT dataChanged(index(first, 0), index(last, VisitorTableColumn::Count - 1), { Qt::DisplayRole, Qt::DecorationRole });
}

// All row numbers are collected before the first removal, since each removal shifts the rows
// behind it. Visitors without a row are passed over.
void VisitorTableModel::removeVisitors(const QList<Visitor>& visitors)
{
    QList<int> rowNumbers;
    for (const Visitor& visitor : visitors) {
        const int row = rowByVisitorId(visitor.m_visitorId);
        if (row >= 0)
            rowNumbers.append(row);
    }
    removeRows(rowNumbers);
}

void VisitorTableModel::removeRows(QList<int> rowNumbers)
{
    // A number given twice would also remove the row that moved into its place.
    std::sort(rowNumbers.begin(), rowNumbers.end());
    rowNumbers.erase(std::unique(rowNumbers.begin(), rowNumbers.end()), rowNumbers.end());
    // Runs from the last down, so the earlier row numbers stay valid.
    qsizetype end = rowNumbers.size() - 1;
    while (end >= 0) {
        // Neighbouring numbers go in one call. From 3, 4 and 7 the first pass removes row 7 and
        // the second removes rows 3 and 4 with a count of 2.
        qsizetype start = end;
        while (start > 0 && rowNumbers.at(start - 1) == rowNumbers.at(start) - 1)
            --start;
        removeRows(rowNumbers.at(start), int(end - start + 1), QModelIndex());
        end = start - 1;
    }
}

void VisitorTableModel::insertVisitors(const QList<Visitor>& visitors)
{
    if (visitors.isEmpty())
        return;
    // New rows go to the end, so existing row numbers and the ID hash stay right. An empty list
    // has to return before this, as beginInsertRows would get a last row that lies before the
    // first.
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(visitors.size()) - 1);
    for (const Visitor& visitor : visitors) {
        const Visitor* current = m_viewContext->model->visitorPool->findVisitorByVisitorId(visitor.m_visitorId);
        VisitorTableModelRowData* data = createRowDataForVisitor(current ? current : &visitor);
        // The size before the append is the new row's number. A stale hash is left alone, because
        // the next lookup rebuilds it from m_rows.
        if (m_rowByVisitorIdValid)
            m_rowByVisitorId.insert(data->visitorId, int(m_rows.size()));
        m_rows.append(data);
    }
    endInsertRows();
}

void VisitorTableModel::updateVisitorsChatStatus(const QList<qint64>& visitorIds)
{
    for (qint64 visitorId : visitorIds) {
        const int row = rowByVisitorId(visitorId);
        if (row < 0) {
            // A chat can begin before its visitor's first update and end after
            // the visitor left the site; visitors are not listed while their
            // monitoring is off or the list is frozen. Such a visitor has no
            // row to refresh and gets the status of the moment when its row
            // is made; only a listed visitor without a row is a fault.
            const Visitor* visitor = m_viewContext->model->visitorPool->findVisitorByVisitorId(visitorId);
            if (!m_dataFrozen && visitor != nullptr && isOnSite(*visitor))
                qCritical().noquote() << "Visitor no found in model by visitorId:" << visitorId;
            continue;
        }
        VisitorTableModelRowData* data = m_rows.at(row);
        const VisitorChatStatus status = VisitorTableModelRowDataDataProvider::chatStatusOf(m_viewContext->model, visitorId);
        // My chat is announced even when unchanged: its background follows the current room.
        if (status != VisitorChatStatus::InMyChat && status == data->chatStatus)
            continue;
        const VisitorTableModelRowDataDataProvider provider = providerFor(visitorByVisitorId(visitorId));
        data->displayData[VisitorTableColumn::ChatStatus] = provider.columnDisplayData(VisitorTableColumn::ChatStatus);
        data->decorationData[VisitorTableColumn::ChatStatus] = provider.columnDecorationData(VisitorTableColumn::ChatStatus);
        data->chatStatus = status;
        announceWholeRow(row, { Qt::DisplayRole, Qt::DecorationRole, Qt::BackgroundRole });
    }
}

// A change of chat status or leaving the site can colour the whole row, so the announcement runs
// from the first column to the last.
void VisitorTableModel::announceWholeRow(int row, const QList<int>& roles)
{
    Q_EMIT dataChanged(index(row, 0), index(row, VisitorTableColumn::Count - 1), roles);
}

void VisitorTableModel::updateLocalTime()
{
    if (m_rows.isEmpty())
        return;
    const QTime now = m_utcClock().time();
    // The first row's text serves as a probe: while it is still right the tick ends here, at the
    // cost of one conversion.
    const QString first = VisitorTableModelRowDataDataProvider::shiftedUtcTime(now, m_rows.first()->utcOffsetSecs);
    if (first == m_rows.first()->displayData[VisitorTableColumn::LocalTime])
        return;
    // Most visitors share a handful of offsets.
    QHash<int, QString> texts;
    for (VisitorTableModelRowData* row : std::as_const(m_rows)) {
        // Each offset is converted once per tick: with offsets of 3600, 3600 and 7200 seconds,
        // three rows need two conversions.
        auto it = texts.constFind(row->utcOffsetSecs);
        if (it == texts.constEnd())
            it = texts.insert(row->utcOffsetSecs, VisitorTableModelRowDataDataProvider::shiftedUtcTime(now, row->utcOffsetSecs));
        row->displayData[VisitorTableColumn::LocalTime] = *it;
    }
    Q_EMIT dataChanged(
        index(0, VisitorTableColumn::LocalTime), index(int(m_rows.size()) - 1, VisitorTableColumn::LocalTime), { Qt::DisplayRole });
}

// Has to run inside a model reset, as it signals nothing itself. The hash counts as valid because
// an empty one matches an empty list, and that lets resetData fill it row by row.
void VisitorTableModel::clearRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    m_rowByVisitorId.clear();
    m_rowByVisitorIdValid = true;
    m_deletedVisitorsCache.clear();
}

void VisitorTableModel::resetData()
{
    const VisitorPool* pool = m_viewContext->model->visitorPool;
    if (pool->m_isLoading)
        return;
    beginResetModel();
    clearRows();
    const QList<Visitor*> visitors = pool->onSiteVisitors();
    m_rows.reserve(visitors.size());
    for (const Visitor* visitor : visitors) {
        m_rowByVisitorId.insert(visitor->m_visitorId, int(m_rows.size()));
        m_rows.append(createRowDataForVisitor(visitor));
    }
    // The hovered cell may lie beyond the new, shorter list; the mark is then dropped so that no
    // row number past the end is kept.
    if (m_indexUnderCursorRow >= m_rows.size())
        m_indexUnderCursorRow = m_indexUnderCursorColumn = -1;
    endResetModel();
}

// The provider gets a bare pointer to the current config, which a profile change replaces, so
// providers are made for one use and not stored.
VisitorTableModelRowDataDataProvider VisitorTableModel::providerFor(const Visitor* visitor) const
{
    return VisitorTableModelRowDataDataProvider(visitor, m_viewContext->model, m_config.get(), DpiInfo(m_tableView));
}

// Makes a complete row, which the caller owns. The order matters: the offset is set before the
// loop for the local time, each text before its search match, and the IP address after the loop
// because it is taken from the finished column.
VisitorTableModelRowData* VisitorTableModel::createRowDataForVisitor(const Visitor* visitor) const
{
    const VisitorTableModelRowDataDataProvider provider = providerFor(visitor);
    auto* row = new VisitorTableModelRowData;
    row->visitorId = visitor->m_visitorId;
    row->utcOffsetSecs = provider.utcOffsetSecs();
    for (int column = 0; column < VisitorTableColumn::Count; ++column) {
        // Local time goes by m_utcClock, as in updateLocalTime, so a replaced clock holds for new
        // rows too.
        row->displayData[size_t(column)] = column == VisitorTableColumn::LocalTime
            ? VisitorTableModelRowDataDataProvider::shiftedUtcTime(m_utcClock().time(), row->utcOffsetSecs)
            : provider.columnDisplayData(column);
        row->decorationData[size_t(column)] = provider.columnDecorationData(column);
        row->searchPhraseMatches[size_t(column)] = matches(row->displayData[size_t(column)]);
    }
    row->lastVisitedPages = provider.lastVisitedPages();
    row->chatStatus = provider.chatStatus();
    row->isOnSite = isOnSite(*visitor);
    row->hasSearchPhrase = !visitor->m_referrerInfo.m_searchPhrase.isEmpty();
    row->ipAddress = VisitorTableModelRowDataDataProvider::firstIpAddress(row->displayData[VisitorTableColumn::IpAddress]);
    return row;
}

QVariant VisitorTableModel::visitorData(const QModelIndex& index) const
{
    return QVariant::fromValue(visitorByVisitorId(m_rows.at(index.row())->visitorId));
}

QVariant VisitorTableModel::toolTipData(const QModelIndex& index) const
{
    if (m_config->m_showGeneralInfoTooltip)
        return QString();
    const VisitorTableModelRowData* row = m_rows.at(index.row());
    const QString& text = row->displayData[size_t(index.column())];
    // The shown text comes first, which helps where the column is too narrow for it. An empty
    // cell, for instance one that shows only an icon, goes on to the words looked up below.
    if (!text.isEmpty())
        return text;
    switch (index.column()) {
    case VisitorTableColumn::Location:
        return VisitorTableModelRowDataDataProvider::fullLocationString(visitorByVisitorId(row->visitorId));
    case VisitorTableColumn::ChatStatus:
        return VisitorTableModelRowDataDataProvider::chatStatusString(row->chatStatus);
    case VisitorTableColumn::Browser:
        return visitorByVisitorId(row->visitorId)->m_userAgentInfo.m_browserName;
    case VisitorTableColumn::Os:
        return visitorByVisitorId(row->visitorId)->m_userAgentInfo.m_osName;
    default:
        return QString();
    }
}

QVariant VisitorTableModel::displayFontData(const QModelIndex& index) const
{
    const VisitorTableModelRowData* row = m_rows.at(index.row());
    const bool underCursor = index.row() == m_indexUnderCursorRow && index.column() == m_indexUnderCursorColumn;
    QFont font = m_tableView->font();
    switch (index.column()) {
    case VisitorTableColumn::Isp:
    case VisitorTableColumn::CurrentPage:
        font.setUnderline(underCursor);
        font.setWeight(QFont::Normal);
        return font;
    case VisitorTableColumn::ChatStatus:
        // Chat status is underlined only for my own chat; foregroundData uses the same condition
        // to give it the link colour.
        if (!underCursor || row->chatStatus != VisitorChatStatus::InMyChat)
            return QVariant();
        font.setUnderline(true);
        font.setWeight(QFont::Normal);
        return font;
    case VisitorTableColumn::Referrer:
        font.setUnderline(underCursor);
        font.setWeight(row->hasSearchPhrase ? QFont::Bold : QFont::Normal);
        return font;
    default:
        return QVariant();
    }
}

QVariant VisitorTableModel::backgroundData(const QModelIndex& index) const
{
    // The order of the tests sets what wins: in the row of a visitor who left, a matching cell
    // gets rowFound and the rest rowLeft, even if the chat is mine.
    const VisitorTableModelRowData* row = m_rows.at(index.row());
    // A match, a visitor who left and the chat shown: each its own colour.
    if (row->searchPhraseMatches[size_t(index.column())])
        return m_palette->rowFound;
    if (!row->isOnSite)
        return m_palette->rowLeft;
    // The stored status is tested first, so the room is looked up only for my chats. Only the chat
    // in the current room gets the colour, which is why onCurrentRoomChanged refreshes the old and
    // the new room's visitor.
    if (row->chatStatus == VisitorChatStatus::InMyChat
        && m_viewContext->isRoomCurrent(m_viewContext->model->visitorToRoomRelations->findRoomByVisitorId(row->visitorId)))
        return m_palette->rowMine;
    return QVariant();
}

QVariant VisitorTableModel::foregroundData(const QModelIndex& index) const
{
    const VisitorTableModelRowData* row = m_rows.at(index.row());
    // An ISP without a web site of its own shows as the text it is.
    const bool isLink
        = VisitorTableColumn(index.column()).isLinkColumn() && (index.column() != VisitorTableColumn::Isp || urlData(index).isValid());
    // My own chat takes the link colour although ChatStatus is not a link column and has no
    // address in urlData.
    if (isLink || (index.column() == VisitorTableColumn::ChatStatus && row->chatStatus == VisitorChatStatus::InMyChat))
        return m_palette->link;
    return QVariant();
}

QVariant VisitorTableModel::urlData(const QModelIndex& index) const
{
    if (!VisitorTableColumn(index.column()).isLinkColumn())
        return QVariant();
    const Visitor* visitor = visitorByVisitorId(m_rows.at(index.row())->visitorId);
    switch (index.column()) {
    case VisitorTableColumn::Referrer:
        return visitor->m_referrer;
    case VisitorTableColumn::CurrentPage:
        return visitor->m_pages.lastPage().m_url;
    // Only Isp gets here, the third link column. ispLink may still return nothing, and
    // foregroundData then leaves the text in its normal colour.
    default:
        return ispLink(visitor->m_geoLocationInfo.m_ispDomainName);
    }
}

} // namespace visitor_list_view_impl
