#pragma once

#include <QLineEdit>

namespace canned_responses_view_impl {

/// The search field above the tree, with a magnifier in its left margin.
class CannedResponsesSearch : public QLineEdit
{
public:
    explicit CannedResponsesSearch(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace canned_responses_view_impl
