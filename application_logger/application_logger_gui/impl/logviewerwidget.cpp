/*
 * Displays application log events as they arrive and, on request, replaces them with the list of
 * log files or the newest crash report. While running, the logger's signal feeds each event as
 * HTML through a colour adjustment into the text browser, where its paragraph gets a hanging
 * indent. Both other displays first stop the live feed and then clear the browser, which they
 * share with it. Starting again appends below whatever is shown.
 */
#include "application_logger_gui/impl/logviewerwidget.h"

#include "application_logger_core/applicationlogger.h"
#include "application_logger_gui/impl/logviewertoolbar.h"
#include "application_logger_gui/impl/msg.h"
#include "qtaux_core_middle/fileutil.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/typography.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "qtaux_widgets_base/toast.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace application_logger_gui_impl {

LogViewerWidget::LogViewerWidget(QWidget* parent)
    : QWidget(parent)
    , m_toolBar(nullptr)
    , m_browser(new QTextBrowser(this))
{
    setAutoFillBackground(true);
    setWindowTitle(Msg::log_viewer());
    m_browser->setReadOnly(true);
    m_browser->setFrameShape(QFrame::NoFrame);
    // Outside text may carry links: they are shown, never followed.
    m_browser->setOpenLinks(false);
    // Log lines quote outside text: nothing they name is loaded.
    OutsideRichText::refuseResources(m_browser);
    m_browser->setOpenExternalLinks(false);
    m_browser->setTabStopDistance(4 * QFontMetricsF(m_browser->font()).horizontalAdvance(QLatin1Char(' ')));
    // Created before setRunning(true) below, so that the tool bar is already connected when the
    // running state changes.
    m_toolBar = new LogViewerToolBar(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_browser, 1);

    setRunning(true);
}

void LogViewerWidget::setRunning(bool running)
{
    // A repeated call must not add another status line or signal a change that did not happen.
    if (m_running == running)
        return;
    m_running = running;
    if (running) {
        // AutoConnection queues an event emitted in another thread, so the browser is touched only
        // in the widget's own thread.
        connect(ApplicationLogger::global(), &ApplicationLogger::logEvent, this, &LogViewerWidget::onLogEvent,
            static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection));
        m_browser->append(QStringLiteral("Waiting for new log events..."));
    } else {
        disconnect(ApplicationLogger::global(), &ApplicationLogger::logEvent, this, &LogViewerWidget::onLogEvent);
        m_browser->append(QStringLiteral("Stopped"));
    }
    Q_EMIT isRunningChanged();
}

void LogViewerWidget::onLogEvent(const LogEvent& event)
{
    QScrollBar* bar = m_browser->verticalScrollBar();
    // Taken before appending, because new text raises the maximum. A view at 500 of 500 follows
    // the new line; one scrolled back to 300 of 500 stays there.
    const bool atEnd = bar->value() == bar->maximum();
    QTextDocument* document = m_browser->document();
    // Blocks are numbered from 0: with 3 blocks already shown, 0 to 2, the event's text starts at
    // block 3.
    const int firstBlock = document->blockCount();
    m_browser->append(readableOnPage(event.toHtml()));
    indentContinuationLines(document->findBlockByNumber(firstBlock));
    if (atEnd)
        bar->setValue(bar->maximum());
}

