#pragma once

#include "qtaux_widgets_middle/mspin_box/mspinbox.h"

#include <QMap>
#include <QString>

namespace date_time_duration_impl {

/// The month column of the date input: 1 to 12 shown by the system locale's
/// short month names, in a larger font.
class MonthSpinBox : public MSpinBox
{
    Q_OBJECT

public:
    explicit MonthSpinBox(QWidget* parent);

    /// Empty outside 1 to 12.
    QString textFromValue(int value) const override;

private:
    QMap<int, QString> m_monthNames;
};

} // namespace date_time_duration_impl
