/*
 * Keeps callers of the style's factory independent of the implementing class, MStyleImpl.
 */
#include "qtaux_mstyle/mstyle.h"

#include "qtaux_mstyle/mstyleimpl.h"

MStyle::MStyle(QStyle* base)
    : QProxyStyle(base)
{ }

MStyle* MStyle::createInstance(QStyle* base)
{
    return new mstyle_impl::MStyleImpl(base);
}
