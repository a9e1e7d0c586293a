#pragma once

#include <QObject>

class QTimer;

namespace system_tray_icon_impl {

/// The one blink clock of every tray icon of the process, so that the
/// connecting icons of all profiles blink in step. Runs from its first use
/// until the process ends.
class TwinkTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultIntervalMillis = 300;

    static TwinkTimer* global();

    bool isTwinkOn() const { return m_isTwinkOn; }
    /// For tests: a shorter blink.
    void setIntervalMillis(int millis);

Q_SIGNALS:
    void timeout();

public Q_SLOTS:
    void onService();

private:
    TwinkTimer();

    bool m_isTwinkOn = false;
    QTimer* m_timer; // Owned (child).
};

} // namespace system_tray_icon_impl
