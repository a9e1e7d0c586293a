#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class DateInputDialog;
class MButton;
class MLabel;

/// An editing control for a date: the date as text and a calendar button that
/// opens the date dialog (one per edit).
class MDateEdit : public QWidget
{
    Q_OBJECT

public:
    explicit MDateEdit(QWidget* parent = nullptr);

    const QDate& date() const { return m_date; }
    /// Shows the date; emits nothing, as a value loaded into the control is no edit.
    void setDate(const QDate& date);
    /// The years the dialog offers; 1970 to 2100 by default.
    void setYearRange(int first, int last);
    /// A QLocale date format; empty for the system locale's long format.
    void setDisplayFormat(const QString& format);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    MLabel* label() const { return m_label; }
    QWidget* openButton() const;

    DateInputDialog* createDateInputDialog();

Q_SIGNALS:
    void dateChanged(QDate date);

public Q_SLOTS:
    void refresh();
    void popupDateInputDialog();
    void onDateInputDialogAccepted(const QDate& date);

private:
    QDate m_date;
    int m_firstYear = 1970;
    int m_lastYear = 2100;
    QString m_displayFormat;
    bool m_readOnly = false;
    MLabel* m_label; // Owned through the parent chain.
    MButton* m_openButton; // Owned through the parent chain.
};
