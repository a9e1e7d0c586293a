#pragma once

#include "view_commons/sectionheaderswitch.h"

namespace side_bar_impl {

/// The title of the side bar's automatic translation and canned responses sections.
class HeaderSwitch : public SectionHeaderSwitch
{
    Q_OBJECT

public:
    HeaderSwitch(const QString& text, QWidget* parent);
};

} // namespace side_bar_impl
