/*
 * Cuts surplus entries off the front; a negative n counts as 0 and empties the list.
 */
#include "qtaux_network/networkaccesserrorlist.h"

void NetworkAccessErrorList::trimToMaxSize(int n)
{
    const qsizetype excess = size() - qMax(0, n);
    if (excess > 0)
        remove(0, excess);
}
