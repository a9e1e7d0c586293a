#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <memory>

class DpiInfo;
class MPalette;

/// A black-on-transparent line-art SVG held as its bytes; rendered to images
/// at any size, or to a QIcon recoloured with a palette when drawn.
class SvgIcon
{
public:
    SvgIcon() = default;

    static SvgIcon fromData(const QByteArray& data);
    static SvgIcon fromFile(const QString& path);

    bool load(const QString& path);
    bool isNull() const { return !m_shared; }
    const QByteArray& data() const;

    /// Exactly `size` pixels, transparent, the SVG in its own colours.
    QImage toImage(const QSize& size, Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
    /// The size in dip, rendered at the device pixel ratio of `dpiInfo`.
    QImage toImage(const QSizeF& sizeInDip, const DpiInfo& dpiInfo, Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
    /// A null palette means the application-wide one, looked up when drawn.
    QIcon toIcon(MPalette* palette) const;

    bool operator!=(const SvgIcon& other) const;
    bool operator==(const SvgIcon& other) const { return !(*this != other); }

private:
    struct Shared;

    // Shared by every copy: the bytes, the parsed document and the latest
    // renderings, so that drawing an icon again neither parses nor renders.
    // Null for a null icon.
    std::shared_ptr<Shared> m_shared;
};
