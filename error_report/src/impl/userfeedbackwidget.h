#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;

namespace error_report_impl {

/// The operator's free comments.
class UserFeedbackWidget : public QWidget
{
public:
    explicit UserFeedbackWidget(QWidget* parent);

    QString userFeedbackText() const;

private:
    QLabel* m_captionLabel; // Child.
    QTextEdit* m_commentsField; // Child.
};

} // namespace error_report_impl
