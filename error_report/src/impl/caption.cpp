#include "error_report/src/impl/caption.h"

#include "error_report/src/impl/msg.h"

#include <QLabel>

namespace error_report_impl {

QString captionHtml(int headingLevel, const QString& heading, const QString& paragraph, const QColor& paragraphColor)
{
    // One pass: a heading that holds "%3" stays as it is.
    return Msg::htmlTemplate().arg(QString::number(headingLevel), heading, paragraph, paragraphColor.name());
}

QLabel* createCaptionLabel(const QString& html, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // Long translations wrap instead of widening the dialog.
    label->setWordWrap(true);
    label->setText(html);
    return label;
}

} // namespace error_report_impl
