/*
 * Drives the error report form as a user would and compares what it shows, saves, copies and posts
 * with what was put in. Cases open the form through createDialog(), which keeps it in m_dialog,
 * and reach its widgets by object name. Most submissions go to the shared test service, whose
 * recorded requests are read back; one case uses a raw TLS peer to control how the answer ends.
 * init() must come before the dialog, since it points the logger at a new logs folder and resets
 * the service. cleanup() undoes this in reverse and fails the case if the service recorded
 * violations.
 */
#include "error_report/src/impl/errorreportdialogimpl.h"
#include "error_report/src/impl/errorreportdialogsendresultwidget.h"
#include "error_report/src/impl/errorreporteditwidget.h"
#include "error_report/src/impl/msg.h"
#include "reportsupport.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mmessagebox.h"
#include "qtaux_widgets_base/overlaywidget.h"

#include "test_support/cannedreply.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/openedlinks.h"
#include "test_support/rawhttppeer.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"
#include "test_support/widgetinput.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QUrlQuery>

#include <functional>

using namespace error_report_impl;
using namespace error_report_test;

namespace {

const QString InitialText = QStringLiteral("Account Name: acme\r\nOperator Login: op\r\n\r\n");
const QString LogFilesHeader = QStringLiteral("-------------------- Log Files\n");

// Describes one file to put in the logs folder. The age in hours becomes its modification time,
// and a sparse size of zero or more takes the place of `content`.
struct LogFile
{
    QString name;
    int ageHours;
    QByteArray content;
    // When set, the file is that long instead, all zero bytes, made without writing them.
    qint64 sparseSize = -1;

    // The unwritten parts of a sparse file read as zero bytes, so this equals what the dialog
    // reads from it.
    QByteArray bytes() const { return sparseSize >= 0 ? QByteArray(sparseSize, '\0') : content; }
};

// The expected entry of one sent file: two.log gives "\n----------Log file: two.log\n" and then
// its content as UTF-8, carriage returns and markup unchanged. Nothing closes the entry; the blank
// lines come once, after the last file.
QString logFileItem(const LogFile& file)
{
    return QStringLiteral("\n----------Log file: ") + file.name + QStringLiteral("\n") + QString::fromUtf8(file.bytes());
}

// Answers the next modal file dialog with `answer`, once it has opened.
void whenFileDialogOpens(std::function<void(QFileDialog*)> answer)
{
    // The click that opens a modal file dialog does not return until the dialog ends, so this must
    // be called before the click; the timer then runs in the dialog's own event loop.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        // Other modal widgets fail the cast and the timer goes on polling.
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start(10);
}

// A marker instead of empty bytes, so that a file that was not written differs from one saved
// empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Parses the HTML and joins its paragraphs without a separator: a heading "sent" followed by a
// paragraph "Please" gives "sentPlease".
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().remove(QLatin1Char('\n'));
}

// Whether the text of the field shows anything but plain characters: links, images, formats.
bool hasRichContent(const QTextEdit* field)
{
    // Each fragment of a block has one character format, so looking at every fragment covers the
    // whole text. Had "<b>bold</b>" been parsed, its fragment would have a weight other than
    // Normal.
    for (QTextBlock block = field->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() || format.isImageFormat() || format.fontWeight() != QFont::Normal || format.fontItalic())
                return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(QList<LogFile>)

class tst_ErrorReportDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void formShowsTheReportAfterTheInitialText();
    void sizeHintIsFixedInDip();
    void logFilesOfTheLastDay_data();
    void logFilesOfTheLastDay();
    void formBodyKeepsEveryCharacter_data();
    void formBodyKeepsEveryCharacter();
    void submissionShowsItsResult_data();
    void submissionShowsItsResult();
    void answersAreReadByTheConsolesExchange_data();
    void answersAreReadByTheConsolesExchange();
    void sendingOverlayHasNoCloseButtonAndEscapeSendsNothingTwice();
    void closingWhileSendingShowsNothing();
    void invalidUrlSendsNothing();
    void supportChatLinkKeepsItsTargetAndOpensOnlyWebLinks_data();
    void supportChatLinkKeepsItsTargetAndOpensOnlyWebLinks();
    void saveAsProposesACrashFileAndWritesUtf8();
    void cancelledSaveWritesNothing();
    void copyPutsTheEditedTextOnTheClipboard();
    void outsideTextStaysLiteral_data();
    void outsideTextStaysLiteral();
    void captionsInTheDisplayLanguage();
    void wrappedLinesContinueUnderTheirStart();

private:
    ErrorReportDialogImpl* createDialog(const QUrl& submitUrl, const QString& initialText = InitialText);
    // Needs a live dialog, and gives null when no child has both this name and this type.
    template <typename T> T* child(const char* name) const { return m_dialog->findChild<T*>(QString::fromLatin1(name)); }
    QTextEdit* reportField() const { return child<QTextEdit>("reportField"); }
    // The dialog's classes have no meta-object of their own: they are found by name.
    QWidget* resultWidget() const { return child<QWidget>("sendResultWidget"); }
    // Replaces the technical report with a short text, so that what is sent can be compared.
    void setReport(const QString& text) { reportField()->setPlainText(text); }
    // Returns while the report is still on its way; waitForResult() waits for the outcome.
    void submit() { widget_input::click(child<MButton>("submitButton")); }
    bool waitForResult() const;

    QTemporaryDir* m_logs = nullptr;
    // The dialog deletes itself when closed, and the guarded pointer then turns null, which the
    // cases use to see that it has gone.
    QPointer<ErrorReportDialogImpl> m_dialog;
    QUrl m_submitUrl;
};

