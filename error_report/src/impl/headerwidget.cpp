/*
 * Builds a centred rich-text label once, in the constructor; its language and colour stay as they
 * were at that moment.
 */
#include "error_report/src/impl/headerwidget.h"

#include "error_report/src/impl/caption.h"
#include "error_report/src/impl/msg.h"
#include "qtaux_gui/mpalette.h"

namespace error_report_impl {

HeaderWidget::HeaderWidget(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("headerWidget"));
    setTextFormat(Qt::RichText);
    // Without wrapping, the longest line of the translation would dictate the dialog's width.
    setWordWrap(true);
    setText(captionHtml(2, Msg::help_us_improve_tv_live_chat_for_you(), Msg::we_will_treat_all_information_you_send_to_tv_as_confidential(),
        MPalette::instance(this)->text(0)));
}

} // namespace error_report_impl
