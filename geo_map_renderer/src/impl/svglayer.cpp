/*
 * Edits a layer's SVG template through the DOM. The setters look up an element by id and write its
 * attributes or children; a QDomElement is a handle on the shared tree, so the caller's document
 * changes in place. An id that is not found leaves the document as it was.
 */
#include "geo_map_renderer/src/impl/svglayer.h"

#include <QLocale>

namespace geo_map_renderer_impl {

namespace {

QString opacityText(const QColor& color)
{
    // QColor::name() leaves out the alpha, so it is written apart: alpha 32 becomes 0.12549.
    return QString::number(color.alpha() / 255.0, 'g', 6);
}

} // namespace

const QSize SvgLayer::BaseSize(2404, 1207);

QDomElement SvgLayer::findElementById(const QString& id, const QDomNode& node)
{
    // Compares the attribute itself because Qt's QDomDocument::elementById() finds nothing.
    if (node.isElement() && node.toElement().attribute(QStringLiteral("id")) == id)
        return node.toElement();
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement found = findElementById(id, child);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

void SvgLayer::setSvgFill(QDomDocument* document, const QString& id, const QColor& color)
{
    QDomElement element = findElementById(id, *document);
    element.setAttribute(QStringLiteral("fill"), color.name());
    element.setAttribute(QStringLiteral("fill-opacity"), opacityText(color));
}

void SvgLayer::setSvgStroke(QDomDocument* document, const QString& id, const QColor& color, double width)
{
    QDomElement element = findElementById(id, *document);
    element.setAttribute(QStringLiteral("stroke"), color.name());
    element.setAttribute(QStringLiteral("stroke-opacity"), opacityText(color));
    element.setAttribute(
        QStringLiteral("stroke-width"), QString::number(width, 'g', QLocale::FloatingPointShortest) + QStringLiteral("px"));
}

void SvgLayer::setSvgText(QDomDocument* document, const QString& id, const QString& text)
{
    QDomElement element = findElementById(id, *document);
    // An element that was not found has an empty tag name and is turned away here too.
    if (element.tagName() != QLatin1String("text"))
        return;
    // Old text and nested elements go first; appending alone would add to them.
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    element.appendChild(document->createTextNode(text));
}

void SvgLayer::setSvgPolygonPoints(QDomDocument* document, const QString& id, const QList<QPoint>& points)
{
    QDomElement element = findElementById(id, *document);
    if (element.tagName() != QLatin1String("polygon"))
        return;
    QString text;
    // Room for about ten characters a point, such as 1234,-567 and the space after it.
    text.reserve(points.size() * 10);
    for (const QPoint& point : points)
        text += QString::number(point.x()) + QLatin1Char(',') + QString::number(point.y()) + QLatin1Char(' ');
    element.setAttribute(QStringLiteral("points"), text);
}

void SvgLayer::updateSvgLinearGradient(QDomDocument* document, const QString& id, const QList<QColor>& colors)
{
    QDomElement element = findElementById(id, *document);
    if (element.isNull())
        return;
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    const qsizetype n = colors.size();
    for (qsizetype i = 0; i < n; ++i) {
        QDomElement stop = document->createElement(QStringLiteral("stop"));
        // Spreads the colours evenly: three give 0, 50 and 100 percent. A single one gets 0, which
        // avoids dividing by zero.
        const double offset = n > 1 ? 100.0 * double(i) / double(n - 1) : 0.0;
        stop.setAttribute(QStringLiteral("offset"), QString::number(offset, 'g', QLocale::FloatingPointShortest) + QLatin1Char('%'));
        stop.setAttribute(QStringLiteral("stop-color"), colors[i].name());
        stop.setAttribute(QStringLiteral("stop-opacity"), opacityText(colors[i]));
        element.appendChild(stop);
    }
}

QDomDocument SvgLayer::cloneOf(const QDomDocument& source)
{
    return source.cloneNode(true).toDocument();
}

// The parameter shares its tree with the caller's document, which is emptied too; pass a clone,
// never a stored template.
QDomDocument SvgLayer::switchedOff(QDomDocument document)
{
    document.setContent(QByteArrayLiteral("<svg></svg>"));
    return document;
}

} // namespace geo_map_renderer_impl
