#pragma once

class QPaintDevice;

namespace user_agent_http_header_parser {

/// Screen metrics that choose an icon's scale variant: logical dots per inch and
/// device pixel ratio. 72 dots per inch and ratio 1.0 is scale 100 %.
class DpiInfo
{
public:
    DpiInfo() = default;
    DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio);

    int logicalDpiX() const { return m_logicalDpiX; }
    int logicalDpiY() const { return m_logicalDpiY; }
    double devicePixelRatio() const { return m_devicePixelRatio; }

    // The scale in percent that an image drawn for these metrics wants.
    int wantedScalePercent() const;

    bool operator==(DpiInfo const&) const = default;

private:
    int m_logicalDpiX = 72;
    int m_logicalDpiY = 72;
    double m_devicePixelRatio = 1.0;
};

} // namespace user_agent_http_header_parser
