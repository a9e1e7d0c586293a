// The live update in the screenshot gallery: the update dialog in each of its
// states, with hostile update information, the ready dialog and the boxes.

#include "screenshot_gallery/gallery.h"

#include "live_update/src/impl/liveupdatedialog.h"
#include "live_update/src/impl/liveupdateimpl.h"
#include "live_update/src/impl/liveupdateinstallerstarter.h"
#include "live_update/src/impl/msg.h"
#include "live_update/src/impl/updateisreadytoinstalldialog.h"
#include "qtaux_core_middle/datasizeformatter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"

#include <QLayout>
#include <QMessageBox>
#include <QProgressBar>

using namespace live_update_impl;

namespace {

const char* const Component = "live_update";

bool neverContactTheService()
{
    return true;
}

LiveUpdateImpl* liveUpdate()
{
    static LiveUpdateImpl* impl = [] {
        // The gallery shows; it never asks the update service anything.
        LiveUpdateImpl::setIsAppStoreFunction(&neverContactTheService);
        auto* created = new LiveUpdateImpl();
        created->setConfig(LiveUpdateConfig(QStringLiteral("Operator Console"), Version(7, 2, 6, 41), QStringLiteral("linux"),
            QStringLiteral("https://update.talvora.com/operator-console-update"), {}, 3600, 86400));
        return created;
    }();
    return impl;
}

LiveUpdateInfo offered(bool critical)
{
    LiveUpdateInfo info;
    info.m_version = Version(7, 3, 1, 0);
    info.m_filename = QStringLiteral("TalvoraConsole-7.3.1.tar.gz");
    info.m_downloadLink = QStringLiteral("https://www.talvora.com/downloads/TalvoraConsole-7.3.1.tar.gz");
    info.m_size = 48234496;
    info.m_checksum = -3967;
    info.m_isCritical = critical;
    info.m_isNotify = true;
    return info;
}

// A window of its own shown inside the host, so that it takes the host's palette.
QWidget* embed(QWidget* window, QWidget* host)
{
    window->setParent(host, Qt::Widget);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    host->layout()->addWidget(window);
    return host;
}

LiveUpdateDialog* updateDialog(QWidget* host, const LiveUpdateInfo& info)
{
    auto* dialog = new LiveUpdateDialog(liveUpdate(), info, liveUpdate()->networkAccessManager());
    embed(dialog, host);
    return dialog;
}

// What a download under way shows.
void showDownloading(LiveUpdateDialog* dialog, int percent)
{
    dialog->findChild<MButton*>(QStringLiteral("downloadAndInstallButton"))->setEnabled(false);
    dialog->showSetupFilePath();
    dialog->findChild<QProgressBar*>(QStringLiteral("progressBar"))->setValue(percent);
    const qint64 size = offered(false).m_size;
    dialog->setDownloadStateText(Msg::download_to_user_home_dir()
                                     .arg(DataSizeFormatter::format(size * percent / 100), DataSizeFormatter::format(size))
                                     .toHtmlEscaped(),
        false);
}

[[maybe_unused]] const bool offeredState = gallery::registerState(Component, "update-dialog-offered", [](QWidget* host) {
    updateDialog(host, offered(false));
    return host;
});

[[maybe_unused]] const bool criticalState = gallery::registerState(Component, "update-dialog-critical", [](QWidget* host) {
    updateDialog(host, offered(true));
    return host;
});

[[maybe_unused]] const bool checkingState = gallery::registerState(Component, "update-dialog-checking", [](QWidget* host) {
    LiveUpdateDialog* dialog = updateDialog(host, offered(false));
    showDownloading(dialog, 0);
    dialog->showAskingAboutPartialFile();
    return host;
});

[[maybe_unused]] const bool downloadingState = gallery::registerState(Component, "update-dialog-downloading", [](QWidget* host) {
    showDownloading(updateDialog(host, offered(false)), 42);
    return host;
});

[[maybe_unused]] const bool retryState = gallery::registerState(Component, "update-dialog-retry", [](QWidget* host) {
    LiveUpdateDialog* dialog = updateDialog(host, offered(false));
    showDownloading(dialog, 64);
    dialog->setDownloadStateText(Msg::network_or_other_encountered(), true);
    dialog->onLiveUpdateDownloaderDone(true);
    return host;
});

[[maybe_unused]] const bool stuckState = gallery::registerState(Component, "update-dialog-stuck", [](QWidget* host) {
    LiveUpdateDialog* dialog = updateDialog(host, offered(false));
    showDownloading(dialog, 100);
    dialog->showSetupFileUnreadable();
    return host;
});

// A console installed by a package under a critical update: the operator is
// told to use the package manager, and nothing is downloaded.
[[maybe_unused]] const bool packageManagerState = gallery::registerState(Component, "update-dialog-package-manager", [](QWidget* host) {
    updateDialog(host, offered(true))->showUpdateLeftTo(UpdateInstallerPlatform::Replacer::PackageManager);
    return host;
});

// A tree installed by hand in folders the operator cannot write: the operator
// is told to install the new one the same way.
[[maybe_unused]] const bool readOnlyInstallState = gallery::registerState(Component, "update-dialog-read-only-install", [](QWidget* host) {
    updateDialog(host, offered(false))->showUpdateLeftTo(UpdateInstallerPlatform::Replacer::Installer);
    return host;
});

[[maybe_unused]] const bool hostileState = gallery::registerState(Component, "update-dialog-hostile", [](QWidget* host) {
    LiveUpdateInfo info = offered(true);
    info.m_filename = QStringLiteral("<img src=x onerror=alert(1)>\"><b>x&lt;b&gt;invoice") + QChar(0x202E) + QStringLiteral("fdp.exe")
        + QString(300, QLatin1Char('W')) + QStringLiteral(".tar.gz");
    info.m_downloadLink = QStringLiteral("javascript:alert(1)");
    LiveUpdateDialog* dialog = updateDialog(host, info);
    showDownloading(dialog, 7);
    // A file name this long cannot be opened: the downloader ends before it sends anything.
    dialog->startDownloadUpdate();
    return host;
});

[[maybe_unused]] const bool readyState = gallery::registerState(Component, "ready-dialog", [](QWidget* host) {
    embed(new UpdateIsReadyToInstallDialog(QStringLiteral("Operator Console"), offered(false), nullptr), host);
    return host;
});

[[maybe_unused]] const bool upToDateState = gallery::registerState(Component, "up-to-date-box", [](QWidget* host) {
    // The box takes the link colour of the main window that shows it; the gallery has none, only the host.
    QMessageBox* box = liveUpdate()->createNoUpdatesAvailableBox();
    box->setText(box->text().replace(MPalette::global()->link.name(), MPalette::instance(host)->link.name()));
    return embed(box, host);
});

[[maybe_unused]] const bool errorState = gallery::registerState(Component, "error-box", [](QWidget* host) {
    const QString text = liveUpdate()->errorBoxText();
    return embed(new QMessageBox(QMessageBox::Critical, text, text, QMessageBox::Ok), host);
});

[[maybe_unused]] const bool refusedAnswerState = gallery::registerState(Component, "refused-answer-box", [](QWidget* host) {
    const QString text = liveUpdate()->errorBoxText(true);
    return embed(new QMessageBox(QMessageBox::Critical, text, text, QMessageBox::Ok), host);
});

[[maybe_unused]] const bool notNewerState = gallery::registerState(Component, "install-refused-not-newer-box", [](QWidget* host) {
    return embed(LiveUpdateInstallerStarter::createFailureBox(QStringLiteral("Operator Console"),
                     LiveUpdateInstallerStarter::notNewerReason(QStringLiteral("TalvoraConsole-7.2.6"), Version(7, 2, 6, 41))),
        host);
});

[[maybe_unused]] const bool installFailureState = gallery::registerState(Component, "install-failure-box", [](QWidget* host) {
    return embed(
        LiveUpdateInstallerStarter::createFailureBox(QStringLiteral("Operator Console"), Msg::setup_file_holds_unsafe_entry()), host);
});

} // namespace
