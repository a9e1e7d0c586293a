/*
 * Drives the update dialog from the offer to the finished installation, against the shared update
 * service and with a temporary folder as home. A typical test publishes m_content with offer(),
 * describes the same bytes with offeredInfo(), opens the dialog with createDialog() and lets
 * clickAndWait() run the download. It then compares the labels, the setup file on disk and the
 * requests the service recorded. HOME, the first check's delay, the installer platform and the
 * service's faults outlive a test, so cleanup() resets them.
 */
#include "live_update/src/impl/liveupdatedialog.h"
#include "live_update/src/impl/liveupdateimpl.h"
#include "live_update/src/impl/liveupdateinstallerstarter.h"
#include "live_update/src/impl/msg.h"
#include "live_update/src/impl/updateisreadytoinstalldialog.h"
#include "live_update/src/impl/util.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "update_installer/fakeupdateinstallerplatform.h"
#include "updateservicesupport.h"

#include "testpackage.h"

#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/openedlinks.h"
#include "test_support/resourcerequests.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace live_update_impl;
using namespace live_update_test;

class tst_LiveUpdateDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void description_data();
    void description();
    void setupFileLiesInTheHomeFolder();
    void downloadsAndOffersTheInstallation_data();
    void downloadsAndOffersTheInstallation();
    void failedChecksumRequestKeepsTheCaption();
    void failedDownloadsOfferToTryAgain_data();
    void failedDownloadsOfferToTryAgain();
    void unreadableSetupFileOffersToTryAgain();
    void cancelKeepsTheBytes();
    void readyDialog_data();
    void readyDialog();
    void readyDialogParent();
    void dialogsWearTheColoursOfTheConsolesWindow();
    void redTextsReadOnTheDialog_data();
    void redTextsReadOnTheDialog();
    void offeredPackageIsInstalled();
    void installationThatCannotReplaceItselfDownloadsNothing_data();
    void installationThatCannotReplaceItselfDownloadsNothing();
    void hostileUpdateInformation_data();
    void hostileUpdateInformation();

private:
    // The information the service sends for `m_content`.
    LiveUpdateInfo offeredInfo(const QString& filename = QStringLiteral("TalvoraConsole-7.3.1.tar.gz")) const;
    // Keeps the dialog in m_dialog, which child() and clickAndWait() use, so it has to run before
    // them.
    LiveUpdateDialog* createDialog(const LiveUpdateInfo& info);
    // Looks a widget up by type and object name. The result is null if either differs, and callers
    // use it unchecked, so a renamed widget crashes the test instead of failing it.
    template <typename T> T* child(const char* name) const { return m_dialog->findChild<T*>(QString::fromLatin1(name)); }
    // Clicks "Download and Install" and waits for the ready dialog or a failure.
    bool clickAndWait();
    QStringList requestSummary() const;

    QTemporaryDir* m_home = nullptr;
    QByteArray m_oldHome;
    LiveUpdateImpl* m_impl = nullptr;
    // The dialog deletes itself when it is cancelled or closed; the pointer then turns null, which
    // is how the tests see that it is gone.
    QPointer<LiveUpdateDialog> m_dialog;
    // The bytes of the offered setup file. offer() and offeredInfo() must see the same value, so a
    // test that replaces it does so before calling either.
    QByteArray m_content;
};

namespace {

// What rich text shows, without the break opportunities that keep long
// outside text inside the window.
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    // Tags and entities are resolved here, but a <br> becomes a line break; callers add
    // simplified() where only the words matter.
    return document.toPlainText().remove(QChar(0x200B));
}

} // namespace

void tst_LiveUpdateDialog::init()
{
    QString errorText;
    QVERIFY2(service(&errorText), qPrintable(errorText));
    // The setup file goes to the home folder.
    m_home = new QTemporaryDir;
    // Set before a dialog exists, because the setup file's path is built from HOME. The old value
    // is kept for cleanup().
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_home->path()));
    // Larger than the partial sizes used below (100, 1000, 5000, 70000, 70001), so each of them
    // leaves something to download.
    m_content = sampleContent(200000);
    m_impl = new LiveUpdateImpl();
    // The first automatic check must not come in between.
    LiveUpdateImpl::setFirstCheckDelayMillis(3600 * 1000);
    m_impl->setConfig(serviceConfig());
}

