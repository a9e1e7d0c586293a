/*
 * Stacks a caption over a text field and gives out what was typed as plain text. The caption is
 * composed once, in the constructor, so its language and colour are not renewed later.
 */
#include "error_report/src/impl/userfeedbackwidget.h"

#include "error_report/src/impl/caption.h"
#include "error_report/src/impl/msg.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace error_report_impl {

// The initialisers already pass this as parent and to the palette, which works because the QWidget
// base is built before the members.
UserFeedbackWidget::UserFeedbackWidget(QWidget* parent)
    : QWidget(parent)
    , m_captionLabel(
          createCaptionLabel(captionHtml(3, Msg::please_enter_your_comments_suggestions_or_additional_information(),
                                 Msg::if_possible_provide_us_with_instructions_on_how_we_can_reproduce_the_problem_in_order_to_fix_it(),
                                 MPalette::instance(this)->text(0)),
              this))
    , m_commentsField(new QTextEdit(this))
{
    setObjectName(QStringLiteral("userFeedbackWidget"));
    m_captionLabel->setObjectName(QStringLiteral("commentsCaptionLabel"));
    m_commentsField->setObjectName(QStringLiteral("commentsField"));
    // Only the plain text is sent: pasted markup stays text.
    m_commentsField->setAcceptRichText(false);

    auto* layout = new QVBoxLayout(this);
    // No margins of its own, so the surrounding layout alone decides the outer distance.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).dipToLogicalY(12));
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_commentsField);
}

QString UserFeedbackWidget::userFeedbackText() const
{
    // Returned untrimmed; an untouched field gives an empty string.
    return m_commentsField->toPlainText();
}

} // namespace error_report_impl
