/*
 * Three independent group boxes, each turning one part of the connection's diagnostics into text.
 * A constructor builds its text widget, connects changed() to updateControls() and then calls it
 * once, so a view is filled before the first signal arrives. Data flows one way, from the
 * diagnostics to the text, through a pointer that is not owned and must stay valid for as long as
 * updates can arrive. The texts are HTML, so ids and addresses are escaped before they are joined
 * with the views' own markup.
 */
#include "network_gui/src/impl/diagnosticsviews.h"

#include "network_core/networkdiagnostics.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/outsiderichtext.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace network_gui_impl {

namespace {

// Called from member initialisers, which works because the QGroupBox base is already constructed
// by then.
QLabel* addLabel(QGroupBox* box)
{
    auto* label = new QLabel(box);
    // Fixed rather than left to Qt's automatic detection, which guesses the format from the
    // content.
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    (new QVBoxLayout(box))->addWidget(label);
    return label;
}

} // namespace

ChatWebIdsView::ChatWebIdsView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : QGroupBox(QStringLiteral(" ChatWebIds "), parent)
    , m_diagnostics(diagnostics)
    , m_label(addLabel(this))
{
    // In the window this box spans two rows; the lists stay at the top instead of being centred in
    // the spare height.
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(diagnostics, &NetworkDiagnostics::changed, this, &ChatWebIdsView::updateControls);
    updateControls();
}

void ChatWebIdsView::updateControls()
{
    // Looked up on each refresh, so a changed palette takes effect at the next one.
    const MPalette* palette = MPalette::instance(this);
    m_label->setText(html(m_diagnostics->selectedChatWebId(), m_diagnostics->goodChatWebIds(), m_diagnostics->badChatWebIds(),
        palette->isDark(), palette->qpalette().color(QPalette::Window)));
}

QString ChatWebIdsView::html(
    const QString& selectedChatWebId, const QStringList& goodChatWebIds, const QStringList& badChatWebIds, bool dark, const QColor& window)
{
    // Each as dark or light as it must be to read on the window.
    const auto readable = [&window](const QColor& color) { return ColorUtil::withContrast(color, window, 4.5); };
    const QColor goodColor = readable(dark ? QColor(0x5C, 0xC8, 0x5C) : QColor(QStringLiteral("green")));
    // The emphasis turns round with the palette: the selected id is lighter than the other good
    // ones on dark, darker on light.
    const QColor selectedColor = readable(dark ? QColor(0x9C, 0xF0, 0x9C) : QColor(0x00, 0x60, 0x00));
    const QColor badColor = readable(dark ? QColor(0xFF, 0x6E, 0x6E) : QColor(QStringLiteral("red")));
    QStringList good;
    // The selected id is marked only where it occurs in this list; one that is absent from it is
    // not shown on its own.
    for (const QString& id : goodChatWebIds) {
        // The comparison below uses the raw id, because escaping changes the text: "a&b" becomes
        // "a&amp;b" and would no longer match.
        const QString escaped = id.toHtmlEscaped();
        good.append(
            id == selectedChatWebId ? QStringLiteral("<b><font color=\"%1\">%2</font></b>").arg(selectedColor.name(), escaped) : escaped);
    }
    QStringList bad;
    for (const QString& id : badChatWebIds)
        bad.append(id.toHtmlEscaped());
    // One arg() call with four values replaces all the markers in a single pass. With chained
    // calls, an id containing "%3" would itself be taken for a marker.
    return QStringLiteral("<div style=\"color:%1\">%2</div><div style=\"color:%3\">%4</div>")
        .arg(goodColor.name(), good.join(QStringLiteral("<br/>")), badColor.name(), bad.join(QStringLiteral("<br/>")));
}

InProgressNetworkRepliesView::InProgressNetworkRepliesView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : QGroupBox(QStringLiteral(" In Progress Network Replies "), parent)
    , m_diagnostics(diagnostics)
    , m_browser(new QTextBrowser(this))
{
    // The addresses are outside text: nothing they name is loaded.
    OutsideRichText::refuseResources(m_browser);
    m_browser->setReadOnly(true);
    m_browser->setOpenLinks(false);
    // Keeps one line per address, so the height depends on the number of requests and not on the
    // width of the box.
    m_browser->setLineWrapMode(QTextEdit::NoWrap);
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_browser->setFrameShape(QFrame::NoFrame);
    // Lets the group box's background show through instead of the browser's own base colour.
    m_browser->viewport()->setAutoFillBackground(false);
    (new QVBoxLayout(this))->addWidget(m_browser);
    connect(diagnostics, &NetworkDiagnostics::changed, this, &InProgressNetworkRepliesView::updateControls);
    updateControls();
}

void InProgressNetworkRepliesView::updateControls()
{
    QStringList lines;
    const QStringList urls = m_diagnostics->inProgressNetworkReplies();
    for (const QString& url : urls)
        lines.append(url.toHtmlEscaped());
    // Refreshed every second: the list is laid out again only when it changes.
    const QString html = lines.join(QStringLiteral("<br/>"));
    // An empty list gives the same text as the initial m_html. Without m_filled the first call
    // would return here and the height would never be fitted to the empty document.
    if (m_filled && html == m_html)
        return;
    m_filled = true;
    m_html = html;
    // Must come before the height is taken, which is measured on the new document.
    m_browser->setHtml(html);
    // The box follows the list instead of scrolling.
    m_browser->setMaximumSize(QWIDGETSIZE_MAX, int(std::lround(m_browser->document()->size().height())));
}

TimeoutsView::TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : QGroupBox(QStringLiteral(" Time Until "), parent)
    , m_diagnostics(diagnostics)
    , m_label(addLabel(this))
{
    connect(diagnostics, &NetworkDiagnostics::changed, this, &TimeoutsView::updateControls);
    updateControls();
}

void TimeoutsView::updateControls()
{
    // Only numbers are inserted, so nothing is escaped. A -1 is printed as it is, whereas
    // StateWidget hides it.
    m_label->setText(QStringLiteral("Dispatch Poll: ") + QString::number(m_diagnostics->timeUntilDispatchPollInSeconds())
        + QStringLiteral("<br/>Bad ChatWebs Check: ") + QString::number(m_diagnostics->timeUntilBadChatWebsCheckInSeconds())
        + QStringLiteral("<br/>Select ChatWeb: ") + QString::number(m_diagnostics->timeUntilSelectChatWebInSeconds()));
}

} // namespace network_gui_impl
