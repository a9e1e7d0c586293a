#include "visitor_list_view/src/impl/weblink.h"

#include "qtaux_widgets_base/linkopener.h"

#include <QDebug>
#include <QUrl>

namespace visitor_list_view_impl {

bool openWebLink(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning().noquote() << "Not a web address, not opened:" << url.toDisplayString();
        return false;
    }
    return LinkOpener::open(url);
}

} // namespace visitor_list_view_impl
