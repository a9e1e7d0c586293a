#pragma once

#include "qtaux_core_base/endofturncall.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <curl/curl.h>

class QSocketNotifier;
class QTimer;

/// One transfer that a CurlMulti drives: curl's callbacks only record what
/// came, and the multi then lets the transfer tell its users, outside curl.
class CurlTransfer
{
public:
    virtual ~CurlTransfer() = default;

    /// Passes on what curl's callbacks recorded; may destroy the transfer.
    virtual void deliver() = 0;
    /// curl is done with the transfer (already removed from the multi); may
    /// destroy the transfer.
    virtual void complete(CURLcode result) = 0;
};

/// The libcurl multi handle of one thread, driven by that thread's event loop:
/// a socket notifier for each socket curl watches and one single-shot timer
/// for curl's time-out. A transfer starts at once, unless it keeps its order
/// in a line (the requests to one server whose order the server sees): then it
/// starts once the one before it in its line has been sent, or has ended.
class CurlMulti : public QObject
{
    Q_OBJECT

public:
    /// The current thread's, made on first use; gone when the thread ends.
    static CurlMulti* forCurrentThread();
    ~CurlMulti() override;

    /// `guard` is the object whose destruction ends `transfer`; `line` names
    /// the line the transfer waits in, empty for none. The easy handle must
    /// call sent() from its CURLOPT_PREREQFUNCTION.
    void add(CURL* easy, CurlTransfer* transfer, QObject* guard, const QByteArray& line = QByteArray());
    /// Safe at any time outside curl's callbacks; does nothing for a transfer
    /// not added.
    void remove(CURL* easy);
    /// The request is being written: the next one to its server may start.
    /// Called from within curl.
    void sent(CURL* easy);
    /// The one socket curl watches for the transfer (its connection, once
    /// connected); CURL_SOCKET_BAD while it watches none or several.
    curl_socket_t socketOf(CURL* easy) const;

private:
    struct Watch
    {
        QSocketNotifier* read = nullptr; // Owned.
        QSocketNotifier* write = nullptr; // Owned.
    };

    struct Entry
    {
        CurlTransfer* transfer = nullptr; // Not owned.
        QPointer<QObject> guard;
        QByteArray line;
        bool started = false;
    };

    CurlMulti();

    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
    static int onTimer(CURLM* multi, long timeoutMillis, void* self);
    void watch(CURL* easy, curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);
    /// Takes the transfer out of its line.
    void leaveLine(CURL* easy, const QByteArray& line);
    /// Hands the transfer to curl; false, and the transfer not started, when
    /// curl refuses it.
    bool start(CURL* easy);
    /// Starts the first transfer of each line that waits; the ones curl
    /// refuses are completed.
    void startWaiting();
    void scheduleSettle();
    /// Starts what waits, completes the finished transfers, then lets every
    /// other one deliver.
    void settle();
    static void drop(QSocketNotifier* notifier);

    CURLM* m_multi = nullptr;
    QTimer* m_timer = nullptr; // Owned (child).
    EndOfTurnCall m_settleAtEndOfTurn { this, [this] { settle(); } };
    QHash<curl_socket_t, Watch> m_watches;
    /// The sockets curl watches for each transfer.
    QMultiHash<CURL*, curl_socket_t> m_socketsOf;
    QHash<CURL*, Entry> m_transfers;
    /// Per line, the transfers whose request is not written yet, in order.
    QHash<QByteArray, QList<CURL*>> m_lines;
};
