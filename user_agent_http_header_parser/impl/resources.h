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

    // The screen belongs to the GUI thread while the tables are usually built on a
    // pool thread: the GUI thread hands its metrics over before it starts that work.
    static void captureScreenMetrics();

private:
    Resources();
    static DpiInfo currentDpiInfo();

    DpiInfo m_dpiInfo;
    ImageResource m_unknownIconResource;
    QImage m_unknownIcon; // Drawn once: every parse hands out a copy.
};

} // namespace user_agent_http_header_parser
