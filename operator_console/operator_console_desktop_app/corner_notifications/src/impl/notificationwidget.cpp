/*
 * Gives the notification kinds their window, layout and text handling, and passes them to the
 * notification area. The constructor builds the child widgets and schedules
 * putToNotificationArea() for a later event-loop turn; meanwhile the kind's constructor calls
 * setIcon(), setHtml() and addButton(), or discard(). The uncut text stays in m_html, and
 * showHtml() renders it anew after each browser resize or palette change: it colours the links,
 * puts in the emoticons and cuts what does not fit. Placing, timing and fading are left to
 * NotificationManager.
 */
#include "corner_notifications/src/impl/notificationwidget.h"

#include "application_config_core/profile.h"
#include "config/eventsconfig.h"
#include "corner_notifications/src/impl/resources.h"
#include "emoticonutils.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_middle/hreftokenizer.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_top/src/notification_area/notificationmanager.h"
#include "view_context/viewcontext.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace corner_notifications_impl {

namespace {

// Sizes in device-independent pixels; DpiInfo turns them into logical ones for the widget's
// screen.
constexpr int WidthInDip = 260;
constexpr int HeightInDip = 150;
constexpr int SpacingInDip = 8;
constexpr double IconSizeInDip = 36;
const QString Ellipsis = QStringLiteral("...");

} // namespace

QWidget* NotificationWidget::globalParentWidget()
{
    // Made on the first call, which needs a running QApplication, and shared from then on. It is
    // moved to the primary screen's corner and stays hidden.
    static QWidget* parent = [] {
        auto* widget = new QWidget;
        if (QScreen* screen = QGuiApplication::primaryScreen())
            widget->move(screen->geometry().topLeft());
        widget->hide();
        return widget;
    }();
    return parent;
}