void tst_LiveUpdateDialog::cleanup()
{
    // The dialog goes before m_impl, whose network manager it was given. It may be gone already;
    // deleting null does nothing.
    delete m_dialog.data();
    delete m_impl;
    m_impl = nullptr;
    // Runs pending deleteLater() calls now, while HOME and the temporary folder still exist,
    // instead of in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qputenv("HOME", m_oldHome);
    delete m_home;
    m_home = nullptr;
    LiveUpdateImpl::setFirstCheckDelayMillis(LiveUpdateImpl::DefaultFirstCheckDelayMillis);
    // Tests point this at a fake on their own stack; without the reset the next test would reach a
    // destroyed object.
    UpdateInstallerPlatform::setGlobal(nullptr);
    // The service is shared by the tests, so a fault left armed would hit the next one.
    QVERIFY(clearFaults());
}

LiveUpdateInfo tst_LiveUpdateDialog::offeredInfo(const QString& filename) const
{
    LiveUpdateInfo info;
    // The fourth part is 0 and is left out of the texts, which say "7.3.1".
    info.m_version = Version(7, 3, 1, 0);
    info.m_filename = filename;
    info.m_downloadLink = QStringLiteral("https://www.talvora.com/downloads/") + filename;
    info.m_size = m_content.size();
    // Size, checksum and digest all come from m_content, so the offer is consistent by default. A
    // test that wants a mismatch changes one of them afterwards.
    info.m_checksum = Util::int64HashCode(0, m_content.constData(), m_content.size());
    info.m_isNotify = true;
    info.m_sha256 = QString::fromLatin1(QCryptographicHash::hash(m_content, QCryptographicHash::Sha256).toHex());
    return info;
}

LiveUpdateDialog* tst_LiveUpdateDialog::createDialog(const LiveUpdateInfo& info)
{
    // Made without a parent, so nothing else deletes it: it goes when it closes, or in cleanup().
    m_dialog = new LiveUpdateDialog(m_impl, info, m_impl->networkAccessManager());
    m_dialog->show();
    return m_dialog;
}

bool tst_LiveUpdateDialog::clickAndWait()
{
    auto* button = child<MButton>("downloadAndInstallButton");
    button->click();
    // The dialog is tested for null first, because the button dies with it. The condition is
    // checked at once, so the wait relies on click() leaving the button disabled. True means only
    // that one of the three ends was reached; callers check which.
    return QTest::qWaitFor([this, button] { return m_dialog.isNull() || m_dialog->updateIsReadyToInstallDialog() || button->isEnabled(); },
        test_time::scaled(20000));
}

QStringList tst_LiveUpdateDialog::requestSummary() const
{
    QStringList summary;
    // Item 0 is the target platform and item 1 the offset, so a line reads "get-checksum
    // offset=70001". The list keeps the order of the requests.
    for (const QJsonObject& request : updateRequests())
        summary.append(request.value(QStringLiteral("command")).toString() + QLatin1Char(' ') + queryItems(request).value(1));
    return summary;
}

void tst_LiveUpdateDialog::description_data()
{
    QTest::addColumn<bool>("critical");
    QTest::newRow("not critical") << false;
    QTest::newRow("critical") << true;
}

void tst_LiveUpdateDialog::description()
{
    QFETCH(bool, critical);
    LiveUpdateInfo info = offeredInfo();
    info.m_isCritical = critical;
    createDialog(info);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Operator Console Update"));
    const QString html = m_dialog->composeDescription();
    // The label must show exactly what composeDescription() returns, so the checks on html below
    // hold for the screen too.
    QCOMPARE(child<QLabel>("descriptionLabel")->text(), html);
    const QString text = plainText(html).simplified();
    QVERIFY(
        text.startsWith(QStringLiteral("New version 7.3.1 of the Operator Console is available for download with our Auto Update system")));
    // The coloured notice and the sentence about incompatible servers appear together, and only
    // for a critical update.
    QCOMPARE(html.contains(QStringLiteral("<font color=\"#800000\">")), critical);
    QCOMPARE(text.contains(
                 QStringLiteral("In order to improve quality of the service we have made some changes to our servers. These "
                                "changes are not compatible with Operator Console version 7.2.6 currently installed on your computer.")),
        critical);
    QVERIFY(text.contains(QStringLiteral("Is Critical: ") + (critical ? QStringLiteral("Yes") : QStringLiteral("No"))));
    QVERIFY(text.contains(QStringLiteral("Version: 7.3.1 File Name: TalvoraConsole-7.3.1.tar.gz")));
    // The order matters: the release notes are anchor 0 and the download is anchor 1, the index
    // that hostileUpdateInformation() reads.
    QCOMPARE(richTextAnchors(html),
        QStringList({ "https://www.talvora.com/live-chat-apps/releases/live-chat-software-7.3.1",
            "https://www.talvora.com/downloads/TalvoraConsole-7.3.1.tar.gz" }));
    auto* button = child<MButton>("downloadAndInstallButton");
    QCOMPARE(button->text(), QStringLiteral("   Download and Install   "));
    QVERIFY(button->isDefault());
    QCOMPARE(child<MButton>("cancelButton")->text(), QStringLiteral("Cancel"));
    // No path is shown before a download starts.
    QCOMPARE(child<MLabel>("fileLabel")->text(), QString());
}

