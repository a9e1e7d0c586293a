#pragma once

namespace qtaux_gui_impl {

// Sizes in this toolkit round half away from zero, so that -1.5 dip and 1.5 dip
// give lengths of the same magnitude (qRound rounds negative halves up).
inline int roundHalfAwayFromZero(double value)
{
    return static_cast<int>(value >= 0 ? value + 0.5 : value - 0.5);
}

} // namespace qtaux_gui_impl
