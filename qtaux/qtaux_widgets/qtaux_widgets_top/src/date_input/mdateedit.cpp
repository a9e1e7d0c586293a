/*
 * Shows a date as text beside a button that opens a date dialog. The setters store their value,
 * and those that affect the display call refresh, which rebuilds label and button from the
 * members. The way back runs from the dialog's accepted signal to onDateInputDialogAccepted, the
 * one place that emits dateChanged; setDate changes the date without a signal.
 */
#include "qtaux_widgets_top/src/date_input/mdateedit.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_top/src/date_input/dateinputdialog.h"

#include <QHBoxLayout>
#include <QLocale>

MDateEdit::MDateEdit(QWidget* parent)
    : QWidget(parent)
    , m_label(new MLabel(this))
    , m_openButton(new MButton(Glyphs::createIcon(QStringLiteral("calendar")), this))
{
    m_label->setObjectName(QStringLiteral("dateLabel"));
    m_openButton->setObjectName(QStringLiteral("openButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).dipToLogicalX(6));
    layout->addWidget(m_label, 0, Qt::AlignVCenter);
    layout->addWidget(m_openButton, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    connect(m_openButton, &QAbstractButton::clicked, this, &MDateEdit::popupDateInputDialog);
    refresh();
}

QWidget* MDateEdit::openButton() const
{
    return m_openButton;
}

void MDateEdit::setDate(const QDate& date)
{
    m_date = date;
    refresh();
}

void MDateEdit::setYearRange(int first, int last)
{
    // The years are just stored and apply to the next dialog created; one already open keeps its
    // range.
    m_firstYear = first;
    m_lastYear = last;
}

void MDateEdit::setDisplayFormat(const QString& format)
{
    m_displayFormat = format;
    refresh();
}

void MDateEdit::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    refresh();
}

void MDateEdit::refresh()
{
    // An invalid date is a normal state, as before the first setDate, and shows the "undefined"
    // text.
    if (!m_date.isValid()) {
        m_label->setText(TrCommon::undefined());
    } else {
        const QLocale locale = QLocale::system();
        // An empty format means the long form of the system locale; any other is used as given.
        m_label->setText(
            m_displayFormat.isEmpty() ? locale.toString(m_date, QLocale::LongFormat) : locale.toString(m_date, m_displayFormat));
    }
    m_openButton->setVisible(!m_readOnly);
}

void MDateEdit::popupDateInputDialog()
{
    // The address of this edit is part of the key, so two edits alive at the same time have
    // different keys.
    ToolWidget::popup([this] { return createDateInputDialog(); }, window(),
        ToolWidgetKey(QStringLiteral("DateInputDialog"), static_cast<long long>(reinterpret_cast<quintptr>(this))));
}

DateInputDialog* MDateEdit::createDateInputDialog()
{
    auto* dialog = new DateInputDialog(nullptr);
    // The range is set before the date, so the year box has its final limits when the date
    // arrives.
    dialog->setYearRange(m_firstYear, m_lastYear);
    // Nothing sensible to start from: a fixed date in the past.
    const bool usable = m_date.isValid() && m_date <= QDate::currentDate();
    // A date after today counts as unusable too: with tomorrow stored, the dialog opens at 1
    // January 1990.
    dialog->setDate(usable ? m_date : QDate(1990, 1, 1));
    // With this edit as the receiver, Qt cuts the connection if the edit is destroyed while the
    // dialog is open.
    connect(dialog, &DateInputDialog::accepted, this, &MDateEdit::onDateInputDialogAccepted);
    return dialog;
}

void MDateEdit::onDateInputDialogAccepted(const QDate& date)
{
    // The edit may have become read-only while the dialog was open, so this is tested again here.
    // Applying the unchanged date emits nothing.
    if (m_readOnly || date == m_date)
        return;
    m_date = date;
    // The label is renewed before the signal, so receivers find the edit up to date.
    refresh();
    emit dateChanged(date);
}