void tst_LiveUpdateDialog::setupFileLiesInTheHomeFolder()
{
    // However many slashes end the home folder, one separates it from the file name: "/h", "/h/"
    // and "/h//" all give "/h/TalvoraConsole-7.3.1.tar.gz".
    for (const QString& home : { m_home->path(), m_home->path() + QStringLiteral("/"), m_home->path() + QStringLiteral("//") }) {
        qputenv("HOME", QFile::encodeName(home));
        QCOMPARE(LiveUpdateDialog::createAbsoluteInstallerFilePath(offeredInfo()),
            m_home->path() + QStringLiteral("/TalvoraConsole-7.3.1.tar.gz"));
    }
}

void tst_LiveUpdateDialog::downloadsAndOffersTheInstallation_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QStringList>("expectedRequests");

    // A data function runs before init(), so m_content cannot be used yet. The same call as in
    // init() gives the same bytes.
    const QByteArray content = sampleContent(200000);
    QTest::newRow("no file: no checksum request") << QByteArray() << QStringList({ "download offset=0" });
    // The service confirms the checksum of the first 70001 bytes, so the download starts there and
    // fetches the other 129999.
    QTest::newRow("confirmed part: resumed") << content.left(70001)
                                             << QStringList({ "get-checksum offset=70001", "download offset=70001" });
    // Nothing is missing, yet the download is still requested, with an offset equal to the file's
    // size.
    QTest::newRow("whole file: resumed at its end") << content << QStringList({ "get-checksum offset=200000", "download offset=200000" });
    QTest::newRow("mismatching part: removed, from the start")
        << sampleContent(5000, 9) << QStringList({ "get-checksum offset=5000", "download offset=0" });
}

void tst_LiveUpdateDialog::downloadsAndOffersTheInstallation()
{
    QFETCH(QByteArray, existing);
    QFETCH(QStringList, expectedRequests);
    QVERIFY(offer(m_content));
    createDialog(offeredInfo());
    // A null array stands for "no file". The write comes after createDialog(), which supplies the
    // path, and before the click that looks at the file.
    if (!existing.isNull())
        QVERIFY(writeFile(m_dialog->setupFilePath(), existing));
    QVERIFY(clickAndWait());
    // clickAndWait() also succeeds when the dialog has vanished, so this is checked before the
    // pointer is used.
    QVERIFY(m_dialog);
    QCOMPARE(requestSummary(), expectedRequests);
    QVERIFY(m_dialog->updateIsReadyToInstallDialog());
    QVERIFY(m_dialog->updateIsReadyToInstallDialog()->isVisible());
    // The dialog is hidden, not deleted, so its labels can still be read below.
    QVERIFY(!m_dialog->isVisible());
    // An exact match shows that a resumed part is neither repeated nor cut and that a mismatching
    // one left nothing behind.
    QCOMPARE(readFile(m_dialog->setupFilePath()), m_content);
    QCOMPARE(child<QLabel>("stateLabel")->text(), QStringLiteral("Download successfully finished. Updates are ready to install."));
    QCOMPARE(child<QProgressBar>("progressBar")->value(), 100);
    QCOMPARE(child<MLabel>("fileLabel")->text(), m_dialog->setupFilePath());
}

