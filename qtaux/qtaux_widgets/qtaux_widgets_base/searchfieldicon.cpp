/*
 * Reserves the icon's room in a line edit's text margins and paints the icon there, both from the
 * same gap and size constants, so the text and the icon stay apart.
 */
#include "qtaux_widgets_base/searchfieldicon.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/svgicon.h"

#include <QLineEdit>
#include <QPainter>

#include <cmath>

void SearchFieldIcon::makeRoomFor(QLineEdit* edit)
{
    const DpiInfo dpi(edit);
    const QMargins margins = edit->textMargins();
    // Each part is converted separately, as paint() does with the gap. Where a dip is one logical
    // pixel the left margin is 5 + 14 + 5 = 24.
    edit->setTextMargins(dpi.dipToLogicalX(GapInDip) + dpi.dipToLogicalX(IconSizeInDip) + dpi.dipToLogicalX(GapInDip), margins.top(),
        dpi.dipToLogicalX(GapInDip), margins.bottom());
}

void SearchFieldIcon::paint(QLineEdit* edit, const SvgIcon& icon)
{
    const MPalette* palette = MPalette::instance(edit);
    if (m_icon.isNull()) {
        const DpiInfo dpi(edit);
        m_icon = icon.toImage(QSizeF(IconSizeInDip, IconSizeInDip), dpi);
        m_greyIcon = HslFilter(0, 0, 0, palette->gray3).apply(m_icon);
        m_greyIcon.setDevicePixelRatio(m_icon.devicePixelRatio());
    }
    const QImage& image = palette->isDark() ? m_icon : m_greyIcon;
    // Logical size from device pixels: 21 at ratio 1.5 gives 14.
    const QSize size(qRound(image.width() / image.devicePixelRatio()), qRound(image.height() / image.devicePixelRatio()));
    QPainter painter(edit);
    // A disabled field fades its magnifier as it greys its text, in dark mode too.
    if (!edit->isEnabled())
        painter.setOpacity(DisabledOpacity);
    painter.drawImage(QRect(QPoint(DpiInfo(edit).dipToLogicalX(GapInDip), (edit->height() - size.height()) / 2), size), image);
}
