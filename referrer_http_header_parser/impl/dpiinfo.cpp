/*
 * Reads the primary screen's DPI and pixel ratio and folds them into one percentage, in which 72
 * DPI at ratio 1 is 100.
 */
#include "dpiinfo.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace referrer_http_header_parser_impl {

DpiInfo::DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio)
    : m_logicalDpiX(logicalDpiX)
    , m_logicalDpiY(logicalDpiY)
    , m_devicePixelRatio(devicePixelRatio)
{ }

DpiInfo DpiInfo::fromPrimaryScreen()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr)
        return DpiInfo();
    return DpiInfo(int(screen->logicalDotsPerInchX()), int(screen->logicalDotsPerInchY()), std::trunc(screen->devicePixelRatio()));
}

int DpiInfo::scalePercent() const
{
    // The larger axis decides: 96 by 96 at ratio 1.0 gives 133.33, rounded to 133; at 2.0 it gives
    // 267.
    return int(std::lround(std::max(m_logicalDpiX, m_logicalDpiY) * 100.0 / 72.0 * m_devicePixelRatio));
}

} // namespace referrer_http_header_parser_impl