void tst_LiveUpdateDialog::failedChecksumRequestKeepsTheCaption()
{
    QVERIFY(offer(m_content));
    QVERIFY(setUpdateFault(QStringLiteral("get-checksum"), QStringLiteral("http_500")));
    createDialog(offeredInfo());
    // Some file must exist, or the dialog would go straight to the download and never meet the
    // fault.
    QVERIFY(writeFile(m_dialog->setupFilePath(), m_content.left(100)));
    LogCapture log;
    // Busy while the service is asked, a plain bar again once it answered.
    auto* bar = child<QProgressBar>("progressBar");
    auto* button = child<MButton>("downloadAndInstallButton");
    button->click();
    // No event loop has run since the click, so the answer cannot have been handled yet. A
    // QProgressBar whose minimum and maximum are both 0 shows a busy bar.
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(QTest::qWaitFor([button] { return button->isEnabled(); }, test_time::scaled(20000)));
    QCOMPARE(bar->maximum(), 100);
    // No download was tried, so the caption does not change to "Try Download Again" as it does
    // after a failed download.
    QCOMPARE(button->text(), QStringLiteral("   Download and Install   "));
    QVERIFY(button->isDefault());
    QVERIFY(!child<MButton>("cancelButton")->isDefault());
    QCOMPARE(child<QLabel>("stateLabel")->text(),
        QStringLiteral("<font color=\"%1\">Cannot obtain checksum from live update server. Please check your network connection and try "
                       "again.</font>")
            .arg(MPalette::instance(m_dialog.data())->errorText.name()));
    // A failed request says nothing about the bytes on disk; they stay and can still be resumed.
    QCOMPARE(readFile(m_dialog->setupFilePath()), m_content.left(100));
}

void tst_LiveUpdateDialog::failedDownloadsOfferToTryAgain_data()
{
    QTest::addColumn<QString>("fault");
    // Added to the announced checksum. With 1 the size is right but the downloaded file can never
    // match.
    QTest::addColumn<qint64>("announcedChecksumChange");
    QTest::addColumn<QString>("expectedState");
    QTest::addColumn<qint64>("expectedSize");

    const QString networkError = QStringLiteral("Network or other error encountered during download.");
    // The connection ends after 1000 of the 200000 bytes, and those 1000 stay on disk for the next
    // attempt.
    QTest::newRow("early end") << "short" << qint64(0) << networkError << qint64(1000);
    // Announced beyond the file: refused before a byte of it is written.
    QTest::newRow("more than announced") << "extra" << qint64(0) << networkError << qint64(0);
    QTest::newRow("wrong checksum: the file stays")
        << QString() << qint64(1)
        << "An error was encountered during download: invalid setup file checksum.<br>Click &quot;Try Download Again&quot; to resume "
           "download."
        << qint64(200000);
}

void tst_LiveUpdateDialog::failedDownloadsOfferToTryAgain()
{
    QFETCH(QString, fault);
    QFETCH(qint64, announcedChecksumChange);
    QFETCH(QString, expectedState);
    QFETCH(qint64, expectedSize);
    QVERIFY(offer(m_content));
    // The last argument is the fault's byte count: 10 for "extra", and 1000 for "short", which is
    // the size its row expects on disk.
    if (!fault.isEmpty())
        QVERIFY(setUpdateFault(QStringLiteral("download"), fault, fault == QLatin1String("extra") ? 10 : 1000));
    LiveUpdateInfo info = offeredInfo();
    info.m_checksum += announcedChecksumChange;
    createDialog(info);
    LogCapture log;
    QVERIFY(clickAndWait());
    QVERIFY(!m_dialog->updateIsReadyToInstallDialog());
    auto* button = child<MButton>("downloadAndInstallButton");
    QCOMPARE(button->text(), QStringLiteral("   Try Download Again   "));
    QVERIFY(button->isDefault());
    // Where no window is active, as on some test platforms, no widget has the focus; only a focus
    // on some other widget is a failure.
    QVERIFY(button->hasFocus() || !QApplication::focusWidget());
    const QString state = child<QLabel>("stateLabel")->text();
    QVERIFY2(state.startsWith(QStringLiteral("<font color=\"%1\">").arg(MPalette::instance(m_dialog.data())->errorText.name())),
        qPrintable(state));
    // Both sides pass through plainText(), so <br> and &quot; in the expected text compare as what
    // the user reads.
    QCOMPARE(plainText(state).simplified(), plainText(expectedState).simplified());
    QCOMPARE(QFileInfo(m_dialog->setupFilePath()).size(), expectedSize);

    // The next attempt asks the service whether the file can be resumed.
    QVERIFY(clearFaults());
    QVERIFY(clickAndWait());
    // Request 0 is the first attempt's download, sent without a checksum request because no file
    // existed. The second attempt therefore begins at index 1. Even the empty file of the "extra"
    // row is asked about, as "get-checksum offset=0".
    QCOMPARE(requestSummary().at(1), QStringLiteral("get-checksum offset=%1").arg(expectedSize));
}