void tst_ErrorReportDialog::initTestCase()
{
    QString errorText;
    TestService* testService = service(&errorText);
    // A failure here ends the suite with the reason, as the cases depend on the service.
    QVERIFY2(testService, qPrintable(errorText));
    m_submitUrl = testService->errorReportSubmitUrl();
    QVERIFY(m_submitUrl.isValid());
}

void tst_ErrorReportDialog::init()
{
    // A new folder per case, so that log files written for one row cannot turn up in the report of
    // the next.
    m_logs = new QTemporaryDir();
    QVERIFY(m_logs->isValid());
    // The dialog collects its log files from the logger's folder, so the logger must point here
    // before a report is built.
    configureLogger(m_logs->path());
    QVERIFY(TestService::shared()->control().reset());
}

void tst_ErrorReportDialog::cleanup()
{
    // The dialog goes first, while its logs folder still exists; deleting null is harmless when it
    // has closed itself.
    delete m_dialog.data();
    // Runs the deletions that closed widgets have only scheduled, since they would otherwise wait
    // for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The logger leaves the folder before the folder is removed.
    configureLogger();
    delete m_logs;
    m_logs = nullptr;
    // Undoes the change of the language case even when that case failed half way.
    Tr::setDisplayLanguage(Tr::English);
    const QJsonArray found = violations();
    // Comes last because a failed check returns at once and would skip the steps above.
    QVERIFY2(found.isEmpty(), QJsonDocument(found).toJson(QJsonDocument::Compact).constData());
}

// Opens the form without blocking and without a parent, so it is owned by nobody but its own
// delete-on-close and cleanup(). The support chat address is the one that
// submissionShowsItsResult() looks for in the result.
ErrorReportDialogImpl* tst_ErrorReportDialog::createDialog(const QUrl& submitUrl, const QString& initialText)
{
    m_dialog = static_cast<ErrorReportDialogImpl*>(ErrorReportDialog::createInstance(
        submitUrl, QUrl(QStringLiteral("https://support.example/chat?source=error_report")), initialText, nullptr));
    m_dialog->show();
    return m_dialog;
}

bool tst_ErrorReportDialog::waitForResult() const
{
    // Also true once the dialog is gone, so a closed dialog does not use up the whole timeout. It
    // is tested first because resultWidget() looks inside the dialog.
    return QTest::qWaitFor([this] { return !m_dialog || resultWidget(); }, test_time::scaled(20000));
}

