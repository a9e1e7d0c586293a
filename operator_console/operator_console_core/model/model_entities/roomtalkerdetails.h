#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// What the server tells about a room's participant, as (key, value) pairs in
/// the server's order. Keys may repeat: every pair is kept.
class RoomTalkerDetails : public QList<QPair<QString, QString>>
{
public:
    using QList<QPair<QString, QString>>::append;
    void append(const QString& key, const QString& value);

    /// TalkerDetails[key=value, ...]
    QString toString() const;
};
