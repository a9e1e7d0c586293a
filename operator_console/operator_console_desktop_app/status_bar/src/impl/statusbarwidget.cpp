#include "status_bar/src/impl/statusbarwidget.h"

#include "application_config_core/profile.h"
#include "config/diagnosticsconfig.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "status_bar/src/impl/msg.h"
#include "status_bar/src/impl/statusbaritems.h"
#include "view_context/viewcontext.h"

#include <QHBoxLayout>
#include <QHash>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace status_bar_impl {

StatusBarWidget::StatusBarWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_notice(new BillingMessageLabel(viewContext->model, this))
{
    setObjectName(QStringLiteral("statusBarWidget"));
    const DpiInfo dpiInfo(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpiInfo.dipToLogicalX(16));
    // The bar gives the row its width; the items' least widths, which the
    // row sets itself, never widen it.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_notice, 0, Qt::AlignVCenter);
    layout->addStretch(1);

    auto* profileLabel = new MLabel(Msg::profile_colon() + QLatin1Char(' ') + viewContext->profile->profileName(), this);
    profileLabel->setObjectName(QStringLiteral("profileLabel"));
    SignedInCountLabel* counts[] = {
        new MyChatsLabel(viewContext, this),
        new MonitoredChatsLabel(viewContext, this),
        new VisitorsLabel(viewContext, this),
        new OnlineOperatorsLabel(viewContext, this),
    };
    const char* countNames[] = { "myChatsLabel", "monitoredChatsLabel", "visitorsLabel", "onlineOperatorsLabel" };
    layout->addWidget(profileLabel, 0, Qt::AlignVCenter);
    for (int i = 0; i < 4; ++i) {
        counts[i]->setObjectName(QLatin1String(countNames[i]));
        counts[i]->refresh();
        layout->addWidget(counts[i], 0, Qt::AlignVCenter);
    }
    auto* status = new MyPresenceStatusLabel(viewContext, this);
    layout->addWidget(status, 0, Qt::AlignVCenter);
    layout->addWidget(new SslSecuredLabel(viewContext->network, this), 0, Qt::AlignVCenter);
    if (DiagnosticsConfig::isFullDiagnosticsEnabled()) {
        auto* diagnostics = new NetworkDiagnosticsLabel(viewContext->network, this);
        layout->addWidget(diagnostics, 0, Qt::AlignVCenter);
        m_givingWay.append({ diagnostics });
    }
    m_givingWay.append({ profileLabel });
    m_givingWay.append({ counts[0], counts[1], counts[2], counts[3], status });
    m_givingWay.append({ m_notice });

    for (MLabel* label : findChildren<MLabel*>(Qt::FindDirectChildrenOnly)) {
        label->setTextContrastLevel(1);
        // Cut with "…" where the row leaves an item less than it needs.
        label->setTextElidingEnabled(true);
    }
}

bool StatusBarWidget::event(QEvent* event)
{
    // An item shown, hidden or grown: the widths are shared again before the
    // layout places the items.
    if (event->type() == QEvent::LayoutRequest)
        shareWidth();
    return QWidget::event(event);
}

void StatusBarWidget::resizeEvent(QResizeEvent* event)
{
    shareWidth();
    QWidget::resizeEvent(event);
}

void StatusBarWidget::shareWidth()
{
    auto* row = static_cast<QBoxLayout*>(layout());
    // Each item's whole width and its least, asked once: the notice lays out
    // its rich text to answer either.
    QList<QWidget*> shown;
    QHash<QWidget*, int> widths;
    QHash<QWidget*, int> least;
    int needed = 0;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(this))
            continue;
        shown.append(child);
        const int whole = child->sizeHint().width();
        widths.insert(child, whole);
        least.insert(child, child->minimumSizeHint().width());
        needed += whole;
    }
    if (shown.isEmpty())
        return;
    needed += row->spacing() * int(shown.size() - 1);
    // What each item shows: all of it where the row has room, else less,
    // taken from the items in their turn down to the least each can show.
    int deficit = std::max(0, needed - width());
    for (const QList<QWidget*>& group : std::as_const(m_givingWay)) {
        QList<QWidget*> cuttable;
        for (QWidget* item : group) {
            if (widths.contains(item) && widths.value(item) > least.value(item))
                cuttable.append(item);
        }
        // The widest of the group first, so that its items end alike, each
        // down to the least it can show.
        while (deficit > 0 && !cuttable.isEmpty()) {
            QWidget* widest = *std::max_element(cuttable.begin(), cuttable.end(),
                [&widths](QWidget* a, QWidget* b) { return widths.value(a) < widths.value(b); });
            --widths[widest];
            --deficit;
            if (widths.value(widest) <= least.value(widest))
                cuttable.removeOne(widest);
        }
    }
    for (QWidget* child : std::as_const(shown))
        child->setMinimumWidth(widths.value(child));
}

void StatusBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const DpiInfo dpiInfo(this);
    painter.setPen(MPalette::instance(this)->gridLine);
    const int offset = dpiInfo.dipToLogicalX(8);
    const int top = dpiInfo.dipToLogicalY(3);
    const int bottom = height() - dpiInfo.dipToLogicalY(3);
    bool first = true;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(this))
            continue;
        if (first) {
            first = false;
            continue;
        }
        const int x = child->x() - offset;
        painter.drawLine(x, top, x, bottom);
    }
}

} // namespace status_bar_impl
