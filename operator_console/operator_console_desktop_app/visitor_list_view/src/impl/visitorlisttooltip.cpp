/*
 * Shows a visitor's details in a frameless window beside the pointer. Mouse moves over the table
 * reach eventFilter, which calls updateView to build the text, size and place the window and
 * restart a single-shot timer; timeOutToolTip then shows it if the pointer has stayed put.
 * hideAndClear is the common way back to the idle state, in which the window is hidden, the timer
 * stopped and m_htmlText empty. While the window is visible, a second filter on the application
 * watches for input elsewhere that should dismiss it.
 */
#include "visitor_list_view/src/impl/visitorlisttooltip.h"

#include "qtaux_widgets_base/outsiderichtext.h"
#include "visitor_list_view/src/impl/visitortablecolumn.h"
#include "visitor_list_view/src/impl/visitortablemodel.h"
#include "visitor_list_view/src/impl/visitortableview.h"

#include "config/visitortableconfig.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "view_context/viewcontext.h"
#include "visitor_details_view/visitordetailsview.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace visitor_list_view_impl {

namespace {

// A filter object separate from the tool tip. The tool tip already filters the table and its
// viewport, so installing it on the application as well would send their events through
// eventFilter twice.
class ApplicationWatch : public QObject
{
public:
    using Handler = std::function<void(QObject*, const QEvent*)>;

    ApplicationWatch(Handler handler, QObject* parent)
        : QObject(parent)
        , m_handler(std::move(handler))
    { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_handler(watched, event);
        // Only observes: the event goes on to its receiver.
        return false;
    }

private:
    Handler m_handler;
};

} // namespace

VisitorListToolTip::VisitorListToolTip(ViewContext* viewContext, VisitorTableView* tableView)
    : QTextBrowser(nullptr)
    , m_showTimer(new QTimer(this))
    , m_applicationWatch(new ApplicationWatch([this](QObject* watched, const QEvent* event) { onApplicationEvent(watched, event); }, this))
    , m_viewContext(viewContext)
    , m_tableView(tableView)
{
    setObjectName(QStringLiteral("visitorListToolTip"));
    // Both are needed: in a scroll area mouse events arrive at the viewport, while key, focus and
    // hide events arrive at the view itself.
    tableView->viewport()->installEventFilter(this);
    tableView->installEventFilter(this);

    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    // The table's window must stay active while the tool tip shows, since tableHasThePointer
    // requires it and losing activation hides the tool tip.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window takes the document's size: a frame would narrow the text and cut off its last line.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document is the visitor's data: its links open only through the link helper.
    OutsideRichText::refuseResources(this);
    LinkOpener::routeLinksOf(this);
    m_showTimer->setSingleShot(true);
    m_showTimer->setInterval(ShowDelayMillis);
    connect(m_showTimer, &QTimer::timeout, this, &VisitorListToolTip::timeOutToolTip);

    setPalette(tableView->palette());
    // This may fill the window and start the timer if the pointer is over a row; hideAndClear
    // below undoes both, so the tool tip starts out idle.
    updateView(QCursor::pos());
    connect(MPalette::instance(tableView), &MPalette::changed, this, &VisitorListToolTip::updatePalette);
    hideAndClear();
}

// Uses the table and its viewport, so both must still exist when the tool tip is destroyed.
VisitorListToolTip::~VisitorListToolTip()
{
    m_tableView->viewport()->removeEventFilter(this);
    m_tableView->removeEventFilter(this);
}

void VisitorListToolTip::setShowDelayMillis(int millis)
{
    m_showTimer->setInterval(millis);
}

void VisitorListToolTip::hideAndClear()
{
    hide();
    m_showTimer->stop();
    // Empty text means that nothing is prepared: timeOutToolTip then refuses to show, and the next
    // updateView sets its text anew.
    m_htmlText.clear();
    setHtml(QString());
}

