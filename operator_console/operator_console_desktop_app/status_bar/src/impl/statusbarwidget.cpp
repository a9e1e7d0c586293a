#include "status_bar/src/impl/statusbarwidget.h"

#include "application_config_core/profile.h"
#include "config/diagnosticsconfig.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "status_bar/src/impl/msg.h"
#include "status_bar/src/impl/statusbaritems.h"
#include "view_context/viewcontext.h"

#include <QHBoxLayout>
#include <QPainter>

namespace status_bar_impl {

StatusBarWidget::StatusBarWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("statusBarWidget"));
    const DpiInfo dpiInfo(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpiInfo.dipToLogicalX(16));
    layout->addWidget(new BillingMessageLabel(viewContext->model, this), 0, Qt::AlignVCenter);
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
    layout->addWidget(new MyPresenceStatusLabel(viewContext, this), 0, Qt::AlignVCenter);
    layout->addWidget(new SslSecuredLabel(viewContext->network, this), 0, Qt::AlignVCenter);
    if (DiagnosticsConfig::isFullDiagnosticsEnabled())
        layout->addWidget(new NetworkDiagnosticsLabel(viewContext->network, this), 0, Qt::AlignVCenter);

    for (MLabel* label : findChildren<MLabel*>(Qt::FindDirectChildrenOnly))
        label->setTextContrastLevel(1);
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