void tst_ErrorReportDialog::formShowsTheReportAfterTheInitialText()
{
    createDialog(m_submitUrl);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Error Report"));
    QVERIFY(m_dialog->testAttribute(Qt::WA_DeleteOnClose));
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The field's text is the initial text at once followed by the report (line ends as the field keeps them).
    const QString text = reportField()->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("Account Name: acme\nOperator Login: op\n\n-------------------- Application Info\n")),
        qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("\n-------------------- Logs\n")));
    QVERIFY(child<QLabel>("reportCaptionLabel")->isVisible());
    // Checked by default, so cases that compare the sent text clear it first; otherwise the
    // section of log files would be added.
    QVERIFY(child<MCheckBox>("sendLogFilesCheckBox")->isChecked());
    QCOMPARE(child<MCheckBox>("sendLogFilesCheckBox")->text(), QStringLiteral("Send log files content"));
    QCOMPARE(child<MButton>("submitButton")->text(), QStringLiteral("Submit information"));
    QCOMPARE(child<MButton>("saveAsButton")->toolTip(), QStringLiteral("Save as..."));
    QCOMPARE(child<MButton>("copyToClipboardButton")->toolTip(), QStringLiteral("Copy to Clipboard"));
    // The captions' paragraphs are hints, not errors: the palette's text colour, not its red.
    for (const char* caption : { "headerWidget", "reportCaptionLabel" }) {
        const QString html = child<QLabel>(caption)->text();
        QVERIFY2(html.contains(QStringLiteral("color: ") + MPalette::instance(m_dialog)->text(0).name()), qPrintable(html));
        QVERIFY2(!html.contains(MPalette::instance(m_dialog)->red.name()), qPrintable(html));
    }
}

void tst_ErrorReportDialog::sizeHintIsFixedInDip()
{
    createDialog(m_submitUrl);
    // The expected size is converted by the dialog's own DpiInfo, so the comparison does not
    // depend on the scale of the screen.
    const QSize expected = DpiInfo(m_dialog).dipToLogical(QSize(550, 640));
    QCOMPARE(m_dialog->sizeHint(), expected);
    QCOMPARE(m_dialog->minimumSizeHint(), expected);
}

void tst_ErrorReportDialog::logFilesOfTheLastDay_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<LogFile>>("files");
    // Indexes into `files` of those sent, in order; -1: no "Log Files" section at all.
    QTest::addColumn<QList<int>>("sent");

    const QString field = QStringLiteral("REPORT");
    // Markup, a carriage return and a non-ASCII letter, all of which must reach the report
    // unchanged.
    const LogFile twoHours { QStringLiteral("two.log"), 2, "two hours <b>\r\nü\r\n" };
    const LogFile twentyHours { QStringLiteral("twenty.log"), 20, "twenty hours\r\n" };
    const LogFile thirtyHours { QStringLiteral("thirty.log"), 30, "thirty hours\r\n" };
    QTest::newRow("check box cleared") << false << field << QList<LogFile> { twoHours } << QList<int> { -1 };
    // The text file is recent enough but is not a log, so the whole section is left out, header
    // included.
    QTest::newRow("no log file") << true << field << QList<LogFile> { { QStringLiteral("notes.txt"), 1, "not a log" } }
                                 << QList<int> { -1 };
    // Here log files exist but are all too old: the header is still written, with no entry under
    // it. This is why an empty list and -1 mean different things.
    QTest::newRow("every file older than a day")
        << true << field << QList<LogFile> { thirtyHours, { QStringLiteral("older.log"), 40, "x" } } << QList<int> {};
    // The files are listed out of order; index 1 is two hours old and index 2 twenty, so they are
    // sent in that order and the thirty-hour one is dropped.
    QTest::newRow("newest first, none older than a day")
        << true << field << QList<LogFile> { thirtyHours, twoHours, twentyHours } << QList<int> { 1, 2 };
    // An empty field does not hold the files back: the text then starts with the section header.
    QTest::newRow("report field cleared") << true << QString() << QList<LogFile> { twoHours } << QList<int> { 0 };

    // The budget counts the text so far, the field and the section header included, in characters.
    const qint64 budget = ErrorReportDialogImpl::LogFilesBudget;
    const qint64 textBeforeFiles = field.size() + LogFilesHeader.size();
    // Zero bytes decode to one character each, so a size in bytes can be set against a budget
    // counted in characters.
    const auto big = [](int ageHours, qint64 size) { return LogFile { QStringLiteral("big.log"), ageHours, {}, size }; };
    // The newest file alone is as long as the budget, and the text before it already takes up
    // some, so it does not fit. The older twenty-hour file would, but the walk has ended.
    QTest::newRow("a file crossing the budget stops the walk, older small ones too")
        << true << field << QList<LogFile> { twentyHours, big(2, budget) } << QList<int> {};
    // From newest to oldest these are two, twenty and twenty-two hours old. The big file would
    // just fit after the header, but the content of two.log has used up part of that room. The
    // walk stops there, so the one-byte file is not sent either.
    QTest::newRow("the newest fits, the next crosses the budget")
        << true << field << QList<LogFile> { { QStringLiteral("older.log"), 22, "x" }, big(20, budget - textBeforeFiles), twoHours }
        << QList<int> { 2 };
    // Text before the file plus its size equals the budget exactly, which is still allowed. The
    // entry's own heading is not counted against it, or this file would be refused.
    QTest::newRow("a file that ends exactly at the budget is sent")
        << true << field << QList<LogFile> { big(2, budget - textBeforeFiles) } << QList<int> { 0 };
    QTest::newRow("one byte more is not") << true << field << QList<LogFile> { big(2, budget - textBeforeFiles + 1) } << QList<int> {};
}

