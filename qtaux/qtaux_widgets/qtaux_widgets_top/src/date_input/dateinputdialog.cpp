/*
 * Wraps the date input in a window with Apply and Cancel. The date lives in the inner widget:
 * setDate and setYearRange pass straight through, and Apply reads it back for the accepted signal.
 * The dialog then deletes itself, so a caller gets the result from the signal and must not keep a
 * plain pointer beyond it.
 */
#include "qtaux_widgets_top/src/date_input/dateinputdialog.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_top/src/date_input/dateinputwidget.h"
#include "qtaux_widgets_top/src/impl/msg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

DateInputDialog::DateInputDialog(QWidget* parent)
    : QWidget(parent)
    , m_dateInputWidget(new DateInputWidget(this))
    , m_applyButton(new MButton(TrCommon::apply(), this))
    , m_cancelButton(new MButton(TrCommon::cancel(), this))
{
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // The fixed size keeps the date input from growing, so the stretches above and below it take
    // the spare height.
    m_dateInputWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(qtaux_widgets_top_impl::Msg::datePicker());

    connect(m_applyButton, &QAbstractButton::clicked, this, [this] {
        // The date goes out before the deletion is requested. deleteLater waits for the event
        // loop, because this code still runs inside a click of a child button.
        emit accepted(m_dateInputWidget->date());
        deleteLater();
    });
    // Cancel emits nothing, so the receiver simply keeps its old date.
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    // Wide enough for the title in the panel's title bar beside its buttons.
    layout->addStrut(dpi.dipToLogicalX(240));
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(dpi.dipToLogicalY(8));
    layout->addStretch();
    auto* dateRow = new QHBoxLayout;
    dateRow->setContentsMargins(0, 0, 0, 0);
    dateRow->setSpacing(0);
    dateRow->addWidget(m_dateInputWidget);
    layout->addLayout(dateRow);
    layout->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(dpi.dipToLogicalX(12));
    // Equal stretches on both sides keep the button pair centred.
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_applyButton);
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);
}

void DateInputDialog::setDate(const QDate& date)
{
    m_dateInputWidget->setDate(date);
}

void DateInputDialog::setYearRange(int first, int last)
{
    m_dateInputWidget->setYearRange(first, last);
}
