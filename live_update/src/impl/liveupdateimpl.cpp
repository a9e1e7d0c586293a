/*
 * Schedules the update checks and decides what the user sees of each answer. A usable config arms
 * one early check and a repeating timer; both start a getter, whose answer comes back to
 * onLiveUpdateInfoGetterDone and may lead to an error box, an up-to-date box or the update dialog.
 * The manual flag steers that path: it is set before a requested check and cleared once an answer
 * is handled, while failures of background checks are only logged. The notify timeout spaces out
 * repeated offers of the same update. After an installation, setInstalledUpdate has to come before
 * startInstalledUpdate.
 */
#include "live_update/src/impl/liveupdateimpl.h"

#include "live_update/src/impl/liveupdatedialog.h"
#include "live_update/src/impl/liveupdateinfogetter.h"
#include "live_update/src/impl/msg.h"
#include "live_update/src/impl/resources.h"
#include "qtaux_core_middle/distributionchannel.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "service_urls/serviceurls.h"
#include "update_installer/updateinstallerplatform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <limits>

namespace live_update_impl {

namespace {

// Shared by the whole process and read when setConfig arms the first check; a check already armed
// keeps its delay.
int g_firstCheckDelayMillis = LiveUpdateImpl::DefaultFirstCheckDelayMillis;
// Called without a null check; setIsAppStoreFunction keeps it non-null by putting the default
// back.
LiveUpdateImpl::IsAppStoreFunction g_isAppStore = &DistributionChannel::isAppStore;

// The box's own label would open links itself; they go through the one link opener.
void routeLinks(QMessageBox* box)
{
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // QLabel emits linkActivated only while it does not open links itself, so the connection
        // below depends on this.
        label->setOpenExternalLinks(false);
        QObject::connect(label, &QLabel::linkActivated, box, [](const QString& link) { LinkOpener::open(QUrl(link)); });
    }
}

} // namespace

int LiveUpdateImpl::firstCheckDelayMillis()
{
    return g_firstCheckDelayMillis;
}

void LiveUpdateImpl::setFirstCheckDelayMillis(int millis)
{
    g_firstCheckDelayMillis = millis;
}

void LiveUpdateImpl::setIsAppStoreFunction(IsAppStoreFunction function)
{
    g_isAppStore = function ? function : &DistributionChannel::isAppStore;
}

LiveUpdateImpl::LiveUpdateImpl()
    : m_networkAccessManager(new LoggedNetworkAccessManager(this))
    , m_notifyTimeout(0, 0, nullptr)
{
    // The dialog icons are ready before a dialog is needed.
    Resources::global();
    // The update dialog, hidden while an accepted update installs, is a window
    // of the application and goes with it, not with this service at the end of
    // the process, when deleting a widget aborts it.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &LiveUpdateImpl::closeOperatorConsoleUpdateDialog);
}

LiveUpdateImpl::~LiveUpdateImpl()
{
    // Deleted here, while the members still exist: destroyed() calls back into this object, which
    // then resets m_notifyTimeout.
    delete m_operatorConsoleUpdateDialog.data();
}

void LiveUpdateImpl::setConfig(const LiveUpdateConfig& config)
{
    // Setting an equal config again neither restarts the timer nor causes another early check.
    if (config == m_liveUpdateConfig)
        return;
    m_liveUpdateConfig = config;
    // The old timer goes before the null test, so a null config also ends the periodic checks.
    delete m_checkTimer;
    m_checkTimer = nullptr;
    if (config.m_isNull)
        return;
    m_notifyTimeout.setTimeoutSecs(config.m_notifyIntervalSecs, 0.0f);
    m_notifyTimeout.forceTimeout(0);
    if (config.m_checkIntervalSecs > 0) {
        m_checkTimer = new QTimer(this);
        // Multiplied in 64 bits and capped, since QTimer takes an int: 3,000,000 s would be
        // 3,000,000,000 ms and becomes 2,147,483,647 ms, about 24.8 days.
        m_checkTimer->setInterval(int(qMin<qint64>(qint64(config.m_checkIntervalSecs) * 1000, std::numeric_limits<int>::max())));
        connect(m_checkTimer, &QTimer::timeout, this, &LiveUpdateImpl::startLiveUpdateInfoGetter);
        m_checkTimer->start();
    } else {
        // A timer of no interval would check without pause.
        qCritical() << "Invalid checkIntervalSecs:" << config.m_checkIntervalSecs << "; no periodic checks";
    }
    // Armed even if the periodic interval was rejected, so such a config still gets one check.
    QTimer::singleShot(g_firstCheckDelayMillis, Qt::CoarseTimer, this, &LiveUpdateImpl::startLiveUpdateInfoGetter);
}

