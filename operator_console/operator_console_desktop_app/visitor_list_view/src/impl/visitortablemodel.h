#pragma once

#include "visitor_list_view/src/impl/visitortablecolumn.h"
#include "visitor_list_view/src/impl/visitortablemodelrowdata.h"

#include "model_entities/visitor.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class MPalette;
class Model;
class ModelEvent;
class ProfileUpdatedEvent;
class QTableView;
class QTimer;
class ViewContext;
class VisitorTableConfig;

Q_DECLARE_METATYPE(const Visitor*)

namespace visitor_list_view_impl {

class VisitorTableModelRowDataDataProvider;

/// The live visitor table: one cached row per visitor on the site, in the
/// order they came, kept in step with the model's events row by row. Frozen,
/// it keeps the rows of visitors who left, greyed, and adds none.
class VisitorTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role : int
    {
        UrlRole = Qt::UserRole + 1,
        VisitorRole = Qt::UserRole + 2,
        LastVisitedPagesRole = Qt::UserRole + 3,
    };

    static constexpr int LocalTimeRefreshIntervalMillis = 1000;
    using UtcClock = std::function<QDateTime()>;

    VisitorTableModel(ViewContext* viewContext, QTableView* tableView);
    ~VisitorTableModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    const Visitor* visitorAt(int row) const;
    /// -1 when no row has the visitor.
    int rowByVisitorId(qint64 visitorId) const;
    /// Never null: an unknown id is logged and answered with an empty visitor.
    const Visitor* visitorByVisitorId(qint64 visitorId) const;
    Model* model() const;
    /// Null for a row out of range.
    const VisitorTableModelRowData* rowData(int row) const;
    const VisitorTableConfig* config() const { return m_config.get(); }

    void setIndexUnderCursor(const QModelIndex& index);
    void setDataFrozen(bool frozen);
    bool isDataFrozen() const { return m_dataFrozen; }
    void setSearchPhrase(const QString& phrase);
    void setSearchCaseSensitivity(Qt::CaseSensitivity caseSensitivity);

    /// For tests and the benchmark: the source of the current UTC time and the refresh interval.
    void setUtcClock(const UtcClock& clock);
    void setLocalTimeRefreshIntervalMillis(int millis);

private:
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onModelEvent(const ModelEvent& event);
    void updateLocalTime();
    void resetData();

    VisitorTableModelRowData* createRowDataForVisitor(const Visitor* visitor) const;
    VisitorTableModelRowDataDataProvider providerFor(const Visitor* visitor) const;
    void updateColumnDisplayData(VisitorTableColumn column, const QList<int>& roles);
    void onVisitorPoolUpdatedModelEvent(const ModelEvent& event);
    void refreshChatStatusOfVisitorInRoom(qint64 roomId);
    void onVisitorToRoomRelationUpdatedModelEvent(const ModelEvent& event);
    void disableAndCacheDeletedVisitors(const QList<Visitor>& visitors);
    void updateVisitors(const QList<Visitor>& visitors);
    void removeVisitors(const QList<Visitor>& visitors);
    void insertVisitors(const QList<Visitor>& visitors);
    void updateVisitorsChatStatus(const QList<qint64>& visitorIds);
    void removeRows(QList<int> rowNumbers);
    void announceWholeRow(int row, const QList<int>& roles);
    void clearRows();
    bool matches(const QString& text) const;

    QVariant visitorData(const QModelIndex& index) const;
    QVariant toolTipData(const QModelIndex& index) const;
    QVariant displayFontData(const QModelIndex& index) const;
    QVariant backgroundData(const QModelIndex& index) const;
    QVariant foregroundData(const QModelIndex& index) const;
    QVariant urlData(const QModelIndex& index) const;

    ViewContext* m_viewContext; // Not owned.
    QTableView* m_tableView; // Not owned: the view owns the model.
    // The view's palette, found once: every painted cell asks for its colours.
    const MPalette* m_palette; // Not owned.
    std::unique_ptr<VisitorTableConfig> m_config;
    QTimer* m_localTimeTimer; // Owned (child).
    QList<VisitorTableModelRowData*> m_rows; // Owned.
    QMap<qint64, Visitor> m_deletedVisitorsCache;
    QString m_searchPhrase;
    Qt::CaseSensitivity m_searchCaseSensitivity = Qt::CaseSensitive;
    int m_indexUnderCursorColumn = -1;
    int m_indexUnderCursorRow = -1;
    bool m_dataFrozen = false;
    UtcClock m_utcClock;
    // Visitor id to row number; rebuilt on demand after rows were removed.
    mutable QHash<qint64, int> m_rowByVisitorId;
    mutable bool m_rowByVisitorIdValid = true;
};

} // namespace visitor_list_view_impl
