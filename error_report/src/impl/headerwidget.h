#pragma once

#include <QLabel>

namespace error_report_impl {

/// The error report dialog's heading with its promise of confidentiality.
class HeaderWidget : public QLabel
{
public:
    explicit HeaderWidget(QWidget* parent);
};

} // namespace error_report_impl
