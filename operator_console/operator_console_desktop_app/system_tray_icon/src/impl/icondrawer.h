#pragma once

#include "system_tray_icon/src/impl/resources.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

class ViewContext;

namespace system_tray_icon_impl {

/// Draws the tray image afresh from the profile's state: the connection and
/// presence icon, the number of visitors on the site, or in full diagnostics
/// the HTTP channel's state tagged over the icon.
class IconDrawer
{
public:
    IconDrawer(ViewContext* viewContext, bool isFullDiagnosticsEnabled);

    QIcon draw() const;
    QImage drawIconImage() const;
    /// Empty unless full diagnostics is on and the channel is in a tagged state.
    QString diagnosticInfo() const;
    Resources::Icon selectSvgIcon() const;
    QImage drawTextTag(const QString& text, const QColor& textColor, const QColor& backgroundColor) const;

private:
    QImage drawStateIcon() const;
    bool isMyOperatorAway() const;

    ViewContext* m_viewContext; // Not owned.
    bool m_isFullDiagnosticsEnabled;
    QSize m_iconSize { 64, 64 };
};

} // namespace system_tray_icon_impl
