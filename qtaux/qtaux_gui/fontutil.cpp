#include "qtaux_gui/fontutil.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/rounding.h"

#include <QDebug>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include <cstdlib>

namespace {

// Above this estimated resolution the x-height grows by whole pixels too
// seldom to show a step, so the line height is the measure instead.
constexpr int HighDpiThreshold = 143;
constexpr double PointStep = 0.5;

QStringList familiesOf(const QFont& font)
{
    const QStringList families = font.families();
    return families.isEmpty() ? QStringList { font.family() } : families;
}

} // namespace

void FontUtil::scaleFontSize(double factor, QFont* font)
{
    if (font->pixelSize() > 0)
        font->setPixelSize(qtaux_gui_impl::roundHalfAwayFromZero(font->pixelSize() * factor));
    else if (font->pointSizeF() > 0)
        font->setPointSizeF(font->pointSizeF() * factor);
}

void FontUtil::stepFontSize(int steps, QFont* font, const QPaintDevice* paintDevice)
{
    if (font->pointSize() == -1) {
        qCritical() << "The font size must be set in points.";
        return;
    }
    if (steps == 0)
        return;
    const bool byHeight = DpiInfo::estimatedDpi(paintDevice) > HighDpiThreshold;
    auto measure = [&](const QFont& f) {
        const QFontMetrics metrics(f, paintDevice);
        return byHeight ? metrics.height() : metrics.xHeight();
    };
    int previous = measure(*font);
    if (previous < 1)
        return;
    const double increment = steps > 0 ? PointStep : -PointStep;
    const int changesNeeded = std::abs(steps);
    int changes = 0;
    double pointSize = font->pointSizeF();
    while (true) {
        font->setPointSizeF(pointSize);
        const int current = measure(*font);
        if (current != previous) {
            previous = current;
            if (++changes == changesNeeded)
                return;
        }
        if (current < 1)
            return;
        // A point size of zero or below is not a font size at all.
        if (pointSize + increment <= 0)
            return;
        pointSize += increment;
    }
}

void FontUtil::stepFontSize(int steps, QWidget* widget)
{
    QFont font = widget->font();
    stepFontSize(steps, &font, nullptr);
    widget->setFont(font);
}

double FontUtil::fontSizePointF(const QFont& font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    if (font.pixelSize() > 0)
        return pxToPt(font.pixelSize(), QFontMetrics(font).fontDpi());
    return -1;
}

double FontUtil::pxToPt(int px, double dpi)
{
    return px * 72.0 / dpi;
}

QFont FontUtil::combineFontFamilies(const QFont& first, const QFont& second)
{
    // A family such as "Sans Serif" is an alias that the platform resolves
    // only for a font that names nothing else: in a list, any later family
    // that exists wins over it, and the second font's family would draw every
    // character, spaces and punctuation included. The family the first font really draws with
    // therefore follows its own list.
    QStringList families = familiesOf(first);
    const QString resolved = QFontInfo(first).family();
    if (!resolved.isEmpty() && !families.contains(resolved, Qt::CaseInsensitive))
        families.append(resolved);
    QFont result = first;
    result.setFamilies(families + familiesOf(second));
    return result;
}
