#pragma once

#include <QMap>
#include <QObject>

class ModelEvent;
class ViewContext;

/// Per room of the session: whether images in its messages are shown as
/// previews. A room takes the profile's default when it is created.
class RoomToImagePreviewRelations : public QObject
{
public:
    RoomToImagePreviewRelations(ViewContext* viewContext, QObject* parent);

    /// The profile's default for a room it does not know.
    bool showImagePreviewByRoomId(qint64 roomId) const;
    /// Ignored for a room it does not know.
    void setShowImagePreviewByRoomId(qint64 roomId, bool show);

private:
    void onModelEvent(const ModelEvent& event);
    bool profileDefault() const;

    ViewContext* m_viewContext; // Not owned.
    QMap<qint64, bool> m_showImagePreviewByRoomId;
};
