/*
 * Sets the object name that identifies the side bar's section headers.
 */
#include "side_bar/src/impl/headerswitch.h"

namespace side_bar_impl {

HeaderSwitch::HeaderSwitch(const QString& text, QWidget* parent)
    : SectionHeaderSwitch(text, parent)
{
    setObjectName(QStringLiteral("HeaderSwitch"));
}

} // namespace side_bar_impl