// A line that wraps goes on under its badge, not under its time, so each
// event's time stays alone at the left edge.
void LogViewerWidget::indentContinuationLines(QTextBlock block)
{
    const qreal indent = QFontMetricsF(m_browser->document()->defaultFont()).horizontalAdvance(QStringLiteral("00:00:00:000 "));
    QTextCursor cursor(block);
    // Runs to the end of the document, so the block passed in must belong to the last event. With
    // an indent of 90, its first line starts at 90 - 90 = 0 and wrapped lines at 90; further
    // blocks of the event lie wholly at 90.
    for (bool first = true; block.isValid(); block = block.next(), first = false) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(indent);
        format.setTextIndent(first ? -indent : 0);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

QString LogViewerWidget::readableOnPage(const QString& html)
{
    const QColor page = m_browser->palette().color(QPalette::Base);
    // The cached colours were computed against the old page colour, so a change of palette
    // discards them.
    if (page != m_page) {
        m_page = page;
        m_readableColours.clear();
    }
    // The lines' colours are made for a light page.
    if (!MPalette::instance(this)->isDark())
        return html;
    // The message inside is escaped: a quote in it never closes an attribute.
    static const QRegularExpression styleAttribute(QStringLiteral("style=\"([^\"]*)\""));
    // The colour must start the style or follow a semicolon, so the end of a longer property such
    // as border-color does not match. From "font-weight:bold; color: #800000" it captures
    // "#800000".
    static const QRegularExpression textColour(QStringLiteral("(?:^|;)\\s*color:\\s*([^;]+)"));
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& style : styleAttribute.globalMatch(html)) {
        if (style.captured(1).contains(QLatin1String("background-color")))
            continue;
        const QRegularExpressionMatch colour = textColour.match(style.capturedView(1));
        if (!colour.hasMatch())
            continue;
        const QString name = colour.captured(1).trimmed();
        // The inner match counts from the start of the style value, so both offsets are added: a
        // value at 20 with its colour at 7 puts the colour at 27 in the line.
        const qsizetype at = style.capturedStart(1) + colour.capturedStart(1);
        auto readable = m_readableColours.find(name);
        if (readable == m_readableColours.end()) {
            const QColor given = QColor::fromString(name);
            // A name that QColor cannot parse is cached as it is, so it stays unchanged in the
            // line.
            readable
                = m_readableColours.insert(name, given.isValid() ? ColorUtil::withContrast(given, page, 4.5).name(QColor::HexRgb) : name);
        }
        // Copies the untouched stretch since the last replacement, then the new colour. The
        // position moves on by the length of the old name, since it counts in the source line.
        result += QStringView(html).mid(copied, at - copied);
        result += *readable;
        copied = at + colour.capturedLength(1);
    }
    // Each replacement moves this position past 0, so 0 means that nothing was replaced and the
    // result is still empty.
    if (copied == 0)
        return html;
    result += QStringView(html).mid(copied);
    return result;
}

void LogViewerWidget::clear()
{
    m_browser->clear();
}

void LogViewerWidget::showLogFiles()
{
    // Stopping comes first, or new events would be appended to the list; clearing second, because
    // stopping writes "Stopped" into the browser.
    setRunning(false);
    clear();
    const QList<QFileInfo> files = ApplicationLogger::global()->logFilesListedByTime();
    if (files.isEmpty()) {
        m_browser->setPlainText(QStringLiteral("No log files reports found in ") + ApplicationLogger::global()->logDir().absolutePath());
        return;
    }
    QString html;
    for (const QFileInfo& file : files)
        html += file.fileName().toHtmlEscaped() + QStringLiteral("<br/>");
    m_browser->setHtml(html);
}

void LogViewerWidget::showCrashReports()
{
    setRunning(false);
    clear();
    const QList<QFileInfo> files = ApplicationLogger::global()->crashReportFilesListedByTime();
    if (files.isEmpty()) {
        m_browser->setPlainText(
            QStringLiteral("No crash reports found in ") + ApplicationLogger::global()->crashReportsDir().absolutePath());
        return;
    }
    // Relies on the list running from oldest to newest, and on the check above, as last() needs a
    // list that is not empty.
    const QFileInfo newest = files.last();
    QByteArray data;
    if (FileUtil::readAll(newest.absoluteFilePath(), &data)) {
        // A preformatted block asks for the generic "monospace", which some
        // desktops resolve to a family whose letters are not all one width:
        // the call stacks line up only in the console's fixed-pitch family.
        const QString family = Typography::global()->monospacedFont().family().toHtmlEscaped();
        // The family is filled into the opening tag alone, before the report is joined on, so a
        // "%1" in the report stays as it is. Escaping keeps names such as <lambda> visible.
        m_browser->setHtml(QStringLiteral("<pre style=\"font-family: '%1';\">").arg(family) + QString::fromUtf8(data).toHtmlEscaped()
            + QStringLiteral("</pre>"));
    } else {
        m_browser->setHtml((QStringLiteral("Cannot read file: ") + newest.absoluteFilePath()).toHtmlEscaped());
    }
}

void LogViewerWidget::copy()
{
    QApplication::clipboard()->setText(m_browser->toPlainText());
    Toast::popup(QStringLiteral("Text copied"), this, CopiedToastMs);
}

// A square that grows with the screen's resolution: 96 dpi gives 480, 144 dpi gives 480 * 1.5 =
// 720, and from 288 dpi on it stays at 1440.
QSize LogViewerWidget::sizeHint() const
{
    const double factor = std::clamp(logicalDpiX() / 96.0, 1.0, 3.0);
    const int side = int(480 * factor);
    return QSize(side, side);
}

} // namespace application_logger_gui_impl