void tst_LiveUpdateDialog::unreadableSetupFileOffersToTryAgain()
{
    QVERIFY(offer(m_content));
    createDialog(offeredInfo());
    // Something that exists but cannot be read back as a file.
    QVERIFY(QDir().mkpath(m_dialog->setupFilePath()));
    LogCapture log;
    QVERIFY(clickAndWait());
    auto* button = child<MButton>("downloadAndInstallButton");
    QVERIFY(button->isEnabled());
    // Unlike a failed checksum request, a file that cannot be read changes the caption.
    QCOMPARE(button->text(), QStringLiteral("   Try Download Again   "));
    QCOMPARE(plainText(child<QLabel>("stateLabel")->text()), Msg::cannot_calculate_setup_file_checksum_because_of_io_problems());
    // The bar must not stay busy (maximum 0) when the attempt ends before any download.
    QCOMPARE(child<QProgressBar>("progressBar")->maximum(), 100);
}

void tst_LiveUpdateDialog::cancelKeepsTheBytes()
{
    QVERIFY(offer(m_content));
    // The service sends 70000 bytes and then goes quiet without ending the answer, so the download
    // is still running when Cancel is clicked.
    QVERIFY(setUpdateFault(QStringLiteral("download"), QStringLiteral("stall"), 70000));
    createDialog(offeredInfo());
    child<MButton>("downloadAndInstallButton")->click();
    // Copied now, because the dialog is gone when the file is read below.
    const QString path = m_dialog->setupFilePath();
    // The bytes reach the disk while the download runs, not at its end; otherwise the size would
    // never get to 70000 here.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(path).size(), qint64(70000), 20000);
    child<MButton>("cancelButton")->click();
    QTRY_VERIFY(m_dialog.isNull());
    QCOMPARE(readFile(path), m_content.left(70000));
}

void tst_LiveUpdateDialog::readyDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("continue") << true;
    QTest::newRow("cancel") << false;
}

void tst_LiveUpdateDialog::readyDialog()
{
    QFETCH(bool, accept);
    FakeUpdateInstallerPlatform platform;
    // Installed before the dialog is created, so that the whole run, the installation included,
    // meets the fake and no real console is replaced.
    UpdateInstallerPlatform::setGlobal(&platform);
    QVERIFY(offer(m_content));
    createDialog(offeredInfo());
    QVERIFY(clickAndWait());
    // Guarded like m_dialog, because Cancel deletes this dialog as well.
    QPointer<UpdateIsReadyToInstallDialog> ready = m_dialog->updateIsReadyToInstallDialog();
    QVERIFY(ready);
    QCOMPARE(ready->windowTitle(), QStringLiteral("New Operator Console is Ready to Install"));
    QCOMPARE(plainText(ready->createDescription()).simplified(),
        QStringLiteral(
            "The Operator Console version 7.3.1 downloaded successfully and ready to install. When you click Continue button the "
            "currently running operator console will be closed and new operator console installed. If you have other "
            "operator consoles running on this computer please close them before continue."));
    // Connected before the click, so that a quit request cannot slip past the spy.
    QSignalSpy quit(m_impl, &LiveUpdateImpl::applicationQuitRequired);
    ready->findChild<MButton*>(accept ? QStringLiteral("continueButton") : QStringLiteral("cancelButton"))->click();
    if (accept) {
        QVERIFY(quit.wait(test_time::scaled(20000)));
        // The update dialog stays hidden until the application quits.
        QVERIFY(m_dialog);
        QVERIFY(!m_dialog->isVisible());
        // One click starts one installation, from the very file the dialog downloaded.
        QCOMPARE(platform.installs().size(), 1);
        QCOMPARE(platform.installs().first().archivePath, m_dialog->setupFilePath());
    } else {
        // Cancelling here closes both dialogs, the hidden update dialog included; a hidden one
        // left behind would be out of the user's reach.
        QTRY_VERIFY(m_dialog.isNull());
        QTRY_VERIFY(ready.isNull());
        QCOMPARE(quit.size(), 0);
        // The setup file stays for another time.
        QVERIFY(QFileInfo::exists(m_home->filePath(QStringLiteral("TalvoraConsole-7.3.1.tar.gz"))));
    }
}

