#pragma once

#include <QPointer>
#include <QSpacerItem>

class EventWatcher;
class QHBoxLayout;

/// A fixed horizontal space in a box layout that is taken only while the
/// widget after it is not hidden (or when nothing but a non-widget follows).
class HSpacerItem : public QSpacerItem
{
public:
    /// The caller adds the spacer to that layout.
    HSpacerItem(int width, QHBoxLayout* layout);

    QSize sizeHint() const override;
    bool isSpacingRequired() const;

private:
    QHBoxLayout* m_layout; // Not owned.
    /// Watches the next widget's show and hide, once it is known.
    mutable QPointer<EventWatcher> m_watcher;
};