void LiveUpdateImpl::startLiveUpdateInfoGetter()
{
    if (g_isAppStore())
        return;
    // Can happen when a null config is set while the single shot of an earlier one is still
    // pending.
    if (m_liveUpdateConfig.m_isNull) {
        qCritical() << "m_liveUpdateConfig is null";
        return;
    }
    auto* getter = new LiveUpdateInfoGetter(m_liveUpdateConfig, m_manualCheckForUpdate, m_networkAccessManager, this);
    connect(getter, &LiveUpdateInfoGetter::done, this, &LiveUpdateImpl::onLiveUpdateInfoGetterDone);
    getter->startGetUpdateInfoRequest();
}

// The old dialog is closed first, so an unchanged update is offered in a fresh one. The flag is
// set before the getter is created, because the getter receives it in its constructor.
void LiveUpdateImpl::manualCheckForUpdate()
{
    closeOperatorConsoleUpdateDialog();
    setManualCheckForUpdate(true);
    startLiveUpdateInfoGetter();
}

void LiveUpdateImpl::setManualCheckForUpdate(bool manual)
{
    if (m_manualCheckForUpdate == manual)
        return;
    // Stored before the signal, so a slot that asks sees the new value.
    m_manualCheckForUpdate = manual;
    Q_EMIT manualCheckForUpdateToggled(manual);
}

void LiveUpdateImpl::onLiveUpdateInfoGetterDone(bool error, const LiveUpdateInfo& liveUpdateInfo, bool answerRefused)
{
    qDebug().noquote() << "error=" + QString::fromLatin1(error ? "true" : "false") << liveUpdateInfo.toString();
    if (error) {
        if (m_manualCheckForUpdate) {
            // Cleared before the box opens: exec() runs an event loop, and a periodic answer
            // arriving meanwhile would otherwise count as manual.
            setManualCheckForUpdate(false);
            showErrorBox(answerRefused);
        }
        return;
    }
    // Returns without storing the answer; a background answer without IsNotify goes on to
    // acceptLiveUpdateInfo, which shows no dialog for it.
    if (m_manualCheckForUpdate && !liveUpdateInfo.m_isNotify) {
        // The service decides through IsNotify whether anything is offered.
        setManualCheckForUpdate(false);
        showNoUpdatesAvailableDialog();
        return;
    }
    acceptLiveUpdateInfo(liveUpdateInfo);
}

void LiveUpdateImpl::acceptLiveUpdateInfo(const LiveUpdateInfo& liveUpdateInfo)
{
    // Compared before m_liveUpdateInfo is overwritten. An open dialog holds its own copy of the
    // old info, so a changed answer needs a new dialog.
    const bool same = liveUpdateInfo == m_liveUpdateInfo;
    if (!same)
        closeOperatorConsoleUpdateDialog();
    m_liveUpdateInfo = liveUpdateInfo;
    if (liveUpdateInfo.m_isNotify) {
        // A manual check shows the dialog regardless of the notify interval. In the background,
        // changed info is shown at once and unchanged info only after the interval has run out.
        if (m_manualCheckForUpdate) {
            setManualCheckForUpdate(false);
            showOperatorConsoleUpdateDialog(liveUpdateInfo);
        } else if (!same || m_notifyTimeout.timeIsOut()) {
            showOperatorConsoleUpdateDialog(liveUpdateInfo);
        }
    }
    m_criticalUpdateDetected = liveUpdateInfo.m_isCritical;
    if (liveUpdateInfo.m_isCritical)
        Q_EMIT criticalUpdateDetected();
    // Does not exclude the signal above: an update that is critical and has IsNotify emits both. A
    // newer, non-critical version without IsNotify emits this one although no dialog appears.
    if ((liveUpdateInfo.m_version > m_liveUpdateConfig.m_currentVersion && !liveUpdateInfo.m_isCritical) || liveUpdateInfo.m_isNotify)
        Q_EMIT nonCriticalUpdateDetected();
}

QString LiveUpdateImpl::errorBoxText(bool answerRefused) const
{
    // An answer that came and cannot be read is no connection's fault.
    if (answerRefused)
        return Msg::error_colon_update_server_answer_cannot_be_used().arg(m_liveUpdateConfig.m_productName);
    return Msg::error_colon_cannot_retrieve() + m_liveUpdateConfig.m_productName + Msg::update_from_server();
}

// Blocks until the user closes the box, which lives on the stack.
void LiveUpdateImpl::showErrorBox(bool answerRefused)
{
    const QString text = errorBoxText(answerRefused);
    QMessageBox box(QMessageBox::Critical, text, text, QMessageBox::Ok);
    MPaletteWatcher::forWindow(&box);
    box.exec();
}