NotificationWidget::NotificationWidget(ViewContext* viewContext)
    : QWidget(globalParentWidget(),
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
            | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_viewContext(viewContext)
    , m_iconLabel(new QLabel(this))
    , m_textBrowser(new QTextBrowser(this))
    , m_mainLayout(new QVBoxLayout(this))
    , m_buttonsLayout(new QHBoxLayout)
{
    setObjectName(QStringLiteral("notificationWidget"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing the window deletes the object, so no pointer to it may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    // On macOS tool windows vanish while their application is inactive; this one must stay visible
    // then.
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    setFocusPolicy(Qt::NoFocus);

    // The hidden parent has no main window above it, so the main window's palette is set on this
    // widget explicitly; colorLinks() reads it back through MPalette::instance(this).
    MPalette* palette = MPalette::instance(m_viewContext->mainWindow());
    palette->setInstanceOn(this);
    new MPaletteWatcher(palette, this);

    const DpiInfo dpiInfo(this);
    // A kind may still change the height in its own constructor; the resize of the browser then
    // cuts the text again.
    setFixedSize(dpiInfo.dipToLogicalSize(WidthInDip, HeightInDip));

    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setAlignment(Qt::AlignCenter);
    // Outside text: nothing it names is loaded (the country flags are the console's own).
    OutsideRichText::refuseResources(m_textBrowser);
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_textBrowser->viewport()->setBackgroundRole(QPalette::NoRole);
    m_textBrowser->setReadOnly(true);
    m_textBrowser->setFrameShape(QFrame::NoFrame);
    m_textBrowser->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_textBrowser->setOpenExternalLinks(false);
    // With this on, QTextBrowser would load the clicked address into itself in place of the
    // notice. It still emits anchorClicked, which onAnchorClicked() hands to LinkOpener.
    m_textBrowser->setOpenLinks(false);
    // No scroll bars in either direction: text that is too long is cut by elideTextIfNeed()
    // instead.
    m_textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowser->setFocusPolicy(Qt::NoFocus);
    EmoticonUtils::prepareDocument(m_textBrowser->document(), this);
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &NotificationWidget::onAnchorClicked);
    m_textBrowser->installEventFilter(this);

    const int spacing = dpiInfo.dipToLogicalX(SpacingInDip);
    auto* contentLayout = new QHBoxLayout;
    contentLayout->setSpacing(spacing);
    contentLayout->addWidget(m_iconLabel, 0, Qt::AlignTop);
    contentLayout->addWidget(m_textBrowser, 1, Qt::AlignTop);
    m_buttonsLayout->setSpacing(spacing);
    // Two equal stretches, one on each side of the buttons, keep the row centred; addButton()
    // counts on the second being the last item.
    m_buttonsLayout->addStretch(1);
    m_buttonsLayout->addStretch(1);
    // Keeps the layout from imposing its own minimum or maximum size over the fixed one set above.
    m_mainLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_mainLayout->setContentsMargins(spacing, spacing, spacing, spacing);
    m_mainLayout->addLayout(contentLayout);
    m_mainLayout->addLayout(m_buttonsLayout);

    // Placed once the kind's constructor has set its title, icon, text and buttons.
    QTimer::singleShot(0, this, &NotificationWidget::putToNotificationArea);
}

// The text is shortened first and tokenized after, and the HTML of the tokens is joined in their
// order.
QString NotificationWidget::toHtml(const QString& text)
{
    static const HrefTokenizer tokenizer;
    QString html;
    // A notice shows what a glance takes in, its controls and overrides as codes.
    for (const HrefToken& token : tokenizer.tokenize(OutsideText::multiLine(text, OutsideText::LongestLine)))
        html += token.toHtml();
    return html;
}

void NotificationWidget::onAnchorClicked(const QUrl& url)
{
    LinkOpener::open(url);
}

void NotificationWidget::putToNotificationArea()
{
    // The timer set in the constructor can fire before the deferred deletion of a discarded
    // notification.
    if (m_isDiscarded)
        return;
    const EventsConfig& eventsConfig = EventsConfig::getFrom(m_viewContext->profile);
    // eventConfig() is pure virtual here, one more reason for placing after construction. The cast
    // makes the product 64-bit: 60 seconds become 60000 milliseconds.
    NotificationManager::global()->putNotification(
        this, qint64(eventConfig().m_notificationDurationInSeconds) * 1000, eventsConfig.m_notificationsCorner);
    update();
}

void NotificationWidget::onWindowRaisedToForeground()
{
    // A discarded notification already has its deletion pending and is not faded.
    if (!m_isDiscarded && eventConfig().m_doNotShowNotificationIfActive)
        fade();
}

void NotificationWidget::setIcon(const QImage& image)
{
    m_iconLabel->setPixmap(QPixmap::fromImage(image));
}

void NotificationWidget::setHtml(const QString& html)
{
    // The server escapes some texts twice.
    m_html = html;
    // Takes off one level of escaping: "&amp;lt;" becomes "&lt;", which the browser draws as the
    // character "<" and does not parse as a tag. The replacement is not scanned again, so a single
    // call removes one level only.
    m_html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    showHtml();
}

void NotificationWidget::addButton(QAbstractButton* button)
{
    button->setParent(this);
    button->setFocusPolicy(Qt::NoFocus);
    // Inserts before the closing stretch. The first button goes to index 1 of 2 items, the second
    // to index 2 of 3, so buttons stand in the order they were added.
    m_buttonsLayout->insertWidget(m_buttonsLayout->count() - 1, button);
}

void NotificationWidget::fade()
{
    NotificationManager::global()->fadeNotification(this);
}

void NotificationWidget::discard()
{
    m_isDiscarded = true;
    // Deferred, because the kinds call this from their own constructors, while the object is still
    // being built.
    deleteLater();
}

QImage NotificationWidget::iconImage(int icon) const
{
    // The number must be an Icon below IconCount; std::array::at() throws for others.
    return Resources::global().icon(Resources::Icon(icon)).toImage(QSizeF(IconSizeInDip, IconSizeInDip), DpiInfo(this));
}

void NotificationWidget::raiseMainWindow() const
{
    if (QMainWindow* mainWindow = m_viewContext->mainWindow())
        WidgetUtil::showRaiseActivate(mainWindow);
}

bool NotificationWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The browser already has its new size when this event arrives, so the text can be measured at
    // once. The event is not consumed and goes on to the browser.
    if (watched == m_textBrowser && event->type() == QEvent::Resize)
        showHtml();
    return QWidget::eventFilter(watched, event);
}

void NotificationWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        showHtml();
}

void NotificationWidget::showHtml()
{
    // Starts from the whole text each time, so a browser that grew shows more again. The cut comes
    // last, as emoticons change the width and height of lines.
    m_textBrowser->setHtml(m_html);
    colorLinks();
    EmoticonUtils::substituteAll(m_textBrowser->document());
    elideTextIfNeed();
}

