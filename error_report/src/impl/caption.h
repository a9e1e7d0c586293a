#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace error_report_impl {

/// A centred heading over a paragraph in the given colour, as rich text. The
/// texts are the report's own and join the markup as they are.
QString captionHtml(int headingLevel, const QString& heading, const QString& paragraph, const QColor& paragraphColor);

/// A wrapping rich-text label for a caption.
QLabel* createCaptionLabel(const QString& html, QWidget* parent);

} // namespace error_report_impl