void tst_LiveUpdateDialog::readyDialogParent()
{
    QVERIFY(offer(m_content));
    createDialog(offeredInfo());
    QCOMPARE(m_dialog->currentMainWindow(), nullptr);
    // Never shown, so it must not be chosen although it is a main window too.
    QMainWindow hidden;
    QMainWindow shown;
    shown.show();
    QCOMPARE(m_dialog->currentMainWindow(), &shown);
    QVERIFY(clickAndWait());
    // As a child of a window on this stack, the ready dialog is destroyed with it when the test
    // returns, before cleanup() runs.
    QCOMPARE(m_dialog->updateIsReadyToInstallDialog()->parentWidget(), &shown);
}

void tst_LiveUpdateDialog::dialogsWearTheColoursOfTheConsolesWindow()
{
    // Opened without a parent, the update dialog still takes the colours of
    // the main window's profile, dark here, not the light global palette.
    QVERIFY(offer(m_content));
    MPalette dark;
    dark.setDarkColors(QColor(0x20, 0x40, 0x80));
    QMainWindow window;
    // Ties the palette to the window, which owns the watcher. The palette is declared before the
    // window, so it outlives both.
    new MPaletteWatcher(&dark, &window);
    window.show();
    createDialog(offeredInfo());
    // Compares addresses: the dialog uses the window's own palette object, not an equal copy.
    QCOMPARE(MPalette::instance(m_dialog.data()), &dark);
    QCOMPARE(m_dialog->palette().color(QPalette::Window), dark.qpalette().color(QPalette::Window));
    QVERIFY(clickAndWait());
    QCOMPARE(MPalette::instance(m_dialog->updateIsReadyToInstallDialog()), &dark);
    QCOMPARE(m_dialog->updateIsReadyToInstallDialog()->palette().color(QPalette::Window), dark.qpalette().color(QPalette::Window));
    // The global palette is still light, so the dark colours can only have come from the window.
    QVERIFY(!MPalette::global()->isDark());
    // The dialog uses the local palette, which is destroyed when the test returns; cleanup() would
    // delete the dialog too late.
    delete m_dialog.data();
}

void tst_LiveUpdateDialog::redTextsReadOnTheDialog_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The critical notice and an error of the download read at 4.5:1 on the
// dialog, in the colours of the console's window.
void tst_LiveUpdateDialog::redTextsReadOnTheDialog()
{
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QMainWindow window;
    new MPaletteWatcher(&palette, &window);
    window.show();
    LiveUpdateInfo info = offeredInfo();
    // Without the critical notice the description would hold no coloured text to measure.
    info.m_isCritical = true;
    createDialog(info);
    // The flag marks the text as an error, which wraps it in the font tag looked for below.
    m_dialog->setDownloadStateText(QStringLiteral("Network or other error encountered during download."), true);
    const QColor surface = m_dialog->palette().color(QPalette::Window);
    // Captures the first font colour, written as "#" and six lower-case digits, the form in which
    // QColor::name() gives it.
    static const QRegularExpression font(QStringLiteral("<font color=\"(#[0-9a-f]{6})\">"));
    for (const char* name : { "descriptionLabel", "stateLabel" }) {
        const QRegularExpressionMatch match = font.match(child<QLabel>(name)->text());
        QVERIFY2(match.hasMatch(), name);
        const double ratio = ColorUtil::contrastRatio(QColor::fromString(match.captured(1)), surface);
        // 4.5:1 is the WCAG AA minimum for text of normal size; black on white reaches 21:1.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1").arg(name, match.captured(1), surface.name()).arg(ratio)));
    }
    // Deleted here because the local palette it uses does not last until cleanup().
    delete m_dialog.data();
}

