#pragma once

#include <QList>
#include <QObject>
#include <QString>

/// What the world map knows of the visitors: the map reads no chat model, only
/// an implementation of `GeoLocationMapViewModel`, which the info pane supplies.
namespace geo_location_map_view_model {

/// The chat state of a visitor as the map marks it.
class VisitorChatStatus
{
public:
    enum Value : int
    {
        NoStatus = 0,
        ChattingInMyCurrentRoom = 1,
        NotChattingOrInMyOtherRoom = 2,
        ChattingWithOtherOperator = 3,
    };

    VisitorChatStatus() = default;
    VisitorChatStatus(Value value)
        : value(value)
    { }

    bool operator==(const VisitorChatStatus& other) const { return value == other.value; }
    bool operator!=(const VisitorChatStatus& other) const { return value != other.value; }

    Value value = NoStatus;
};

/// One visitor on the map. A latitude and a longitude both exactly 0.0 stand
/// for an unknown location.
struct VisitorItem
{
    VisitorItem() = default;
    VisitorItem(long long visitorId, double latitude, double longitude, const QString& lastPageUrl, const VisitorChatStatus& chatStatus,
        bool isOnSite);

    bool isNull = true;
    qint64 visitorId = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    QString lastPageUrl;
    VisitorChatStatus chatStatus;
    bool isOnSite = false;
};

/// One change of the visitor set; applied in the order inserted, updated, deleted.
struct ViewModelUpdatedEvent
{
    ViewModelUpdatedEvent() = default;
    ViewModelUpdatedEvent(
        const QList<VisitorItem>& insertedVisitors, const QList<VisitorItem>& updatedVisitors, const QList<long long>& deletedVisitorIds);

    QList<VisitorItem> insertedVisitors;
    /// The complete new state of visitors delivered earlier.
    QList<VisitorItem> updatedVisitors;
    QList<qint64> deletedVisitorIds;
};

/// The map's source of visitors. Lives and emits on the GUI thread; `visitors()`
/// answers the whole current set (each id once), and every later change comes as
/// one `viewModelUpdatedEvent`, none merged or dropped. `isLoading()` is true while
/// the visitors already on the site are being delivered: those get no arrival pin.
class GeoLocationMapViewModel : public QObject
{
    Q_OBJECT

public:
    explicit GeoLocationMapViewModel(QObject* parent = nullptr);

    virtual QList<VisitorItem> visitors() const = 0;
    virtual bool isLoading() const = 0;

Q_SIGNALS:
    void viewModelUpdatedEvent(const geo_location_map_view_model::ViewModelUpdatedEvent& event);
};

} // namespace geo_location_map_view_model

Q_DECLARE_METATYPE(geo_location_map_view_model::ViewModelUpdatedEvent)
