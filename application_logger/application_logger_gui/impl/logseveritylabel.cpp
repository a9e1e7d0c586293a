/*
 * Shows the current log severity as a clickable text and lets the user pick another from a menu. A
 * click builds a fresh menu with the current severity checked; the chosen action carries its
 * severity as an integer, which is turned back and handed to the setter. The setter updates the
 * text and announces the change.
 */
#include "application_logger_gui/impl/logseveritylabel.h"

#include "application_logger_gui/impl/msg.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_middle/mmenu/mmenu.h"

#include <QActionGroup>

namespace application_logger_gui_impl {

namespace {

constexpr int FontSteps = 3;

} // namespace

// The initial text must match the initial value of m_logSeverity: setting Debug on a new label
// returns early and would not correct it.
LogSeverityLabel::LogSeverityLabel(QWidget* parent)
    : MLabel(Msg::log_severity_helper(LogSeverity::Debug), parent)
{
    setClickable(true);
    FontUtil::stepFontSize(FontSteps, this);
    connect(this, &MLabel::clicked, this, &LogSeverityLabel::onClicked);
}

void LogSeverityLabel::setLogSeverity(LogSeverity severity)
{
    if (severity == m_logSeverity)
        return;
    m_logSeverity = severity;
    setText(Msg::log_severity_helper(severity));
    Q_EMIT changed();
}

void LogSeverityLabel::onClicked()
{
    auto* menu = new MMenu(this);
    menu->setObjectName(QStringLiteral("logSeverityMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const LogSeverity& severity : LogSeverity::all()) {
        auto* action = new MAction(Msg::log_severity_helper(severity), menu);
        action->setCheckable(true);
        action->setData(int(severity.value()));
        action->setChecked(severity == m_logSeverity);
        group->addAction(action);
        menu->addAction(action);
    }
    // Picking the severity that is already checked triggers too; the setter then finds no
    // difference and emits nothing.
    connect(group, &QActionGroup::triggered, this, &LogSeverityLabel::onActionTriggered);
    menu->popup();
}

void LogSeverityLabel::onActionTriggered(QAction* action)
{
    setLogSeverity(LogSeverity::fromInt(action->data().toInt()));
}

} // namespace application_logger_gui_impl
