/*
 * Builds the concrete window behind the base type, so that callers need not know the
 * implementation class.
 */
#include "network_gui/networkdiagnosticswidget.h"

#include "network_gui/src/impl/networkdiagnosticswidgetimpl.h"

NetworkDiagnosticsWidget* NetworkDiagnosticsWidget::createImpl(Profile* profile, Network* network, QWidget* parent)
{
    return new network_gui_impl::NetworkDiagnosticsWidgetImpl(profile, network, parent);
}
