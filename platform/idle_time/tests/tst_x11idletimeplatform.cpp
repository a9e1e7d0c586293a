#include "idle_time/x11idletimeplatform.h"

#include "test_support/logcapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

/// A virtual X server of the test's own on a display number it picks itself,
/// reachable over its local socket only.
class VirtualXServer
{
public:
    ~VirtualXServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return false;
        // The server writes the display number it chose to the descriptor,
        // here its standard output, once it accepts connections. Without
        // -noreset it starts over whenever its last client leaves, and turns
        // away whoever connects during that.
        m_process.start(program,
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("320x240x24") });
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && timer.elapsed() < 10000) {
            if (!m_process.waitForReadyRead(500) && m_process.state() == QProcess::NotRunning)
                return false;
        }
        bool ok = false;
        const int number = m_process.readLine().trimmed().toInt(&ok);
        if (!ok)
            return false;
        m_displayName = ':' + QByteArray::number(number);
        return true;
    }

    const QByteArray& displayName() const { return m_displayName; }

private:
    QProcess m_process;
    QByteArray m_displayName;
};

} // namespace

class tst_X11IdleTimePlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void idleTimeGrowsWithoutInput();
    void screenSaverStateFollowsTheServer();
    void missingServerReadsAsNotIdle();

private:
    std::unique_ptr<VirtualXServer> m_server;
};

void tst_X11IdleTimePlatform::initTestCase()
{
    m_server = std::make_unique<VirtualXServer>();
    if (!m_server->start()) {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("No Xvfb could be started and no DISPLAY is set.");
        // Fall back to the session's own server.
        m_server.reset();
    }
}

void tst_X11IdleTimePlatform::cleanupTestCase()
{
    m_server.reset();
}

void tst_X11IdleTimePlatform::idleTimeGrowsWithoutInput()
{
    X11IdleTimePlatform platform(m_server ? m_server->displayName() : QByteArray());
    QVERIFY(platform.isAvailable());
    const qint64 first = platform.millisSinceLastUserInput();
    QVERIFY(first >= 0);
    QThread::msleep(300);
    const qint64 second = platform.millisSinceLastUserInput();
    if (m_server)
        QVERIFY2(second >= first + 250, qPrintable(QStringLiteral("%1 then %2").arg(first).arg(second)));
    else
        QVERIFY(second >= 0);
}

void tst_X11IdleTimePlatform::screenSaverStateFollowsTheServer()
{
    if (!m_server)
        QSKIP("Forcing the screen saver is done on the test's own server only.");
    X11IdleTimePlatform platform(m_server->displayName());
    QVERIFY(!platform.isScreenSaverActive());

    Display* display = XOpenDisplay(m_server->displayName().constData());
    QVERIFY(display != nullptr);
    XForceScreenSaver(display, ScreenSaverActive);
    XSync(display, False);
    QVERIFY(platform.isScreenSaverActive());

    XForceScreenSaver(display, ScreenSaverReset);
    XSync(display, False);
    QVERIFY(!platform.isScreenSaverActive());
    XCloseDisplay(display);
}

void tst_X11IdleTimePlatform::missingServerReadsAsNotIdle()
{
    LogCapture log;
    // No server listens on a display number this high.
    X11IdleTimePlatform platform(":9876");
    QCOMPARE(platform.millisSinceLastUserInput(), qint64(0));
    QVERIFY(!platform.isScreenSaverActive());
    QVERIFY(!platform.isAvailable());
    // Said once, not at every poll.
    QCOMPARE(log.texts(QtWarningMsg).size(), 1);
}

QTEST_GUILESS_MAIN(tst_X11IdleTimePlatform)
#include "tst_x11idletimeplatform.moc"