void tst_LiveUpdateDialog::offeredPackageIsInstalled()
{
    // From the offer to the unpacked console, with the service's own package.
    const QString installed = m_home->filePath(QStringLiteral("opt/TalvoraConsole-7.2.6"));
    QVERIFY(QDir().mkpath(installed + QStringLiteral("/bin")));
    // Makes the updater take a folder in the temporary home for the running console, so the new
    // version is unpacked there and not beside the test program.
    LiveUpdateInstallerStarter::setInstalledConsole(installed, QStringLiteral("TalvoraConsole"));
    const QString packagePath = m_home->filePath(QStringLiteral("package.tar.gz"));
    QVERIFY(
        update_installer_test::writePackage(packagePath, update_installer_test::consolePackage("TalvoraConsole-7.3.1", "TalvoraConsole")));
    // Replaces the sample bytes before offer(), so the service publishes a real archive that can
    // be unpacked.
    m_content = readFile(packagePath);
    QVERIFY(offer(m_content));
    QSignalSpy quit(m_impl, &LiveUpdateImpl::applicationQuitRequired);
    // The offer comes from a real check this time, so the service's own answer is used instead of
    // offeredInfo().
    m_impl->manualCheckForUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(m_impl->operatorConsoleUpdateDialog(), 20000);
    // Lets child() and clickAndWait() work on a dialog that createDialog() did not make.
    m_dialog = m_impl->operatorConsoleUpdateDialog();
    QVERIFY(clickAndWait());
    QVERIFY(m_dialog->updateIsReadyToInstallDialog());
    m_dialog->updateIsReadyToInstallDialog()->findChild<MButton*>(QStringLiteral("continueButton"))->click();
    QVERIFY(quit.wait(test_time::scaled(20000)));
    // This setting is static and cleanup() does not reset it, so it is cleared here, once the
    // installation has finished.
    LiveUpdateInstallerStarter::setInstalledConsole(QString(), QString());
    QCOMPARE(quit.size(), 1);
    // The new console lies next to the old one: "opt/TalvoraConsole-7.2.6" leads to
    // "opt/TalvoraConsole-7.3.1", the folder name inside the package.
    QCOMPARE(m_impl->installedUpdateExecutable(), m_home->filePath(QStringLiteral("opt/TalvoraConsole-7.3.1/bin/TalvoraConsole")));
    QVERIFY(QFileInfo(m_impl->installedUpdateExecutable()).isExecutable());
    // Nothing of the download is left in the home folder.
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("TalvoraConsole-7.3.1.tar.gz"))));
}

void tst_LiveUpdateDialog::installationThatCannotReplaceItselfDownloadsNothing_data()
{
    QTest::addColumn<int>("replacer");
    QTest::addColumn<bool>("critical");
    QTest::addColumn<QString>("expectedLog");
    QTest::addColumn<QString>("expectedAdvice");

    using Replacer = UpdateInstallerPlatform::Replacer;
    const QString packageManager = QStringLiteral(
        "This installation of Operator Console cannot update itself. Please update it to version 7.3.1 with your system's package "
        "manager.");
    // A tree installed by hand in folders the operator cannot write is no package.
    const QString installer = QStringLiteral(
        "This installation of Operator Console cannot update itself, because its folder cannot be written. Please install version "
        "7.3.1 the way this one was installed.");
    QTest::newRow("package") << int(Replacer::PackageManager) << false << "The update is left to the package manager:" << packageManager;
    // A critical update gets the same advice; being critical does not bring the download button
    // back.
    QTest::newRow("package, critical") << int(Replacer::PackageManager) << true
                                       << "The update is left to the package manager:" << packageManager;
    QTest::newRow("read-only tree") << int(Replacer::Installer) << false
                                    << "The update is left to whoever installed the console:" << installer;
}

