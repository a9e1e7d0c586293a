#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private PulseAudio server with one null sink, for tests that play real
// audio without sound hardware. It listens on a socket in a folder of its own
// and ends with the object. Point the process's PulseAudio clients at it
// (PULSE_SERVER) before Qt Multimedia is first used.
class PulseAudioServer
{
public:
    static constexpr const char* NullSinkName = "talvora_null";

    PulseAudioServer() = default;
    ~PulseAudioServer();
    PulseAudioServer(const PulseAudioServer&) = delete;
    PulseAudioServer& operator=(const PulseAudioServer&) = delete;

    /// Starts the server and waits until it answers; false with the reason
    /// when PulseAudio is missing or does not run here. After stop() it starts
    /// again on the same socket.
    bool start(QString* why);
    /// Ends the server, as a restart of the user's sound server does.
    void stop();
    /// "unix:" and the socket path.
    QString address() const;
    /// Runs pactl against the server; false when it fails.
    bool pactl(const QStringList& arguments, QString* output = nullptr) const;

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};
