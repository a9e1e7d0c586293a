#pragma once

#include "qtaux_gui/dpiinfo.h"

#include <QImage>
#include <QString>

namespace referrer_http_header_parser_impl {

/// The component's resource bundle and the screen data its icons are prepared for.
class Resources
{
public:
    /// Built on first use (registering the bundle); never destroyed.
    static const Resources& global();

    const DpiInfo& dpiInfo() const { return m_dpiInfo; }
    /// The icon and its scale variants prepared for dpiInfo(); null when none loads.
    QImage loadIcon(const QString& path) const;

private:
    Resources();

    DpiInfo m_dpiInfo;
};

} // namespace referrer_http_header_parser_impl
