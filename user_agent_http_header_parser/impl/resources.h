#pragma once

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/imageresource.h"

#include <QImage>
#include <QString>

namespace user_agent_http_header_parser {

/// The component's icon bundle: the browser, robot and operating-system icons and
/// the icon shown for a side that was not recognised.
class Resources
{
public:
    static Resources const& global();

    QString const& unknownIconPath() const;
    QImage unknownIcon() const;
    QImage loadIcon(QString const& path) const;
    DpiInfo const& dpiInfo() const { return m_dpiInfo; }

private:
    Resources();

    DpiInfo m_dpiInfo;
    ImageResource m_unknownIconResource;
    QImage m_unknownIcon; // Drawn once: every parse hands out a copy.
};

} // namespace user_agent_http_header_parser