void tst_ErrorReportDialog::logFilesOfTheLastDay()
{
    QFETCH(bool, checked);
    QFETCH(QString, field);
    QFETCH(QList<LogFile>, files);
    QFETCH(QList<int>, sent);
    // The helper takes seconds: twenty hours become 72000.
    for (const LogFile& file : files)
        QVERIFY(writeLogFile(m_logs->filePath(file.name), file.content, file.ageHours * 3600, file.sparseSize));
    createDialog(m_submitUrl);
    setReport(field);
    child<MCheckBox>("sendLogFilesCheckBox")->setChecked(checked);

    QString expected = field;
    if (sent != QList<int> { -1 }) {
        expected += LogFilesHeader;
        for (int index : sent)
            expected += logFileItem(files.at(index));
        // Closes the section even when no file was sent; the text is then the field, the header
        // and two line feeds.
        expected += QStringLiteral("\n\n");
    }
    QCOMPARE(m_dialog->errorReportText(), expected);
}

void tst_ErrorReportDialog::formBodyKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("additionalInfo");
    QTest::addColumn<QString>("report");
    QTest::newRow("empty comments") << QString() << QStringLiteral("report");
    // "100%25" looks encoded already and must arrive as typed, not as "100%". That works only if
    // the percent sign is itself encoded, giving "100%2525".
    QTest::newRow("form delimiters and plus signs")
        << QStringLiteral("C++ a+b=c & d; 100%25 #1 ?x") << QStringLiteral("key=value&other=+1 %2B%20");
    // Both kinds of line end must survive as they are, and so must the invisible character that
    // reverses the text direction.
    QTest::newRow("lines, tabs and other scripts") << QStringLiteral("line 1\r\nline 2\n\tü 中 \u202E") << QStringLiteral("<b>x</b>\n'\"");
}

void tst_ErrorReportDialog::formBodyKeepsEveryCharacter()
{
    QFETCH(QString, additionalInfo);
    QFETCH(QString, report);
    const QByteArray body = ErrorReportDialogImpl::formBody(additionalInfo, report);
    // The comparison covers the order of the two fields as well, and an empty comment still sends
    // its field.
    const QList<QPair<QString, QString>> expected { { QStringLiteral("additional-info"), additionalInfo },
        { QStringLiteral("windows-console-log"), report } };
    QCOMPARE(decodeForm(body), expected);
    // Nothing that a form decoder could read differently stays unencoded.
    QVERIFY(!QString::fromLatin1(body).contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.~%=&-]"))));
}

void tst_ErrorReportDialog::submissionShowsItsResult_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("heading");
    QTest::newRow("accepted") << QJsonObject() << true << QStringLiteral("Your error report has been sent");
    // The service has received the report by the time it answers with the error, so it is recorded
    // although the user sees a failure. A refused connection, in the next row, records nothing.
    QTest::newRow("HTTP 500") << QJsonObject { { "error_report", QJsonObject { { "fail", "http_500" } } } } << true
                              << QStringLiteral("Error occurred while sending error report");
    QTest::newRow("connection refused") << QJsonObject { { "refuse", QJsonArray { "error_report" } } } << false
                                        << QStringLiteral("Error occurred while sending error report");
}

