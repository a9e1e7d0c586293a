/*
 * Keeps one date in step with three spin boxes. A change in a box reaches its slot, which rebuilds
 * m_date from the new part and the two stored ones and then emits changed. Month and year changes
 * first fit the day to the new month's length, and setDate goes through the boxes as well, so it
 * takes the same path.
 */
#include "qtaux_widgets_top/src/date_input/dateinputwidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_top/src/date_input/monthspinbox.h"

#include <QHBoxLayout>
#include <QTimer>

#include <algorithm>

using date_time_duration_impl::MonthSpinBox;

DateInputWidget::DateInputWidget(QWidget* parent)
    : QWidget(parent)
    , m_date(QDate::currentDate())
    , m_dayBox(new MSpinBox(this))
    , m_monthBox(new MonthSpinBox(this))
    , m_yearBox(new MSpinBox(this))
{
    m_dayBox->setObjectName(QStringLiteral("dayBox"));
    m_monthBox->setObjectName(QStringLiteral("monthBox"));
    m_yearBox->setObjectName(QStringLiteral("yearBox"));

    m_dayBox->setOrientation(Qt::Vertical);
    m_dayBox->setReadOnly(false);
    m_dayBox->setEditable(true);
    // The upper limit fits the current month from the start; later month and year changes renew it
    // through fitDayToMonth.
    m_dayBox->setRange(1, m_date.daysInMonth());
    m_dayBox->setValue(m_date.day());
    m_dayBox->setUseSpinLoop(true);

    m_monthBox->setEditable(true);
    m_monthBox->setValue(m_date.month());

    m_yearBox->setOrientation(Qt::Vertical);
    m_yearBox->setReadOnly(false);
    m_yearBox->setEditable(true);
    m_yearBox->setRange(1970, 2100);
    m_yearBox->setValue(m_date.year());
    m_yearBox->setUseSpinLoop(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).dipToLogicalX(6));
    layout->addWidget(m_dayBox, 0, Qt::AlignVCenter);
    layout->addWidget(m_monthBox, 0, Qt::AlignVCenter);
    layout->addWidget(m_yearBox, 0, Qt::AlignVCenter);

    // Only now: the initial values raise nothing.
    connect(m_dayBox, &MSpinBox::valueChanged, this, &DateInputWidget::onDayChanged);
    connect(m_monthBox, &MSpinBox::valueChanged, this, &DateInputWidget::onMonthChanged);
    connect(m_yearBox, &MSpinBox::valueChanged, this, &DateInputWidget::onYearChanged);

    // The focus is set one event loop turn later. The day box is also the context object, so the
    // call is dropped if the box is destroyed first.
    QTimer::singleShot(0, m_dayBox, [dayBox = m_dayBox] { dayBox->setFocus(Qt::OtherFocusReason); });
}

void DateInputWidget::setDate(const QDate& date)
{
    // The day must come last, since year and month decide its upper limit: going from February to
    // 31 March, 31 fits once the month is set. Receivers of changed can see dates in between.
    m_yearBox->setValue(date.year());
    m_monthBox->setValue(date.month());
    m_dayBox->setValue(date.day());
}

void DateInputWidget::setYearRange(int first, int last)
{
    m_yearBox->setRange(first, last);
}

void DateInputWidget::onDayChanged(int day)
{
    m_date = QDate(m_date.year(), m_date.month(), day);
    emit changed();
}

void DateInputWidget::onMonthChanged(int month)
{
    // Relies on the day box reporting its new value at once, so that onDayChanged has updated
    // m_date before its day is read below. From 31 January 2023 to month 2, the day becomes 28,
    // m_date passes through 28 January and ends at 28 February.
    fitDayToMonth(m_date.year(), month);
    m_date = QDate(m_date.year(), month, m_date.day());
    emit changed();
}

void DateInputWidget::onYearChanged(int year)
{
    // The year matters for 29 February: moving from 2024 to 2023 turns it into the 28th.
    fitDayToMonth(year, m_date.month());
    m_date = QDate(year, m_date.month(), m_date.day());
    emit changed();
}

void DateInputWidget::fitDayToMonth(int year, int month)
{
    const int days = QDate(year, month, 1).daysInMonth();
    // Worked out before the limits change, so the result does not depend on how the box reacts to
    // a new maximum.
    const int day = std::max(1, std::min(days, m_dayBox->value()));
    m_dayBox->setMinimum(1);
    m_dayBox->setMaximum(days);
    m_dayBox->setValue(day);
}