// Rich text gives links the application's link colour when it is parsed,
// which a dark notification of a light application could not show.
void NotificationWidget::colorLinks()
{
    QTextDocument* document = m_textBrowser->document();
    QTextCharFormat linkFormat;
    linkFormat.setForeground(MPalette::instance(this)->link);
    // The ranges are gathered before any is changed, since merging a format can split or join the
    // fragments being walked. Formatting moves no text, so the stored positions stay valid.
    QList<QPair<int, int>> links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                links.append({ it.fragment().position(), it.fragment().position() + it.fragment().length() });
        }
    }
    QTextCursor cursor(document);
    for (const auto& [start, end] : links) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(linkFormat);
    }
}

// Cuts the text after the last line that fits the browser and ends it with
// "...", giving up characters of that line when "..." does not fit behind it.
void NotificationWidget::elideTextIfNeed()
{
    QTextDocument* document = m_textBrowser->document();
    const int margin = int(std::ceil(document->documentMargin()));
    document->setTextWidth(m_textBrowser->width() - 2 * margin);
    // Document height counts from the top, margin included, so only the bottom margin is taken
    // off: a browser 100 high with a margin of 4 leaves 96.
    double available = m_textBrowser->height() - margin;
    if (document->size().height() <= available || document->blockCount() == 0)
        return;

    QAbstractTextDocumentLayout* documentLayout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = documentLayout->blockBoundingRect(block);
        if (available >= blockRect.top() + blockRect.height())
            continue;
        available -= blockRect.top();

        const QTextLayout* layout = block.layout();
        const int lineCount = layout->lineCount();
        int cut = -1;
        for (int i = 0; i < lineCount && cut < 0; ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.y() + line.height() <= available)
                continue;
            if (i == 0) {
                cut = block.position();
            } else {
                const QTextLine fitting = layout->lineAt(i - 1);
                cut = block.position() + fitting.textStart() + fitting.textLength();
            }
        }
        if (lineCount == 0) {
            // Each line fits although the block's rectangle did not, as spacing below the lines
            // can cause; the cut then follows the last line.
            cut = block.position();
        } else if (cut < 0) {
            const QTextLine last = layout->lineAt(lineCount - 1);
            cut = block.position() + last.textStart() + last.textLength();
        }
        // A line ended by a line break: "..." goes before the break, where it shows.
        if (cut > 0 && document->characterAt(cut - 1) == QChar::LineSeparator)
            --cut;
        // At position 0 there is no earlier text to end with "...", so the document is left as it
        // is.
        if (cut <= 0)
            return;

        // The line is looked up by the last kept character, cut - 1, because the cut itself can
        // already belong to the next line or block.
        const QTextBlock cutBlock = document->findBlock(cut - 1);
        const QTextLine cutLine = cutBlock.isValid() ? cutBlock.layout()->lineForTextPosition(cut - 1 - cutBlock.position()) : QTextLine();
        if (!cutBlock.isValid() || !cutLine.isValid()) {
            qCritical().noquote() << (cutBlock.isValid() ? "Text line is invalid" : "Text block is invalid");
            // Without a line to measure, three characters make way for the three dots, and the
            // position does not go below 0.
            cut = qMax(0, cut - 3);
        } else {
            QTextCursor cursor(document);
            cursor.setPosition(cut);
            // The cursor's format is that of the character before it, the one the inserted dots
            // take over, so the width is measured in the right font.
            const double ellipsisWidth = QFontMetricsF(cursor.charFormat().font()).horizontalAdvance(Ellipsis);
            const double lineEnd = cutLine.cursorToX(cutLine.textStart() + cutLine.textLength());
            const double freeRoom = cutLine.x() + cutLine.width() - lineEnd;
            if (ellipsisWidth > freeRoom)
                cut = cutBlock.position() + cutLine.xToCursor(lineEnd - (ellipsisWidth - freeRoom), QTextLine::CursorOnCharacter);
        }

        QTextCursor cursor(document);
        // One edit block makes the removal and the insertion a single change to the document.
        // Inserting replaces the selection, which reaches to the document's end.
        cursor.beginEditBlock();
        cursor.setPosition(cut);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(Ellipsis);
        cursor.endEditBlock();
        // The rest of the document is gone now, so the walk over its blocks must not go on.
        return;
    }
}

} // namespace corner_notifications_impl