void tst_ErrorReportDialog::submissionShowsItsResult()
{
    QFETCH(QJsonObject, faults);
    QFETCH(bool, recorded);
    QFETCH(QString, heading);
    // Set before the submission, as the fault has to be in place when the request arrives.
    if (!faults.isEmpty())
        QVERIFY(TestService::shared()->control().setFaults(faults));
    createDialog(m_submitUrl);
    const QString comments = QStringLiteral("It froze after C++ & a+b=100%\nSecond line <b>");
    child<QTextEdit>("commentsField")->setPlainText(comments);
    setReport(QStringLiteral("the report\nwith + and & and %20"));
    child<MCheckBox>("sendLogFilesCheckBox")->setChecked(false);
    submit();
    QVERIFY(waitForResult());

    const QList<QJsonObject> reports = errorReports();
    QCOMPARE(reports.size(), recorded ? 1 : 0);
    if (recorded) {
        QCOMPARE(reports.first().value(QStringLiteral("content_type")).toString(), QStringLiteral("application/x-www-form-urlencoded"));
        const QList<QPair<QString, QString>> expected { { QStringLiteral("additional-info"), comments },
            { QStringLiteral("windows-console-log"), QStringLiteral("the report\nwith + and & and %20") } };
        QCOMPARE(fields(reports.first()), expected);
    }

    // Only the result is left, with the support chat offered either way.
    QTRY_VERIFY(resultWidget()->isVisible());
    // The form's widgets are hidden, not deleted, so child() still finds them here.
    QVERIFY(!child<QWidget>("headerWidget")->isVisible());
    QVERIFY(!child<QWidget>("errorReportEditWidget")->isVisible());
    QVERIFY(!child<QWidget>("submitButton")->isVisible());
    const QString html = child<QLabel>("resultLabel")->text();
    // The end of the opening tag and the closing tag enclose the heading, so it must match whole.
    QVERIFY2(html.contains(QStringLiteral("'>") + heading + QStringLiteral("</h3>")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("Please contact us in our <a style='color:") + MPalette::instance(m_dialog)->link.name()
                 + QStringLiteral("' href='https://support.example/chat?source=error_report'>support chat</a>.")),
        qPrintable(html));

    QVERIFY(child<MButton>("okButton")->isDefault());
    // "Ok" ends the dialog, which goes with it.
    QSignalSpy accepted(m_dialog.data(), &QDialog::accepted);
    widget_input::click(child<MButton>("okButton"));
    QTRY_COMPARE(accepted.count(), 1);
    QTRY_VERIFY(m_dialog.isNull());
}

void tst_ErrorReportDialog::answersAreReadByTheConsolesExchange_data()
{
    QTest::addColumn<bool>("endless");
    QTest::addColumn<QString>("heading");
    QTest::newRow("a body that ends with the close") << false << QStringLiteral("Your error report has been sent");
    QTest::newRow("a body without end") << true << QStringLiteral("Error occurred while sending error report");
}

void tst_ErrorReportDialog::answersAreReadByTheConsolesExchange()
{
    QFETCH(bool, endless);
    QFETCH(QString, heading);

    // The endpoint's TLS answer has neither a length nor chunks: it ends
    // where the server closes the connection, without a word of TLS, or
    // never, and is then refused at the answer's limit.
    LogCapture quiet;
    RawHttpPeer peer(RawHttpPeer::Transport::Tls);
    QVERIFY(peer.start());
    peer.setClosesWithoutTlsShutdown(true);
    const QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: text/plain\r\n\r\n";
    peer.setAnswer(head + "Thank you");
    if (endless)
        peer.setAnswerFor("/", head, RawHttpPeer::Pacing::EndlessFiller);
    const RawHttpPeer::DefaultTrust trust;
    createDialog(peer.url(QStringLiteral("/error-report")));
    setReport(QStringLiteral("the report"));
    child<MCheckBox>("sendLogFilesCheckBox")->setChecked(false);
    submit();
    QVERIFY(waitForResult());
    // Both answers start with status 200, so the endless one is shown as an error because its body
    // never completed, not because of its status.
    QVERIFY2(child<QLabel>("resultLabel")->text().contains(QStringLiteral("'>") + heading + QStringLiteral("</h3>")),
        qPrintable(child<QLabel>("resultLabel")->text()));
    // A single request in both rows: an answer that was refused does not make the form send the
    // report again.
    QCOMPARE(peer.requestHeads().size(), 1);
    QVERIFY(peer.requestHeads().first().startsWith("POST /error-report HTTP/1.1\r\n"));
    const QList<QPair<QString, QString>> expected { { QStringLiteral("additional-info"), QString() },
        { QStringLiteral("windows-console-log"), QStringLiteral("the report") } };
    QCOMPARE(decodeForm(peer.lastRequestBody()), expected);
}