void VisitorListToolTip::updateView(const QPoint& globalPos)
{
    m_anchorPos = globalPos;
    // Kept apart from the anchor, which only places the window. This is the pointer's actual
    // position, compared when the timer fires to tell whether it has moved.
    m_cursorPos = QCursor::pos();
    const QModelIndex index = m_tableView->indexAt(m_tableView->viewport()->mapFromGlobal(globalPos));
    const Visitor* visitor = m_tableView->visitorAt(index);
    if (!visitor) {
        hideAndClear();
        return;
    }
    QString text;
    int textWidthDip = GeneralInfoTextWidthDip;
    if (index.column() == VisitorTableColumn::CurrentPage) {
        text = index.data(VisitorTableModel::LastVisitedPagesRole).toString();
        textWidthDip = PagesTextWidthDip;
    } else {
        text = VisitorDetailsView::visitorInfoHtml(visitor, MPalette::instance(m_tableView));
    }
    // The document is laid out at that width as its text is set, and not
    // again as the window is resized or shown, which would lay it out anew at
    // the window's width: a card of long values took three layouts of its
    // tables each time it changed.
    const int textWidth = qRound(DpiInfo(this).dipToLogicalX(double(textWidthDip)));
    // Set only when different, and before the text, so that a move within the same row causes no
    // new layout.
    if (lineWrapMode() != FixedPixelWidth || lineWrapColumnOrWidth() != textWidth) {
        setLineWrapMode(FixedPixelWidth);
        setLineWrapColumnOrWidth(textWidth);
    }
    if (text != m_htmlText) {
        m_htmlText = text;
        setHtml(text);
    }
    const QSizeF size = document()->size();
    // No higher than the screen, whatever a visitor's values: a card taller
    // than the screen would not be shown at all. It shows its top then.
    int height = qRound(size.height());
    // With two pixels less than the screen, the tallest card still fits placement's far edge rule.
    // On a screen 1080 high starting at 0 the height is 1078 and the top becomes 1080 - 1078 - 1 =
    // 1.
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos))
        height = std::min(height, screen->geometry().height() - 2);
    setFixedSize(qRound(size.width()), height);
    updatePosition();
    // Restarts a running timer, so the delay counts from the last move. If updatePosition has just
    // cleared the text, the timer still runs, but timeOutToolTip then does nothing.
    m_showTimer->start();
}

void VisitorListToolTip::timeOutToolTip()
{
    if (m_htmlText.isEmpty() || QCursor::pos() != m_cursorPos || !tableHasThePointer())
        return;
    // The screens may have changed during the delay. On failure this clears the text, hence the
    // second test before showing.
    updatePosition();
    if (!m_htmlText.isEmpty())
        show();
}

// Leaves topLeft untouched when it returns false. The two axes are decided independently, so the
// window may stand left of the anchor and yet below it.
bool VisitorListToolTip::placement(const QList<QRect>& screens, const QPoint& anchor, const QSize& size, QPoint* topLeft)
{
    const auto screen = std::find_if(screens.cbegin(), screens.cend(), [&anchor](const QRect& rect) { return rect.contains(anchor); });
    if (screen == screens.cend() || screen->width() < size.width() || screen->height() < size.height())
        return false;
    const int left = screen->x();
    const int top = screen->y();
    // One past the last column, unlike QRect::right(), which is one less than left plus width.
    const int right = left + screen->width();
    const int bottom = top + screen->height();
    const int w = size.width();
    const int h = size.height();
    const int x = anchor.x();
    const int y = anchor.y();
    // Example for a width of 560 on a screen from 0 to 1920: an anchor at 1000 gives 439, to its
    // left; at 300 there is no room on the left, so it gives 301. On a screen 800 wide an anchor
    // at 400 fits neither side and gives 800 - 560 - 1 = 239.
    topLeft->setX(x - w - 1 > left ? x - w - 1 : (x + w + 1 < right ? x + 1 : right - w - 1));
    topLeft->setY(y - h - 1 > top ? y - h - 1 : (y + h + 1 < bottom ? y + 1 : bottom - h - 1));
    return true;
}