QString LiveUpdateImpl::downloadPageUrl() const
{
    QUrl url = ServiceUrls::webSiteUrl();
    // Appended to the site's own path: a base path of "/x" gives "/x/live-chat-apps".
    url.setPath(url.path() + QStringLiteral("/live-chat-apps"));
    return url.toString(QUrl::FullyEncoded);
}

void LiveUpdateImpl::showNoUpdatesAvailableDialog()
{
    createNoUpdatesAvailableBox()->show();
}

// Returns the box unshown and without a parent; it deletes itself once shown and closed.
QMessageBox* LiveUpdateImpl::createNoUpdatesAvailableBox() const
{
    auto* box = new QMessageBox();
    MPaletteWatcher::forWindow(box);
    // The link in the colour of the mode of the window that shows the box.
    const QColor link = MPalette::instance(box)->link;
    const QString headline = Msg::your_placeholder_is_up_to_date().arg(m_liveUpdateConfig.m_productName);
    // Product name and platform are escaped because the text is rich text; the window title takes
    // the same headline unescaped.
    const QString text = QStringLiteral("<html><body><b>") + headline.toHtmlEscaped() + QStringLiteral("</b><br>") + Msg::version_colon()
        + QLatin1Char(' ') + m_liveUpdateConfig.m_currentVersion.toMajorMinorPatchString() + Msg::platform_colon()
        + m_liveUpdateConfig.m_targetPlatform.toHtmlEscaped() + QStringLiteral("<br><br>")
        + Msg::for_more_information_please_visit_the_download_page().arg(QStringLiteral("<a style=\"color:") + link.name()
                + QStringLiteral("\" href=\"") + downloadPageUrl().toHtmlEscaped() + QStringLiteral("\">"),
            QStringLiteral("</a>"))
        + QStringLiteral("</body></html>");
    box->setObjectName(QStringLiteral("upToDateBox"));
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(headline);
    box->setText(text);
    box->setIcon(QMessageBox::Information);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Set before the box is shown, since changing the flags of a visible widget hides it.
    box->setWindowFlags(box->windowFlags() | Qt::Sheet | Qt::WindowStaysOnTopHint);
    routeLinks(box);
    return box;
}

void LiveUpdateImpl::showOperatorConsoleUpdateDialog(const LiveUpdateInfo& liveUpdateInfo)
{
    m_notifyTimeout.reset();
    // A dialog still open is kept and only brought to the front; acceptLiveUpdateInfo has already
    // closed it if the info changed.
    if (!m_operatorConsoleUpdateDialog) {
        m_operatorConsoleUpdateDialog = new LiveUpdateDialog(this, liveUpdateInfo, m_networkAccessManager);
        connect(m_operatorConsoleUpdateDialog, &QObject::destroyed, this, &LiveUpdateImpl::onOperatorConsoleUpdateDialogDestroyed);
    }
    m_operatorConsoleUpdateDialog->show();
    m_operatorConsoleUpdateDialog->raise();
    m_operatorConsoleUpdateDialog->activateWindow();
}

LiveUpdateDialog* LiveUpdateImpl::operatorConsoleUpdateDialog() const
{
    return m_operatorConsoleUpdateDialog;
}

void LiveUpdateImpl::closeOperatorConsoleUpdateDialog()
{
    // Its destroyed() clears the pointer and restarts the notify interval.
    delete m_operatorConsoleUpdateDialog.data();
}

void LiveUpdateImpl::onOperatorConsoleUpdateDialogDestroyed()
{
    m_operatorConsoleUpdateDialog = nullptr;
    // Counts the interval from the closing of the dialog, so one left open for long is not offered
    // again right after.
    m_notifyTimeout.reset();
}

void LiveUpdateImpl::emitApplicationQuitRequired()
{
    Q_EMIT applicationQuitRequired();
}

// Only remembers the update; startInstalledUpdate later starts the executable.
void LiveUpdateImpl::setInstalledUpdate(const UpdateInstallerPlatform::Request& request, const QString& executable)
{
    m_installedUpdate = request;
    m_installedUpdateExecutable = executable;
}

bool LiveUpdateImpl::startInstalledUpdate()
{
    if (m_installedUpdateExecutable.isEmpty())
        return false;
    UpdateInstallerPlatform* platform = UpdateInstallerPlatform::global();
    if (!platform->startDetached(m_installedUpdateExecutable)) {
        // The operator's command keeps starting this console, which offers the update again.
        qCritical().noquote() << "Cannot start the updated console:" << m_installedUpdateExecutable;
        return false;
    }
    QString detail;
    // Done only after the new console has started, so a failed start leaves the command as it was.
    // A failure here is logged and the result is still true, because the new console is already
    // running.
    if (!platform->makeCurrent(m_installedUpdate, &detail))
        qCritical().noquote() << "The updated console is not the one the console's command starts:" << detail;
    return true;
}

} // namespace live_update_impl
