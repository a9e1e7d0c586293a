/*
 * Builds the one table on first use and keeps ownership.
 */
#include "emoticonlist.h"

#include "impl/emoticonlistimpl.h"

EmoticonList* EmoticonList::instance()
{
    static emoticons_impl::EmoticonListImpl list;
    return &list;
}
