/*
 * Parses a visitor's text tolerantly into a URL for the link helper, and opens nothing for empty
 * text.
 */
#include "visitor_list_view/src/impl/weblink.h"

#include "qtaux_widgets_base/linkopener.h"

#include <QUrl>

namespace visitor_list_view_impl {

bool openWebLink(const QString& text)
{
    if (text.isEmpty())
        return false;
    return LinkOpener::openWebAddress(QUrl(text, QUrl::TolerantMode));
}

} // namespace visitor_list_view_impl
