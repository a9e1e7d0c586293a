#pragma once

#include "qtaux_gui/dpiinfo.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

class DisplayEvent;
class Model;
class ModelEvent;

namespace event_list_view_impl {

/// The model's display events in list order: the time with the severity's
/// icon, and the text.
class EventsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// The event's time in milliseconds since the epoch, which the table sorts on.
    static constexpr int TimeRole = Qt::UserRole;

    EventsTableModel(Model* model, const DpiInfo& dpiInfo, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// The local time as "hh:mm:ss, MMMM d, yyyy", the month's English name
    /// whatever the display language.
    QString formatTimeAndDate(const DisplayEvent& event) const;
    /// The time of the event in that row, in milliseconds since the epoch.
    qint64 timeAt(int row) const;
    static QString defaultDateTimeFormat();

private:
    void onModelEvent(const ModelEvent& event);

    Model* m_model; // Not owned.
    DpiInfo m_dpiInfo;
};

/// Sorts the time column by the stored milliseconds, not by the shown text,
/// which is equal within a second and ambiguous in the hour a clock is put back.
class CustomSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CustomSortFilterProxyModel(QObject* parent);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace event_list_view_impl
