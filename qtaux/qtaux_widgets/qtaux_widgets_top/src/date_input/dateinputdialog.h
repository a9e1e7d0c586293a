#pragma once

#include <QDate>
#include <QWidget>

class DateInputWidget;
class MButton;

/// A small window titled "Date Picker" with the date input and Apply and
/// Cancel; either button ends it.
class DateInputDialog : public QWidget
{
    Q_OBJECT

public:
    explicit DateInputDialog(QWidget* parent);

    void setDate(const QDate& date);
    void setYearRange(int first, int last);

    DateInputWidget* dateInputWidget() const { return m_dateInputWidget; }
    MButton* applyButton() const { return m_applyButton; }
    MButton* cancelButton() const { return m_cancelButton; }

Q_SIGNALS:
    void accepted(QDate date);

private:
    DateInputWidget* m_dateInputWidget; // Owned through the parent chain, as the buttons.
    MButton* m_applyButton;
    MButton* m_cancelButton;
};
