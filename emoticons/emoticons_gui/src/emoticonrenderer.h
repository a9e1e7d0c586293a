#pragma once

#include <QImage>
#include <QObject>

class Emoticon;

/// Draws emoticons as bitmaps of a requested pixel height on a transparent
/// background, as wide as the artwork's proportions give. Results are cached for
/// the life of the process; render may be called from any thread.
class EmoticonRenderer : public QObject
{
    Q_OBJECT

public:
    static EmoticonRenderer* instance();

    /// A null image when the artwork cannot be loaded or the size is not positive.
    virtual QImage render(const Emoticon* emoticon, int pixelSize) = 0;

protected:
    EmoticonRenderer();
};
