#pragma once

#include <QImage>

class QLineEdit;
class SvgIcon;

/// The magnifier drawn inside the left text margin of a search field: white
/// on a dark palette, else recoloured in the palette's gray3; faded while the
/// field is disabled. Both images are
/// made at the first paint (at that field's DPI and palette) and kept; one
/// instance serves every search field of a kind.
class SearchFieldIcon
{
public:
    static constexpr int IconSizeInDip = 14;
    static constexpr int GapInDip = 5;
    static constexpr double DisabledOpacity = 0.5;

    /// Left text margin room for the icon, a gap on its right; top and bottom as the style has them.
    static void makeRoomFor(QLineEdit* edit);

    /// Call after the line edit has painted itself.
    void paint(QLineEdit* edit, const SvgIcon& icon);

private:
    QImage m_icon;
    QImage m_greyIcon;
};