void tst_LiveUpdateDialog::installationThatCannotReplaceItselfDownloadsNothing()
{
    // A package's console, or one in a folder the operator cannot write: the
    // offer stays as it is, and says what to do instead of a button to click.
    QFETCH(int, replacer);
    QFETCH(bool, critical);
    QFETCH(QString, expectedLog);
    QFETCH(QString, expectedAdvice);
    FakeUpdateInstallerPlatform platform;
    platform.setReplacer(UpdateInstallerPlatform::Replacer(replacer));
    // Set before createDialog(), because the opened dialog already shows the advice and has
    // written the log line.
    UpdateInstallerPlatform::setGlobal(&platform);
    QVERIFY(offer(m_content));
    LiveUpdateInfo info = offeredInfo();
    info.m_isCritical = critical;
    LogCapture log;
    createDialog(info);
    QCOMPARE(child<QLabel>("descriptionLabel")->text(), m_dialog->composeDescription());
    const QString text = plainText(m_dialog->composeDescription()).simplified();
    // The advice takes the place of the sentence about the button, between the release notes and
    // the manual download, which stays on offer.
    QVERIFY2(text.contains(QStringLiteral("What's new in this version ") + expectedAdvice
                 + QStringLiteral(" You can also download it manually from our live update server.")),
        qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Download and Install")));
    QCOMPARE(text.contains(QStringLiteral("not compatible with Operator Console version 7.2.6")), critical);
    QCOMPARE(child<QLabel>("stateLabel")->text(), QString());
    QVERIFY(log.anyLineContains(expectedLog));
    // The dialog itself is shown, so a child that reports invisible was hidden on purpose.
    QVERIFY(!child<QProgressBar>("progressBar")->isVisible());
    auto* button = child<MButton>("downloadAndInstallButton");
    QVERIFY(!button->isVisible());
    // Being hidden is not enough: as the default button it would still be the one meant by Return.
    QVERIFY(!button->isDefault());
    auto* close = child<MButton>("cancelButton");
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QVERIFY(close->isDefault());
    // Return closes it; not even a setup file left from an earlier attempt is asked about.
    QVERIFY(writeFile(m_dialog->setupFilePath(), m_content.left(100)));
    QTest::keyClick(m_dialog, Qt::Key_Return);
    QTRY_VERIFY(m_dialog.isNull());
    // With these 100 bytes on disk, an installation that can update itself would have sent
    // "get-checksum offset=100"; here the service hears nothing.
    QCOMPARE(requestSummary(), QStringList());
    QVERIFY(platform.installs().isEmpty());
}

void tst_LiveUpdateDialog::hostileUpdateInformation_data()
{
    QTest::addColumn<QString>("payload");
    // Each payload is a row of its own, named after it, so a failure tells which text got through.
    for (const auto& [name, text] : html_payloads::all() + html_payloads::linkTargets())
        QTest::newRow(name) << text;
}

void tst_LiveUpdateDialog::hostileUpdateInformation()
{
    // The file name and the link come from the update service.
    QFETCH(QString, payload);
    LiveUpdateInfo info = offeredInfo();
    info.m_downloadLink = payload;
    // A file name with "/" is refused when the answer is read.
    if (!payload.contains(QLatin1Char('/')))
        info.m_filename = payload;
    ResourceRequests requests;
    createDialog(info);
    const QString html = m_dialog->composeDescription();
    // Anchor 1 is the download link. Getting the payload back unchanged shows that it stayed
    // inside its attribute, with no quote or tag in it ending the link early.
    QCOMPARE(richTextAnchors(html).value(1), payload);
    // The file name shows every character, its invisible ones as their codes.
    if (!payload.contains(QLatin1Char('/')))
        QVERIFY(
            plainText(html).simplified().contains(QStringLiteral("File Name: ") + OutsideText::withVisibleControls(payload).simplified()));
    // Painting makes the labels lay out their rich text, which is when an image or style sheet
    // named in it would be fetched.
    m_dialog->grab();
    QCOMPARE(requests.all(), QStringList());

    // Links the console does not open stay closed; its own open.
    OpenedLinks opened;
    LogCapture log;
    for (const QString& href : richTextAnchors(html))
        m_dialog->onDescriptionLabelLinkActivated(href);
    // Two links are activated: the release notes open, and the payload is refused with one
    // warning. Further anchors smuggled in by the payload would upset these counts.
    QCOMPARE(opened.m_urls.size(), 1);
    QCOMPARE(opened.m_urls.first().host(), QStringLiteral("www.talvora.com"));
    QCOMPARE(log.texts(QtWarningMsg).size(), 1);
    QVERIFY(log.texts(QtWarningMsg).first().startsWith(QStringLiteral("Link not opened")));

    // A state text that carries the setup file's path shows it literally too:
    // a folder in the file's place cannot be opened for writing.
    QDir().mkdir(m_dialog->setupFilePath());
    // Called directly, because a click would first try to read the existing path and end with the
    // checksum message instead.
    m_dialog->startDownloadUpdate();
    QCOMPARE(plainText(child<QLabel>("stateLabel")->text()),
        QStringLiteral("Cannot open file \"%1\" file for writing. Please check if Setup Wizard is already running.")
            .arg(OutsideText::withVisibleControls(m_dialog->setupFilePath())));

    // The dialog stays inside its screen.
    m_dialog->adjustSize();
    // adjustSize() follows the contents, so a long payload without a place to break would push the
    // dialog beyond the screen's width.
    QVERIFY2(m_dialog->width() <= m_dialog->screen()->availableGeometry().width(), qPrintable(QString::number(m_dialog->width())));
}

TALVORA_TEST_CLASS(tst_LiveUpdateDialog)

#include "tst_liveupdatedialog.moc"
