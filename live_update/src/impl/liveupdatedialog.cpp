/*
 * Offers a version, fetches its setup file into the home folder and hands it to the installer
 * starter. A click on the download button sets off a chain in which each step reports by a signal
 * to the slot that begins the next: the hash of a file already there, the download, the check
 * against the announced hash and size, the ready dialog. Failures along the way put a text in the
 * state label and, in most cases, call offerRetry(). The steps share m_setupFilePath and
 * m_liveUpdateInfo, set once in the constructor, while m_replacer decides whether there is
 * anything to click at all.
 */
#include "live_update/src/impl/liveupdatedialog.h"

#include "live_update/src/impl/icondialoglayout.h"
#include "live_update/src/impl/liveupdatechecksumgetter.h"
#include "live_update/src/impl/liveupdatedownloader.h"
#include "live_update/src/impl/liveupdateimpl.h"
#include "live_update/src/impl/liveupdateinstallerstarter.h"
#include "live_update/src/impl/msg.h"
#include "live_update/src/impl/resources.h"
#include "live_update/src/impl/updateisreadytoinstalldialog.h"
#include "live_update/src/impl/util.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "service_urls/serviceurls.h"
#include "update_installer/updateinstallerplatform.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>

namespace live_update_impl {

namespace {

// The spaces widen the button beyond its text. offerRetry() uses this for its new caption too, so
// the button keeps the same margins when the text changes.
QString padded(const QString& caption)
{
    return QStringLiteral("   ") + caption + QStringLiteral("   ");
}

// The palette's red of error texts, which reads on the dialog in both modes.
QString errorRed(const QWidget* widget)
{
    return MPalette::instance(widget)->errorText.name();
}

// The critical notice's dark red reads on a light dialog; on a dark one it
// takes the error red.
QString criticalRed(const QWidget* widget)
{
    return MPalette::instance(widget)->isDark() ? errorRed(widget) : QStringLiteral("#800000");
}

} // namespace

LiveUpdateDialog::LiveUpdateDialog(
    LiveUpdateImpl* liveUpdateImpl, const LiveUpdateInfo& liveUpdateInfo, LoggedNetworkAccessManager* networkAccessManager)
    : QDialog(nullptr)
    , m_liveUpdateImpl(liveUpdateImpl)
    , m_liveUpdateInfo(liveUpdateInfo)
    , m_networkAccessManager(networkAccessManager)
    , m_setupFilePath(createAbsoluteInstallerFilePath(liveUpdateInfo))
{
    setObjectName(QStringLiteral("liveUpdateDialog"));
    setWindowFlags(WidgetUtil::defaultDialogWindowFlags());
    // done() then deletes the dialog as well, and its children with it. hide() does not, which
    // onLiveUpdateDownloaderDone() relies on.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_liveUpdateImpl->liveUpdateConfig().m_productName + QLatin1Char(' ') + Msg::update());
    // Without a parent of its own it still wears the colours of the console's window.
    MPaletteWatcher::forWindow(this);
    // The order is fixed: the layout and the connections both use the widgets made by the first
    // call.
    createControls();
    layoutControls();
    connectControls();
    // Said before anything is downloaded: a console the operator cannot
    // replace (a package's, or in folders the operator cannot write) is
    // updated as it was installed.
    QString detail;
    // Asked after the controls exist, because showUpdateLeftTo() rewrites the description and
    // hides the bar and the button.
    const UpdateInstallerPlatform::Replacer replacer = UpdateInstallerPlatform::global()->replacer(
        LiveUpdateInstallerStarter::installedFolder(), LiveUpdateInstallerStarter::executableName(), &detail);
    if (replacer != UpdateInstallerPlatform::Replacer::LiveUpdate) {
        qInfo().noquote() << (replacer == UpdateInstallerPlatform::Replacer::PackageManager
                ? "The update is left to the package manager:"
                : "The update is left to whoever installed the console:")
                          << detail;
        showUpdateLeftTo(replacer);
    }
}

LiveUpdateDialog::~LiveUpdateDialog()
{
    // The ready dialog belongs to a main window but never outlives this one.
    if (m_readyDialog)
        m_readyDialog->deleteLater();
}

UpdateIsReadyToInstallDialog* LiveUpdateDialog::updateIsReadyToInstallDialog() const
{
    return m_readyDialog;
}

// Static, as the constructor calls it while the members are still being set up. Slashes at the end
// of the home path are cut before one is added, so a home of "/" and a file "setup.tar.gz" give
// "/setup.tar.gz" and not two slashes. The result has forward slashes on every platform;
// showSetupFilePath() turns them back for display.
QString LiveUpdateDialog::createAbsoluteInstallerFilePath(const LiveUpdateInfo& liveUpdateInfo)
{
    const QString home = StringUtil::trimmedRight(QDir::homePath(), QStringLiteral("/\\"));
    return QDir::fromNativeSeparators(home + QLatin1Char('/') + liveUpdateInfo.m_filename);
}

void LiveUpdateDialog::createControls()
{
    m_descriptionLabel = new QLabel(this);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setTextFormat(Qt::RichText);
    m_descriptionLabel->setText(composeDescription());
    m_descriptionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With this on, the label would open links itself and not emit linkActivated(), and
    // onDescriptionLabelLinkActivated() would have no say in what is opened.
    m_descriptionLabel->setOpenExternalLinks(false);
    m_descriptionLabel->setMaximumWidth(DpiInfo(this).dipToLogicalX(MaxTextWidthDip));

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(false);
    // Percent. The range is set to 0..0 while the service is asked about a partial file, which Qt
    // shows as a busy bar, so startDownloadUpdate() and offerRetry() set it back.
    m_progressBar->setRange(0, 100);

    // Rich text always: the red error texts are markup, and the messages that
    // carry the service's file name are escaped on their way in.
    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName(QStringLiteral("stateLabel"));
    m_stateLabel->setWordWrap(true);
    m_stateLabel->setTextFormat(Qt::RichText);
    m_stateLabel->setMaximumWidth(DpiInfo(this).dipToLogicalX(MaxTextWidthDip));

    m_fileLabel = new MLabel(this);
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_fileLabel->setTextElidingEnabled(true);
    // Elided to the width the other texts give, whatever the path's length.
    m_fileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_downloadAndInstallButton = new MButton(padded(Msg::download_and_install()), this);
    m_downloadAndInstallButton->setObjectName(QStringLiteral("downloadAndInstallButton"));
    m_downloadAndInstallButton->setDefault(true);
    m_downloadAndInstallButton->setFocus();

    m_cancelButton = new MButton(Msg::cancel(), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
}

void LiveUpdateDialog::layoutControls()
{
    QVBoxLayout* textColumn = IconDialogLayout::createTextColumn();
    textColumn->addWidget(m_descriptionLabel);
    textColumn->addSpacing(12);
    textColumn->addWidget(m_progressBar);
    textColumn->addSpacing(4);
    textColumn->addWidget(m_stateLabel);
    textColumn->addWidget(m_fileLabel);

    QHBoxLayout* buttonRow = IconDialogLayout::createButtonRow(32);
    buttonRow->addStretch();
    buttonRow->addWidget(m_downloadAndInstallButton);
    buttonRow->addWidget(m_cancelButton);

    // The same icon and offset as in paintEvent(): the margin kept free here is where the icon is
    // painted there.
    IconDialogLayout::install(this, Resources::global()[0], IconOffsetDip, textColumn, buttonRow);
}

void LiveUpdateDialog::connectControls()
{
    connect(m_descriptionLabel, &QLabel::linkActivated, this, &LiveUpdateDialog::onDescriptionLabelLinkActivated);
    connect(m_downloadAndInstallButton, &QPushButton::clicked, this, &LiveUpdateDialog::onDownloadAndInstallButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &LiveUpdateDialog::onCancelButtonClicked);
}

// Builds the whole text anew on every call, since the colours are written into the markup and the
// instruction depends on m_replacer. Whoever changes either has to set the label again, as
// changeEvent() and showUpdateLeftTo() do.
QString LiveUpdateDialog::composeDescription() const
{
    const LiveUpdateConfig& config = m_liveUpdateImpl->liveUpdateConfig();
    const QString offered = m_liveUpdateInfo.m_version.toMajorMinorPatchString();
    const QString running = config.m_currentVersion.toMajorMinorPatchString();
    // Escaped here for the sentences that are added to the markup as they are. The two that are
    // escaped as a whole further down take the raw name instead.
    const QString product = config.m_productName.toHtmlEscaped();
    // Rich text would take link colours from the application, not from this window.
    const QString link = QStringLiteral("<a style=\"color:") + MPalette::instance(this)->link.name() + QStringLiteral("\" href=\"");
    // The page's path is added to whatever path the site address already has. Version 7.3.1 gives
    // a last part of "live-chat-software-7.3.1".
    QUrl releaseNotes = ServiceUrls::webSiteUrl();
    releaseNotes.setPath(releaseNotes.path() + QStringLiteral("/live-chat-apps/releases/live-chat-software-") + offered);

    // The version goes in first: a number such as 7.3.1 holds no place marker that the second
    // arg() could fill by mistake.
    QString text = QStringLiteral("<b>") + Msg::new_version_placeholder_of_the_placeholder_is_available().arg(offered).arg(product)
        + QStringLiteral("</b>");
    if (m_liveUpdateInfo.m_isCritical) {
        text += QStringLiteral("<br><br><font color=\"") + criticalRed(this) + QStringLiteral("\">")
            + Msg::in_order_to_improve_quality_of_the_service() + QLatin1Char(' ')
            + Msg::these_changes_are_not_compatible_with().arg(product).arg(running) + QStringLiteral("</font>");
    }
    text += QStringLiteral("<br><br>") + link + releaseNotes.toString(QUrl::FullyEncoded).toHtmlEscaped() + QStringLiteral("\">")
        + Msg::whats_new_in_this_version() + QStringLiteral("</a><br><br>");
    switch (m_replacer) {
    case UpdateInstallerPlatform::Replacer::LiveUpdate:
        text += Msg::to_setup_new_version_of_placeholder().arg(product);
        break;
    // Nothing to click here: what to do instead.
    case UpdateInstallerPlatform::Replacer::PackageManager:
        // The finished sentence is escaped, so the raw product name goes in. The escaped one would
        // be escaped twice, and an ampersand in it would show up as its entity. The arg() with two
        // values fills both places in one pass, so a percent sign in the name is left alone.
        text += Msg::this_installation_of_placeholder_cannot_update_itself().arg(config.m_productName, offered).toHtmlEscaped();
        break;
    case UpdateInstallerPlatform::Replacer::Installer:
        text += Msg::this_installation_of_placeholder_cannot_write_its_folder().arg(config.m_productName, offered).toHtmlEscaped();
        break;
    }
    // The link and the file name come from the update service: escaped, the link's target too.
    text += QLatin1Char(' ') + Msg::you_can_also() + QLatin1Char(' ') + link + m_liveUpdateInfo.m_downloadLink.toHtmlEscaped()
        + QStringLiteral("\"><b>") + Msg::download_it_manually_from_our_live_update_server() + QStringLiteral("</b></a>.");
    text += QStringLiteral("<br><br><b>") + Msg::update_information_colon() + QStringLiteral("</b>");
    text += QStringLiteral("<table><tr><td>") + Msg::version_colon() + QStringLiteral("</td><td>&nbsp;&nbsp;</td><td>") + offered
        + QStringLiteral("</td></tr>");
    // Control characters are handled while the name is still plain text; turning it into markup
    // comes last, so that the escaping covers what the first step put in.
    text += QStringLiteral("<tr><td>") + Msg::file_name_colon() + QStringLiteral("</td><td></td><td>")
        + OutsideText::toWrappableHtml(OutsideText::withVisibleControls(m_liveUpdateInfo.m_filename)) + QStringLiteral("</td></tr>");
    text += QStringLiteral("<tr><td>") + Msg::is_critical_colon() + QStringLiteral("</td><td></td><td>")
        + (m_liveUpdateInfo.m_isCritical ? Msg::yes() : Msg::no()) + QStringLiteral("</td></tr></table>");
    return text;
}

// Takes markup, not plain text: callers escape whatever comes from outside before they pass it.
void LiveUpdateDialog::setDownloadStateText(const QString& html, bool error)
{
    // The message and the error flag are kept apart from the coloured text, so that a palette
    // change can compose it again with the new red.
    m_stateHtml = html;
    m_stateIsError = error;
    showStateText();
}

void LiveUpdateDialog::showStateText()
{
    m_stateLabel->setText(m_stateIsError
            ? QStringLiteral("<font color=\"") + errorRed(this) + QStringLiteral("\">") + m_stateHtml + QStringLiteral("</font>")
            : m_stateHtml);
}

void LiveUpdateDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The palette watcher is attached before the controls are made, so a change could arrive with
    // no labels yet. The state label is created after the description label, so testing it covers
    // both.
    if (event->type() == QEvent::PaletteChange && m_stateLabel) {
        m_descriptionLabel->setText(composeDescription());
        showStateText();
    }
}

// Reached directly when there is no setup file yet, and from onLiveUpdateChecksumGetterDone() when
// there was one. The path is the same in both cases.
void LiveUpdateDialog::startDownloadUpdate()
{
    m_progressBar->setRange(0, 100);
    m_liveUpdateDownloader
        = new LiveUpdateDownloader(m_liveUpdateImpl->liveUpdateConfig(), m_liveUpdateInfo, m_setupFilePath, m_networkAccessManager, this);
    // Connected before the start, so that a download that fails at once is still reported.
    connect(m_liveUpdateDownloader, &LiveUpdateDownloader::stateChanged, this, &LiveUpdateDialog::onLiveUpdateDownloaderStateChanged);
    connect(m_liveUpdateDownloader, &LiveUpdateDownloader::done, this, &LiveUpdateDialog::onLiveUpdateDownloaderDone);
    m_liveUpdateDownloader->startDownload();
}

void LiveUpdateDialog::onDownloadAndInstallButtonClicked()
{
    // Stays disabled while the chain runs, since a second click would start another download into
    // the same file. offerRetry() enables it again.
    m_downloadAndInstallButton->setEnabled(false);
    showSetupFilePath();
    const QFileInfo setupFile(m_setupFilePath);
    if (setupFile.exists()) {
        showAskingAboutPartialFile();
        // The file's present size is the offset: with 10000000 bytes on disk the service is asked
        // for the hash of the first 10000000 bytes. A complete file takes this way too, as no size
        // is compared here.
        auto* getter = new LiveUpdateChecksumGetter(m_liveUpdateImpl->liveUpdateConfig(), setupFile.size(), m_networkAccessManager, this);
        connect(getter, &LiveUpdateChecksumGetter::done, this, &LiveUpdateDialog::onLiveUpdateChecksumGetterDone);
        getter->requestChecksum();
        return;
    }
    startDownloadUpdate();
}

void LiveUpdateDialog::onCancelButtonClicked()
{
    // Also deletes the dialog, and with it a checksum getter that is still waiting, which is its
    // child.
    done(QDialog::Rejected);
}

void LiveUpdateDialog::onLiveUpdateDownloaderStateChanged()
{
    // The pointer is cleared after a failed download, so a late signal finds nothing to read.
    if (!m_liveUpdateDownloader)
        return;
    // The downloader's message is plain text and becomes markup here, as the state label expects.
    setDownloadStateText(OutsideText::toWrappableHtml(m_liveUpdateDownloader->m_downloadStateMessage), m_liveUpdateDownloader->m_error);
    const int progress = m_liveUpdateDownloader->m_downloadProgress;
    // A value outside the bar's range leaves the bar where it was: with 0..100, neither -1 nor 101
    // moves it.
    if (progress >= m_progressBar->minimum() && progress <= m_progressBar->maximum())
        m_progressBar->setValue(progress);
}

void LiveUpdateDialog::showAskingAboutPartialFile()
{
    setDownloadStateText(Msg::setup_file_is_partially_downloaded(), false);
    // Busy while the service is asked about the bytes already here.
    m_progressBar->setRange(0, 0);
}

void LiveUpdateDialog::showSetupFileUnreadable()
{
    setDownloadStateText(Msg::cannot_calculate_setup_file_checksum_because_of_io_problems(), true);
    offerRetry(true);
}

void LiveUpdateDialog::showUpdateLeftTo(UpdateInstallerPlatform::Replacer replacer)
{
    // Set before the description is composed, which picks its instruction by this member.
    m_replacer = replacer;
    m_descriptionLabel->setText(composeDescription());
    // Nothing is downloaded: no bar, no button to start it, and the one left closes.
    m_progressBar->hide();
    m_downloadAndInstallButton->setDefault(false);
    m_downloadAndInstallButton->hide();
    m_cancelButton->setText(Msg::close());
    // The default moves to the button that is left, so that Enter closes the dialog and does not
    // go to a hidden button.
    m_cancelButton->setDefault(true);
    m_cancelButton->setFocus();
}

// Brings the dialog back to where a click can start the chain again: a bar that may have been busy
// gets its percent range, and the download button is enabled and made the default. The caption is
// left as it is when false is passed, as after a failed checksum request, where no download was
// tried. Once changed, it stays changed for the dialog's life.
void LiveUpdateDialog::offerRetry(bool tryAgainCaption)
{
    m_progressBar->setRange(0, 100);
    m_downloadAndInstallButton->setEnabled(true);
    m_cancelButton->setDefault(false);
    m_downloadAndInstallButton->setDefault(true);
    m_downloadAndInstallButton->setFocus();
    if (tryAgainCaption)
        m_downloadAndInstallButton->setText(padded(Msg::try_download_again()));
}

// Decides what becomes of a file that was already there. Equal hashes let the download go on with
// it, different ones remove it and start afresh, and a failed request leaves it untouched for the
// next click.
void LiveUpdateDialog::onLiveUpdateChecksumGetterDone(qint64 checksum, bool error, const QString& errorMessage)
{
    if (error) {
        offerRetry(false);
        setDownloadStateText(OutsideText::toWrappableHtml(errorMessage), true);
        return;
    }
    // Covers the whole file, whose size was sent as the offset, so both hashes stand for the same
    // bytes as long as nothing has written to the file since the click.
    qint64 localChecksum = 0;
    if (!Util::int64HashCode(m_setupFilePath, &localChecksum)) {
        showSetupFileUnreadable();
        return;
    }
    if (localChecksum == checksum) {
        setDownloadStateText(Msg::checksum_is_ok(), false);
        startDownloadUpdate();
        return;
    }
    setDownloadStateText(Msg::checksum_is_incorrect(), true);
    // Has to happen before the new start: the downloader is given the same path and would
    // otherwise find the wrong bytes there.
    if (!QFile::remove(m_setupFilePath)) {
        setDownloadStateText(Msg::cannot_remove_corrupted_setup_file_colon().toHtmlEscaped()
                + OutsideText::toWrappableHtml(OutsideText::withVisibleControls(m_setupFilePath)) + QStringLiteral("&quot;."),
            true);
        return;
    }
    startDownloadUpdate();
}

void LiveUpdateDialog::onLiveUpdateDownloaderDone(bool error)
{
    if (error) {
        // Deferred, because this slot runs inside the downloader's own signal and the sender must
        // outlive it.
        if (m_liveUpdateDownloader)
            m_liveUpdateDownloader->deleteLater();
        // The next attempt creates a new downloader; until then
        // onLiveUpdateDownloaderStateChanged() ignores what the old one may still send.
        m_liveUpdateDownloader = nullptr;
        offerRetry(true);
        return;
    }
    // The end of the transfer does not prove the content, so the whole file is read again and
    // compared with the update information.
    qint64 localChecksum = 0;
    if (!Util::int64HashCode(m_setupFilePath, &localChecksum)) {
        showSetupFileUnreadable();
        return;
    }
    const qint64 size = QFileInfo(m_setupFilePath).size();
    // Both have to match. If 48234496 bytes were announced and 48234000 are there, the installer
    // is not reached, and the next click asks the service about the first 48234000.
    if (localChecksum != m_liveUpdateInfo.m_checksum || size != m_liveUpdateInfo.m_size) {
        // The file stays: the next attempt asks the service whether it can be resumed.
        setDownloadStateText(Msg::an_error_was_encountered_during_download(), true);
        offerRetry(true);
        return;
    }
    setDownloadStateText(Msg::download_successfully_finished(), false);
    // Hidden and not closed: closing would delete the dialog, which still has to receive the ready
    // dialog's answer and holds the path and the update information for the installer.
    hide();
    m_readyDialog
        = new UpdateIsReadyToInstallDialog(m_liveUpdateImpl->liveUpdateConfig().m_productName, m_liveUpdateInfo, currentMainWindow());
    // Connected before show(), so the answer cannot be missed.
    connect(m_readyDialog, &QDialog::finished, this, &LiveUpdateDialog::onUpdateIsReadyToInstallDialogClosed);
    m_readyDialog->show();
}

void LiveUpdateDialog::onDescriptionLabelLinkActivated(const QString& link)
{
    // Only web and mail links leave the console.
    LinkOpener::open(QUrl(link, QUrl::TolerantMode));
}

// Receives the ready dialog's result. A refusal ends this hidden dialog too and leaves the setup
// file in place, so a later offer of the same file name finds it and asks the service about it.
void LiveUpdateDialog::onUpdateIsReadyToInstallDialogClosed(int result)
{
    if (result == QDialog::Rejected) {
        done(QDialog::Rejected);
        return;
    }
    // Any other result goes on to the installation, with the file that has just passed the hash
    // and size comparison.
    auto* starter = new LiveUpdateInstallerStarter(m_liveUpdateImpl, m_setupFilePath, m_liveUpdateInfo);
    starter->startInstaller();
}

void LiveUpdateDialog::showSetupFilePath()
{
    // Changes what is shown, not the member: the file operations go on using the path with forward
    // slashes.
    m_fileLabel->setText(OutsideText::withVisibleControls(QDir::toNativeSeparators(m_setupFilePath)));
}

QWidget* LiveUpdateDialog::currentMainWindow() const
{
    return WidgetUtil::currentMainWindow();
}

void LiveUpdateDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the icon lies on top of whatever it draws.
    QDialog::paintEvent(event);
    IconDialogLayout::paintIcon(this, Resources::global()[0], IconOffsetDip);
}

} // namespace live_update_impl
