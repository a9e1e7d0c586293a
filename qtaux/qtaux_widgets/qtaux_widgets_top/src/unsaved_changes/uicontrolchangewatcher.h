#pragma once

#include <QList>
#include <QObject>

class QWidget;

/// Turns the change signal of any supported editing control into one
/// changed() signal.
class UiControlChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UiControlChangeWatcher(QObject* parent);

    /// An unsupported or null control is logged and not connected; watching a
    /// control twice connects it twice.
    void watch(QWidget* control);
    void watch(const QList<QWidget*>& controls);

Q_SIGNALS:
    void changed();
};
