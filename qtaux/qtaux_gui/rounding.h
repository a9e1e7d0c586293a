#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace qtaux_gui_impl {

// Sizes in this toolkit round half away from zero, so that -1.5 dip and 1.5 dip
// give lengths of the same magnitude (qRound rounds negative halves up).
// Lengths beyond the int range saturate, and a length that is not a number
// gives 0, instead of a conversion without a defined result.
inline int roundHalfAwayFromZero(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = value >= 0 ? value + 0.5 : value - 0.5;
    return static_cast<int>(std::clamp(rounded, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

} // namespace qtaux_gui_impl
