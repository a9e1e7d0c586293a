#pragma once

#include <QObject>

class QTimer;

namespace audio_kit_impl {

/// The one rebuild of an endpoint's device context: starting it again while it
/// counts restarts the count, so a burst of failures leads to one rebuild,
/// SoundIntervals::ReconfigurationMillis after the last. It also keeps whether
/// the endpoint should be playing, for the rebuild to resume.
class AudioReconfigurationTimer : public QObject
{
    Q_OBJECT

public:
    explicit AudioReconfigurationTimer(QObject* parent = nullptr);

    bool isRunning() const { return m_running; }
    void setRunning(bool running) { m_running = running; }
    void start();
    void stop();

Q_SIGNALS:
    void timeout(bool isRunning);

private:
    void onTimeout();

    QTimer* const m_timer; // Child.
    bool m_running = false;
};

} // namespace audio_kit_impl
