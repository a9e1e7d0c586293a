#pragma once

#include <QMargins>

class DpiInfo;

namespace side_bar_impl {

/// How far the side bar's rows stand from its edges and from each other.
class SideBarIndentations
{
public:
    explicit SideBarIndentations(const DpiInfo& dpiInfo);

    /// 15 dip left and right, 10 dip top and bottom.
    QMargins margins;
    /// 2 dip between rows.
    int rowSpacing;
};

} // namespace side_bar_impl
