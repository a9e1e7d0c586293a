/*
 * Sets up, paints and refreshes a QTextDocument that a widget shows as its own content. prepare()
 * applies the defaults, draw() has to run inside the widget's paint event because it opens a
 * painter on the widget, and followChange() reapplies what depends on the widget. Nothing is
 * remembered here, so prepare() and followChange() must be given the same paragraph direction.
 */
#include "text_message_pane/src/impl/documentutil.h"

#include "qtaux_gui/mpalette.h"

#include <QEvent>
#include <QPainter>
#include <QTextDocument>
#include <QWidget>

namespace text_message_pane_impl {

namespace {

void setTextDirection(QTextDocument* document, const QWidget* widget, DocumentUtil::ParagraphDirection direction)
{
    // Starts from the document's current option, so that its other settings, such as the wrap
    // mode, are kept.
    QTextOption option = document->defaultTextOption();
    // Left to the paragraph, whose first strong letter decides.
    option.setTextDirection(direction == DocumentUtil::ParagraphDirection::FromText ? Qt::LayoutDirectionAuto : widget->layoutDirection());
    document->setDefaultTextOption(option);
}

} // namespace

void DocumentUtil::prepare(QTextDocument* document, const QWidget* widget, ParagraphDirection direction)
{
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    document->setDefaultFont(widget->font());
    setTextDirection(document, widget, direction);
}

void DocumentUtil::draw(
    QWidget* widget, QTextDocument* document, const QRect& clip, const QList<QAbstractTextDocumentLayout::Selection>& selections)
{
    QPainter painter(widget);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = MPalette::instance(widget)->qpalette();
    context.cursorPosition = -1;
    context.selections = selections;
    // The painter is not moved, so widget and document coordinates are the same and the clip needs
    // no conversion.
    context.clip = clip;
    document->documentLayout()->draw(&painter, context);
}

bool DocumentUtil::followChange(const QEvent* event, QTextDocument* document, const QWidget* widget, ParagraphDirection direction)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        setTextDirection(document, widget, direction);
    } else if (event->type() == QEvent::FontChange) {
        document->setDefaultFont(widget->font());
        return true;
    }
    return false;
}

} // namespace text_message_pane_impl
