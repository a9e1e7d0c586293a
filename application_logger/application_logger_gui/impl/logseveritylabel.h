#pragma once

#include "application_logger_core/logseverity.h"
#include "qtaux_widgets_base/mlabel.h"

class QAction;

namespace application_logger_gui_impl {

/// The name of the chosen log severity, larger than the text around it; a
/// click offers the five severities in a menu.
class LogSeverityLabel : public MLabel
{
    Q_OBJECT

public:
    explicit LogSeverityLabel(QWidget* parent);

    LogSeverity logSeverity() const { return m_logSeverity; }
    /// Announces only a change.
    void setLogSeverity(LogSeverity severity);

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void onClicked();
    void onActionTriggered(QAction* action);

private:
    LogSeverity m_logSeverity = LogSeverity::Debug;
};

} // namespace application_logger_gui_impl
