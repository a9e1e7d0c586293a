#pragma once

#include "user_agent_http_header_parser/impl/dpiinfo.h"

#include <QImage>
#include <QMap>
#include <QString>

namespace user_agent_http_header_parser {

/// An image of the resource bundle with its "-@1.25x" ... "-@2.5x" variants,
/// handed out in the variant that fits a screen best.
class ImageResource
{
public:
    bool load(QString const& fileName);
    QImage image(DpiInfo const& dpiInfo) const;
    bool isEmpty() const { return m_images.isEmpty(); }

private:
    QMap<int, QImage> m_images; // By scale in percent.
};

} // namespace user_agent_http_header_parser