void tst_ErrorReportDialog::sendingOverlayHasNoCloseButtonAndEscapeSendsNothingTwice()
{
    // The delay keeps the report under way long enough to look at the overlay and lift it.
    QVERIFY(TestService::shared()->control().setFaults(QJsonObject { { "delay_ms", QJsonObject { { "error_report", 1500 } } } }));
    createDialog(m_submitUrl);
    setReport(QStringLiteral("once"));
    child<MCheckBox>("sendLogFilesCheckBox")->setChecked(false);
    submit();

    auto* overlay = m_dialog->findChild<OverlayWidget*>();
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());
    auto* sending = overlay->findChild<MMessageBox*>(QStringLiteral("sendingBox"));
    QVERIFY(sending);
    QVERIFY(sending->isBusy());
    QVERIFY(sending->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Sending error report...")));
    // It covers the form whole, so no line of the form sticks out beside it.
    QTRY_COMPARE(sending->geometry(), overlay->rect());
    auto* closeButton = overlay->findChild<OverlayWidgetCloseButton*>();
    // The button must exist but stay hidden, as the user is not offered a way to close the overlay
    // while sending.
    QVERIFY(closeButton && !closeButton->isVisible());

    // Escape lifts the overlay while the report is on its way; the form must not send it again.
    QPointer<OverlayWidget> lifted = overlay;
    QTest::keyClick(overlay, Qt::Key_Escape);
    QTRY_VERIFY(lifted.isNull());
    auto* submitButton = child<MButton>("submitButton");
    QVERIFY(!submitButton->isEnabled());
    widget_input::click(submitButton);
    // The click above is stopped by the disabled button. Calling the slot directly gets past that,
    // so the method itself must refuse a second submission.
    m_dialog->onSubmitButtonClicked();
    QVERIFY(m_dialog->findChild<OverlayWidget*>() == nullptr);

    QVERIFY(waitForResult());
    // Gives a second report time to arrive; without the pause the count could be right merely
    // because it was taken early.
    QTest::qWait(300);
    QCOMPARE(errorReports().size(), 1);
    QCOMPARE(m_dialog->findChildren<QWidget*>(QStringLiteral("sendResultWidget")).size(), 1);
}

void tst_ErrorReportDialog::closingWhileSendingShowsNothing()
{
    // The answer has to come after the dialog has closed, hence the delay.
    QVERIFY(TestService::shared()->control().setFaults(QJsonObject { { "delay_ms", QJsonObject { { "error_report", 500 } } } }));
    createDialog(m_submitUrl);
    setReport(QStringLiteral("sent after the dialog closed"));
    submit();
    m_dialog->close();
    QTRY_VERIFY(m_dialog.isNull());
    // The request goes on and ends without a window.
    QTRY_COMPARE_WITH_TIMEOUT(errorReports().size(), 1, 10000);
    // Time for the late answer to be handled, now that the dialog it belonged to no longer exists.
    QTest::qWait(200);
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
}

// Submitting without a valid address must leave the form usable: no overlay, the button still
// enabled, no result and no request at the service.
void tst_ErrorReportDialog::invalidUrlSendsNothing()
{
    createDialog(QUrl());
    submit();
    QVERIFY(m_dialog->findChild<OverlayWidget*>() == nullptr);
    QVERIFY(child<MButton>("submitButton")->isEnabled());
    QTest::qWait(200);
    QVERIFY(resultWidget() == nullptr);
    QCOMPARE(TestService::shared()->control().requests({ { "kind", "error_report" } }).size(), 0);
}

void tst_ErrorReportDialog::supportChatLinkKeepsItsTargetAndOpensOnlyWebLinks_data()
{
    QTest::addColumn<QUrl>("supportChatUrl");
    QTest::addColumn<bool>("opens");
    QUrl quoted(QStringLiteral("https://support.example/chat"));
    // The company decodes to "o'neil & sons". The apostrophe matters because the link's address
    // stands in single quotes, and the encoded ampersand because a bare one would split the query.
    quoted.setQuery(QStringLiteral("source=error_report&company=o'neil%20%26%20sons&operator=%3Cb%3E"));
    QTest::newRow("names with quotes and markup in the query") << quoted << true;
    QTest::newRow("not a web link") << QUrl(QStringLiteral("javascript:alert(1)")) << false;
}

