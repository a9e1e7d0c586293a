#pragma once

#include <QMargins>

class DpiInfo;

namespace canned_responses_view_impl {

/// The tree's fixed sizes, in logical pixels of one paint device.
class CannedResponsesIndentations
{
public:
    static constexpr int IndentationInDip = 14;
    static constexpr int GapInDip = 8;
    static constexpr int RowHeightInDip = 26;
    static constexpr int ContentRowHeightInDip = 74;

    explicit CannedResponsesIndentations(const DpiInfo& dpiInfo);

    int indentation;
    int gap;
    /// 15 dip left and right, 10 dip top and bottom.
    QMargins rowMargins;
    int verticalSpacing;
};

} // namespace canned_responses_view_impl
