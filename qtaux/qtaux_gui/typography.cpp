#include "qtaux_gui/typography.h"

#include "qtaux_gui/customfontsloader.h"
#include "qtaux_gui/fontutil.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QReadWriteLock>

#include <atomic>

namespace {

// The platform's colour emoji family (Debian's colour emoji font).
const char* const EmojiFontFamily = "Noto Color Emoji";
constexpr int EmojiFontPointSize = 14;
// The emoji measured to match the emoji font to a text font.
const char16_t* const SampleEmoji = u"\U0001F60A";
// Emoji look right beside text when their nominal size is about a third larger.
constexpr double EmojiToTextSizeRatio = 1.36;

std::atomic<int> s_emojiSizeSearchCount { 0 };

// The fixed-pitch family of the fonts the console's package depends on.
const char* const KnownFixedPitchFamily = "DejaVu Sans Mono";

// The family a request for `font` gets, where that is fixed pitch.
QString fixedPitchFamilyOf(const QFont& font)
{
    const QFontInfo info(font);
    return info.fixedPitch() ? info.family() : QString();
}

} // namespace

int qtaux_gui_impl::emojiSizeSearchCount()
{
    return s_emojiSizeSearchCount.load();
}

QString qtaux_gui_impl::fixedPitchFamily(const QFont& preferred)
{
    // The desktop's "monospace" may resolve to a family whose letters are all
    // as wide as each other but which also holds wider signs, so that the
    // font system does not count it fixed pitch, and columns drift in it.
    if (const QString family = fixedPitchFamilyOf(preferred); !family.isEmpty())
        return family;
    if (const QString family = fixedPitchFamilyOf(QFont(QString::fromLatin1(KnownFixedPitchFamily))); !family.isEmpty())
        return family;
    // Colour emoji fonts count as fixed pitch too: only families for text do.
    for (const QString& installed : QFontDatabase::families(QFontDatabase::Latin)) {
        if (QFontDatabase::isPrivateFamily(installed) || !QFontDatabase::isFixedPitch(installed))
            continue;
        if (const QString family = fixedPitchFamilyOf(QFont(installed)); !family.isEmpty())
            return family;
    }
    return QString();
}

Typography::Typography()
{
    CustomFontsLoader::loadCustomFontsFromDisk();
    m_emojiFont = createEmojiFont();
}

Typography* Typography::global()
{
    static Typography instance;
    return &instance;
}

QFont Typography::bodyFont(const QPaintDevice*) const
{
    return QGuiApplication::font();
}

QFont Typography::textEditFont(const QPaintDevice*) const
{
    return QGuiApplication::font();
}

QFont Typography::monospacedFont() const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Looked up when first asked for, by the few windows that show such
    // texts, rather than as the application starts: it loads a font.
    static const QString family = [&font] {
        const QString found = qtaux_gui_impl::fixedPitchFamily(font);
        if (found.isEmpty())
            qWarning() << "No fixed-pitch font is installed; texts whose columns line up use the system's monospaced font";
        return found;
    }();
    if (!family.isEmpty())
        font.setFamily(family);
    const double pointSize = QGuiApplication::font().pointSizeF();
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

QFont Typography::emojiFont() const
{
    return m_emojiFont;
}

QFont Typography::emojiFont(const QFont& textFont)
{
    const double textSize = FontUtil::fontSizePointF(textFont);
    QFont emoji = global()->emojiFont();
    if (textSize <= 0)
        return emoji.resolve(textFont);
    emoji.setPointSizeF(textSize);
    const QFontMetrics metrics(emoji);
    const double emojiHeight = FontUtil::pxToPt(metrics.boundingRect(QString::fromUtf16(SampleEmoji)).height(), metrics.fontDpi());
    const double pointSize = textSize * EmojiToTextSizeRatio - (emojiHeight - textSize);
    if (pointSize > 0)
        emoji.setPointSizeF(pointSize);
    return emoji.resolve(textFont);
}

QImage Typography::emojiFromEmojiFont(const QString& emoji, int maxSideLengthInPx)
{
    if (maxSideLengthInPx <= 1)
        return QImage();
    static QHash<int, int> pixelSizeBySide;
    static QReadWriteLock lock;

    const QRect target(0, 0, maxSideLengthInPx, maxSideLengthInPx);
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    QFont font = global()->emojiFont();
    int pixelSize = 0;
    {
        QReadLocker locker(&lock);
        pixelSize = pixelSizeBySide.value(maxSideLengthInPx, 0);
    }
    if (pixelSize > 0) {
        font.setPixelSize(pixelSize);
    } else {
        ++s_emojiSizeSearchCount;
        for (int size = maxSideLengthInPx; size >= 1; --size) {
            font.setPixelSize(size);
            const QRect bounds = QFontMetrics(font).boundingRect(target, flags, emoji);
            if (bounds.width() <= maxSideLengthInPx && bounds.height() <= maxSideLengthInPx) {
                pixelSize = size;
                QWriteLocker locker(&lock);
                pixelSizeBySide.insert(maxSideLengthInPx, size);
                break;
            }
        }
        if (pixelSize == 0) {
            qCritical() << "Failed to find emoji font size for maxSideLengthInPx =" << maxSideLengthInPx;
            return QImage();
        }
    }

    QImage image(maxSideLengthInPx, maxSideLengthInPx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.drawText(image.rect(), flags, emoji);
    return image;
}

QFont Typography::createEmojiFont()
{
    QFont font(QString::fromLatin1(EmojiFontFamily));
    font.setPointSize(EmojiFontPointSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