void tst_ErrorReportDialog::supportChatLinkKeepsItsTargetAndOpensOnlyWebLinks()
{
    QFETCH(QUrl, supportChatUrl);
    QFETCH(bool, opens);
    OpenedLinks opened;
    // Declared before the result widget, which is therefore destroyed first and not a second time
    // by its parent; the reply outlives the widget in the same way.
    QWidget host;
    CannedReply reply(QNetworkReply::NoError);
    const ErrorReportDialogSendResultWidget result(&reply, supportChatUrl, &host);
    auto* label = result.findChild<QLabel*>(QStringLiteral("resultLabel"));
    // With this on, the label would open links by itself and the widget could not turn down those
    // that are not web links.
    QVERIFY(!label->openExternalLinks());

    // A quote that ended the address early would cut the target short, which the comparisons below
    // detect.
    const QStringList hrefs = richTextAnchors(label->text());
    QCOMPARE(hrefs.size(), 1);
    QCOMPARE(hrefs.first(), ErrorReportDialogSendResultWidget::supportChatHref(supportChatUrl));
    const QUrl target(hrefs.first());
    // Compared decoded, so a different but equivalent encoding passes. In the row without a web
    // link both sides are empty.
    QCOMPARE(QUrlQuery(target).queryItemValue(QStringLiteral("company"), QUrl::FullyDecoded),
        QUrlQuery(supportChatUrl).queryItemValue(QStringLiteral("company"), QUrl::FullyDecoded));
    QCOMPARE(plainText(label->text()), QStringLiteral("Your error report has been sentPlease contact us in our support chat."));

    // Emitting the signal stands for a click on the link; `opened` holds what was then opened,
    // which must be nothing for the javascript address.
    Q_EMIT label->linkActivated(hrefs.first());
    QCOMPARE(opened.m_urls, opens ? QList<QUrl> { target } : QList<QUrl>());
}