void VisitorListToolTip::updatePosition()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    QPoint topLeft;
    if (!placement(screens, m_anchorPos, size(), &topLeft)) {
        qCritical().noquote() << "Screen resolution is small. Cannot show tooltip.";
        hideAndClear();
        return;
    }
    setGeometry(QRect(topLeft, size()));
}

bool VisitorListToolTip::tableHasThePointer() const
{
    const QWidget* viewport = m_tableView->viewport();
    // The pointer test is purely geometric, so it also holds where the tool tip itself covers the
    // rows.
    return viewport->isVisible() && m_tableView->isActiveWindow() && QApplication::activePopupWidget() == nullptr
        && viewport->rect().contains(viewport->mapFromGlobal(QCursor::pos()));
}

void VisitorListToolTip::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    // Installed only while visible, because an application filter sees the events of every object
    // in the application's main thread.
    qApp->installEventFilter(m_applicationWatch);
}

void VisitorListToolTip::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(m_applicationWatch);
    QTextBrowser::hideEvent(event);
}

void VisitorListToolTip::leaveEvent(QEvent* event)
{
    QTextBrowser::leaveEvent(event);
    // Back over the rows, the table's moves take over.
    if (isVisible() && !tableHasThePointer())
        hideAndClear();
}

void VisitorListToolTip::onApplicationEvent(QObject* watched, const QEvent* event)
{
    // The table's own events are watched by eventFilter; the window's own
    // (a click on a link in it) leave it as it is.
    if (!isVisible() || watched == m_tableView || watched == m_tableView->viewport() || watched == this
        || (watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched))))
        return;
    switch (event->type()) {
    // A key taken as a shortcut may never arrive as a key press, so the override that precedes it
    // counts too.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        hideAndClear();
        break;
    case QEvent::WindowDeactivate:
        // Other windows losing activation do not matter, only the one that holds the table.
        if (watched == m_tableView->window())
            hideAndClear();
        break;
    default:
        break;
    }
}

// Returns false for the table's events on every path, so the table still handles them itself.
bool VisitorListToolTip::eventFilter(QObject* watched, QEvent* event)
{
    const bool onTable = watched == m_tableView || watched == m_tableView->viewport();
    if (!onTable)
        return QTextBrowser::eventFilter(watched, event);
    // Another page, the window hidden or signed out: the rows are gone from under the pointer.
    if (watched == m_tableView && event->type() == QEvent::Hide) {
        hideAndClear();
        return false;
    }
    if (watched == m_tableView && event->type() == QEvent::KeyPress) {
        if (isVisible())
            hideAndClear();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    if (!VisitorTableConfig::getFrom(m_viewContext->profile).m_showGeneralInfoTooltip)
        return false;
    const QPoint globalPos = QCursor::pos();
    const QModelIndex index = m_tableView->indexAt(m_tableView->viewport()->mapFromGlobal(globalPos));
    // Only a move over a row in the active window prepares the tool tip. The other events let
    // through above, and moves off the rows, hide it if it is visible.
    if (event->type() == QEvent::MouseMove && index.isValid() && m_tableView->isActiveWindow())
        updateView(globalPos);
    else if (isVisible())
        hideAndClear();
    return false;
}

// Runs while the pointer is over the tool tip itself. The row is looked up by position, so the one
// beneath the window is found, and where there is none updateView hides the window.
void VisitorListToolTip::mouseMoveEvent(QMouseEvent* event)
{
    updateView(QCursor::pos());
    QTextBrowser::mouseMoveEvent(event);
}

void VisitorListToolTip::updatePalette()
{
    setPalette(m_tableView->palette());
    // The general information is built with the palette's colours, so a new palette needs new text
    // and not just a repaint.
    updateView(QCursor::pos());
}

} // namespace visitor_list_view_impl
