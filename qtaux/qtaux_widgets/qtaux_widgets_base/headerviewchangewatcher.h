#pragma once

#include <QObject>

class QHeaderView;

/// One `changed()` on a later event-loop turn for each move, resize or sort
/// change of a header, on which tables save their header layout.
class HeaderViewChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit HeaderViewChangeWatcher(QHeaderView* header);

Q_SIGNALS:
    void changed();
};
