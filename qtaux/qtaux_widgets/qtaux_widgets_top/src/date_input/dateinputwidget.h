#pragma once

#include <QDate>
#include <QWidget>

class MSpinBox;

namespace date_time_duration_impl {
class MonthSpinBox;
}

/// Day, month and year in three vertical spin boxes that always hold a valid
/// date: a day past the end of a newly chosen month moves to its last day.
class DateInputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DateInputWidget(QWidget* parent);

    const QDate& date() const { return m_date; }
    void setDate(const QDate& date);
    void setYearRange(int first, int last);

    MSpinBox* dayBox() const { return m_dayBox; }
    date_time_duration_impl::MonthSpinBox* monthBox() const { return m_monthBox; }
    MSpinBox* yearBox() const { return m_yearBox; }

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void onDayChanged(int day);
    void onMonthChanged(int month);
    void onYearChanged(int year);

private:
    void fitDayToMonth(int year, int month);

    QDate m_date;
    MSpinBox* m_dayBox; // Owned through the parent chain, as the others.
    date_time_duration_impl::MonthSpinBox* m_monthBox;
    MSpinBox* m_yearBox;
};
