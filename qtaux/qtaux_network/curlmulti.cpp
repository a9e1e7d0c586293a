#include "qtaux_network/curlmulti.h"

#include <QDebug>
#include <QSocketNotifier>
#include <QThreadStorage>
#include <QTimer>

#include <mutex>

namespace {

/// Holds the thread's multi; QThreadStorage deletes it when the thread ends
/// (the main thread's when the application object goes).
struct CurlMultiHolder
{
    ~CurlMultiHolder() { delete multi; }
    CurlMulti* multi = nullptr;
};

QThreadStorage<CurlMultiHolder*> g_multis;

} // namespace

CurlMulti* CurlMulti::forCurrentThread()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!g_multis.hasLocalData())
        g_multis.setLocalData(new CurlMultiHolder);
    CurlMultiHolder* holder = g_multis.localData();
    if (!holder->multi)
        holder->multi = new CurlMulti;
    return holder->multi;
}

CurlMulti::CurlMulti()
    : m_multi(curl_multi_init())
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlMulti::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlMulti::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
}

CurlMulti::~CurlMulti()
{
    for (auto it = m_transfers.cbegin(); it != m_transfers.cend(); ++it) {
        if (it->started)
            curl_multi_remove_handle(m_multi, it.key());
    }
    m_transfers.clear();
    m_socketsOf.clear();
    m_lines.clear();
    for (const Watch& watch : std::as_const(m_watches)) {
        delete watch.read;
        delete watch.write;
    }
    m_watches.clear();
    curl_multi_cleanup(m_multi);
}

void CurlMulti::add(CURL* easy, CurlTransfer* transfer, QObject* guard, const QByteArray& line)
{
    m_transfers.insert(easy, Entry { transfer, guard, line, false });
    if (!line.isEmpty()) {
        QList<CURL*>& waiting = m_lines[line];
        waiting.append(easy);
        if (waiting.size() > 1)
            return;
    }
    if (start(easy))
        return;
    // As Qt's replies fail: after the caller has connected to the reply.
    QTimer::singleShot(0, guard, [this, easy, transfer] {
        remove(easy);
        transfer->complete(CURLE_FAILED_INIT);
    });
}

void CurlMulti::remove(CURL* easy)
{
    const auto it = m_transfers.constFind(easy);
    if (it == m_transfers.cend())
        return;
    const Entry entry = *it;
    m_transfers.erase(it);
    m_socketsOf.remove(easy);
    if (entry.started)
        curl_multi_remove_handle(m_multi, easy);
    leaveLine(easy, entry.line);
}

void CurlMulti::sent(CURL* easy)
{
    const auto it = m_transfers.constFind(easy);
    if (it != m_transfers.cend())
        leaveLine(easy, it->line);
}

curl_socket_t CurlMulti::socketOf(CURL* easy) const
{
    return m_socketsOf.count(easy) == 1 ? m_socketsOf.value(easy) : CURL_SOCKET_BAD;
}

void CurlMulti::leaveLine(CURL* easy, const QByteArray& line)
{
    if (line.isEmpty())
        return;
    auto waiting = m_lines.find(line);
    if (waiting == m_lines.end())
        return;
    const bool wasFirst = !waiting->isEmpty() && waiting->first() == easy;
    waiting->removeOne(easy);
    if (waiting->isEmpty())
        m_lines.erase(waiting);
    else if (wasFirst)
        // Possibly from within curl, where no transfer may be added.
        scheduleSettle();
}

bool CurlMulti::start(CURL* easy)
{
    auto it = m_transfers.find(easy);
    if (it == m_transfers.end() || it->started)
        return true;
    const CURLMcode code = curl_multi_add_handle(m_multi, easy);
    if (code != CURLM_OK) {
        qCritical() << "curl_multi_add_handle failed:" << curl_multi_strerror(code);
        return false;
    }
    it->started = true;
    // Started now rather than on curl's timer, which starts the transfers
    // due at one time in no set order.
    int running = 0;
    curl_multi_socket_action(m_multi, CURL_SOCKET_TIMEOUT, 0, &running);
    // What that start brought (a refused connection, a request sent) is
    // taken up at the next turn.
    scheduleSettle();
    return true;
}

void CurlMulti::startWaiting()
{
    // Taken first: a request may be sent, and its line change, at once.
    QList<CURL*> firsts;
    for (const QList<CURL*>& line : std::as_const(m_lines))
        firsts.append(line.first());
    QList<CURL*> failed;
    for (CURL* easy : std::as_const(firsts)) {
        if (!start(easy))
            failed.append(easy);
    }
    for (CURL* easy : std::as_const(failed)) {
        const Entry entry = m_transfers.value(easy);
        remove(easy);
        if (entry.guard)
            entry.transfer->complete(CURLE_FAILED_INIT);
    }
}

int CurlMulti::onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void*)
{
    static_cast<CurlMulti*>(self)->watch(easy, socket, what);
    return 0;
}

int CurlMulti::onTimer(CURLM*, long timeoutMillis, void* self)
{
    // curl may not be called back from here: the timer runs it later.
    auto* multi = static_cast<CurlMulti*>(self);
    if (timeoutMillis < 0)
        multi->m_timer->stop();
    else
        multi->m_timer->start(int(qMin<long>(timeoutMillis, 24L * 3600 * 1000)));
    return 0;
}

void CurlMulti::drop(QSocketNotifier* notifier)
{
    if (!notifier)
        return;
    // It may be the notifier whose signal is running; disabled, it no longer
    // claims the socket, which curl may close and reuse at once.
    notifier->setEnabled(false);
    notifier->deleteLater();
}

void CurlMulti::watch(CURL* easy, curl_socket_t socket, int what)
{
    if (what == CURL_POLL_REMOVE)
        m_socketsOf.remove(easy, socket);
    else if (m_transfers.contains(easy) && !m_socketsOf.contains(easy, socket))
        m_socketsOf.insert(easy, socket);
    Watch& watch = m_watches[socket];
    if (what == CURL_POLL_REMOVE) {
        drop(watch.read);
        drop(watch.write);
        m_watches.remove(socket);
        return;
    }
    const bool reads = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool writes = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (reads && !watch.read) {
        watch.read = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read);
        connect(watch.read, &QSocketNotifier::activated, this, [this, socket] { act(socket, CURL_CSELECT_IN); });
    }
    if (writes && !watch.write) {
        watch.write = new QSocketNotifier(qintptr(socket), QSocketNotifier::Write);
        connect(watch.write, &QSocketNotifier::activated, this, [this, socket] { act(socket, CURL_CSELECT_OUT); });
    }
    if (watch.read)
        watch.read->setEnabled(reads);
    if (watch.write)
        watch.write->setEnabled(writes);
}

void CurlMulti::act(curl_socket_t socket, int events)
{
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    settle();
}

void CurlMulti::scheduleSettle()
{
    m_settleAtEndOfTurn.request();
}

void CurlMulti::settle()
{
    startWaiting();
    // Collected first: completing and delivering run users' code, which may
    // add, remove or destroy transfers.
    QList<QPair<CURL*, CURLcode>> done;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            done.append({ message->easy_handle, message->data.result });
    }
    const QList<Entry> touched = m_transfers.values();
    for (const auto& [easy, result] : std::as_const(done)) {
        const Entry entry = m_transfers.value(easy);
        remove(easy);
        if (entry.guard)
            entry.transfer->deliver();
        if (entry.guard)
            entry.transfer->complete(result);
    }
    for (const Entry& entry : touched) {
        if (entry.guard)
            entry.transfer->deliver();
    }
}
