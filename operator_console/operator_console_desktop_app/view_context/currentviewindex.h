/*
 * Wraps a main-window view's number in a small value type that can be compared, printed and stored
 * in a QVariant.
 */
#pragma once

#include <QList>
#include <QMetaType>

class QDebug;

/// The view the main window shows.
class CurrentViewIndex
{
public:
    enum Value : int
    {
        Chats = 0,
        Team = 1,
        Visitors = 2,
        Location = 3,
        Events = 4,
    };

    CurrentViewIndex() = default;
    // Not explicit, so a bare Value converts by itself; all() fills its list that way.
    CurrentViewIndex(Value value)
        : m_value(value)
    { }

    Value value() const { return m_value; }

    /// Chats, Team, Visitors, Location, Events.
    static const QList<CurrentViewIndex>& all();

    auto operator<=>(const CurrentViewIndex& other) const = default;

private:
    Value m_value = Chats;
};

QDebug operator<<(QDebug debug, const CurrentViewIndex& index);

Q_DECLARE_METATYPE(CurrentViewIndex)
