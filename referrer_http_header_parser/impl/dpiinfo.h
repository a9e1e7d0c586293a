#pragma once

class QPaintDevice;
class QScreen;

namespace referrer_http_header_parser_impl {

/// Converts device-independent points (1/72 inch) to the scale at which the
/// flags are prepared.
class DpiInfo
{
public:
    DpiInfo() = default;
    DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio);

    /// The primary screen's DPI and device pixel ratio, each truncated to a
    /// whole number (a ratio of 1.5 gives 1.0); 72, 72 and 1.0 without a screen.
    static DpiInfo fromPrimaryScreen();

    int logicalDpiX() const { return m_logicalDpiX; }
    int logicalDpiY() const { return m_logicalDpiY; }
    double devicePixelRatio() const { return m_devicePixelRatio; }
    /// The scale in percent that images are prepared for.
    int scalePercent() const;

    bool operator==(const DpiInfo& other) const = default;

private:
    int m_logicalDpiX = 72;
    int m_logicalDpiY = 72;
    double m_devicePixelRatio = 1.0;
};

} // namespace referrer_http_header_parser_impl
