#include "qtaux_widgets_top/src/date_input/monthspinbox.h"

#include "qtaux_gui/fontutil.h"

#include <QLocale>

namespace date_time_duration_impl {

MonthSpinBox::MonthSpinBox(QWidget* parent)
    : MSpinBox(parent)
{
    FontUtil::stepFontSize(3, this);
    const QLocale locale = QLocale::system();
    for (int month = 1; month <= 12; ++month)
        m_monthNames.insert(month, locale.standaloneMonthName(month, QLocale::ShortFormat));
    setOrientation(Qt::Vertical);
    setReadOnly(false);
    setRange(1, 12);
    setUseSpinLoop(true);
}

QString MonthSpinBox::textFromValue(int value) const
{
    return m_monthNames.value(value);
}

} // namespace date_time_duration_impl