void tst_ErrorReportDialog::saveAsProposesACrashFileAndWritesUtf8()
{
    createDialog(m_submitUrl);
    setReport(QStringLiteral("report ü 中 <b>\n"));
    // Setting the text leaves the cursor at the start, so without this key the typed word would
    // land in front of the report.
    QTest::keyClick(reportField(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(reportField(), QStringLiteral("edited"));
    const QString target = QDir::home().filePath(QStringLiteral("saved-report.txt"));
    QString proposed;
    QString title;
    QStringList filters;
    whenFileDialogOpens([&](QFileDialog* fileDialog) {
        // Read before selectFile() replaces the proposal with the case's own target.
        proposed = fileDialog->selectedFiles().value(0);
        title = fileDialog->windowTitle();
        filters = fileDialog->nameFilters();
        fileDialog->selectFile(target);
        // QFileDialog declares accept() as protected, while QDialog has it public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(fileDialog)->accept();
    });
    widget_input::click(child<MButton>("saveAsButton"));

    // The home folder is escaped because its path may contain characters with a meaning in a
    // pattern. The groups of two, two, four, two, two and two digits fix the shape of the proposed
    // name.
    const QRegularExpression crashName(QStringLiteral("^") + QRegularExpression::escape(QDir::homePath())
        + QStringLiteral("/crash-\\d\\d-\\d\\d-\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.log$"));
    QVERIFY2(crashName.match(proposed).hasMatch(), qPrintable(proposed));
    QCOMPARE(title, QStringLiteral("Save Error Report"));
    QCOMPARE(filters, QStringList { QStringLiteral("Text Files (*.log *.txt)") });
    // Besides the encoding this checks that line feeds are saved as they are and that the user's
    // edits are included.
    QCOMPARE(readFile(target), QStringLiteral("report ü 中 <b>\nedited").toUtf8());
}

void tst_ErrorReportDialog::cancelledSaveWritesNothing()
{
    createDialog(m_submitUrl);
    // Compares the names of the files directly in the home folder, where the save dialog's
    // proposal points.
    const QStringList before = QDir::home().entryList(QDir::Files);
    whenFileDialogOpens([](QFileDialog* fileDialog) { fileDialog->reject(); });
    widget_input::click(child<MButton>("saveAsButton"));
    QCOMPARE(QDir::home().entryList(QDir::Files), before);
}

void tst_ErrorReportDialog::copyPutsTheEditedTextOnTheClipboard()
{
    createDialog(m_submitUrl);
    setReport(QStringLiteral("copied\n<i>text</i>"));
    QTest::keyClick(reportField(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(reportField(), QStringLiteral(" more"));
    // Emptied first, so that text left by an earlier case cannot pass for the copied one.
    QApplication::clipboard()->clear();
    widget_input::click(child<MButton>("copyToClipboardButton"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copied\n<i>text</i> more"));
}

void tst_ErrorReportDialog::outsideTextStaysLiteral_data()
{
    QTest::addColumn<QString>("text");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
    QTest::newRow("javascript anchor") << QStringLiteral("<a href=\"javascript:alert(1)\">x</a>");
    // Starts like markup and goes on over several lines with a tab, so line ends and blanks must
    // survive along with the tags.
    QTest::newRow("markup at the start, over lines") << QStringLiteral("<b>bold</b>\n<i>x</i>\n\t<br>end");
}

void tst_ErrorReportDialog::outsideTextStaysLiteral()
{
    // A log tail that starts like markup must not be read as markup.
    QFETCH(QString, text);
    QWidget host;
    const ErrorReportEditWidget edit(text, &host);
    // Two checks, since either could pass alone: the text must come back whole, and the field must
    // not have turned any part of it into formatting.
    QCOMPARE(edit.errorReportText(), text);
    QVERIFY(!hasRichContent(edit.findChild<QTextEdit*>(QStringLiteral("reportField"))));

    // The account's name in the initial text.
    createDialog(m_submitUrl, QStringLiteral("Account Name: ") + text + QStringLiteral("\r\nOperator Login: op\r\n\r\n"));
    QVERIFY(reportField()->toPlainText().startsWith(QStringLiteral("Account Name: ") + text + QStringLiteral("\nOperator Login: op\n\n")));
    QVERIFY(!hasRichContent(reportField()));
}

void tst_ErrorReportDialog::captionsInTheDisplayLanguage()
{
    // Set before the dialog is created, so that its captions are made in German.
    Tr::setDisplayLanguage(Tr::German);
    createDialog(m_submitUrl);
    QCOMPARE(m_dialog->windowTitle(), Msg::error_report());
    // Without this the comparison above would also pass if the German title were missing and both
    // sides fell back to English.
    QVERIFY(m_dialog->windowTitle() != QLatin1String("Error Report"));
    QVERIFY(child<QLabel>("headerWidget")->text().contains(Msg::help_us_improve_tv_live_chat_for_you()));
    QCOMPARE(child<MButton>("saveAsButton")->text(), Msg::save_as());
}

void tst_ErrorReportDialog::wrappedLinesContinueUnderTheirStart()
{
    const QString frame
        = QStringLiteral("#2  0x00007f3a1d2c0a44 in QStyledItemDelegate::initStyleOption(QStyleOptionViewItem*, QModelIndex const&) const");
    const QString text = frame + QStringLiteral("\n#3  0x00007f3a1d2c1b07\n");
    ErrorReportEditWidget edit(text, nullptr);
    // Narrow enough that the first stack frame needs more than one line, which the check on the
    // line count confirms before the second line is read.
    edit.resize(300, 400);
    edit.show();
    // The line positions read below come from the field's layout, so the widget is shown first and
    // has its real width.
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    auto* field = edit.findChild<QTextEdit*>(QStringLiteral("reportField"));
    // Call stacks and the system information line up in columns.
    QVERIFY(QFontInfo(field->font()).fixedPitch());
    const QTextBlock first = field->document()->firstBlock();
    QVERIFY(first.layout()->lineCount() > 1);
    // The first line's left edge is the reference: continuation lines must start to the right of
    // it, and the next frame exactly at it.
    const qreal start = first.layout()->lineAt(0).x();
    QVERIFY2(first.layout()->lineAt(1).x() > start, qPrintable(QString::number(first.layout()->lineAt(1).x())));
    // The next line starts where the first one did.
    QCOMPARE(first.next().layout()->lineAt(0).x(), start);
    // Only the layout: what is saved, copied and sent is the text as given.
    QCOMPARE(edit.errorReportText(), text);
    // If the indentation counted as an edit, the user's first undo would take it away instead of
    // their own last change.
    QVERIFY(!field->document()->isUndoAvailable());
}

TALVORA_TEST_CLASS(tst_ErrorReportDialog)
#include "tst_errorreportdialog.moc"
