#include "text_message_pane/src/impl/textmessagecolumnlayout.h"

namespace text_message_pane_impl {

TextMessageColumnLayout::TextMessageColumnLayout(QWidget* parent)
    : QVBoxLayout(parent)
{ }

void TextMessageColumnLayout::setGeometry(const QRect& rect)
{
    if (!m_dirty && rect == geometry())
        return;
    m_dirty = false;
    QLayout::setGeometry(rect);
    const QRect inside = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    int top = inside.top();
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (item->isEmpty())
            continue;
        const QRect place(inside.left(), top, inside.width(), item->sizeHint().height());
        // Set only where it changes: a widget given its own geometry again
        // still has its opaque area worked out anew on the next paint.
        if (item->geometry() != place)
            item->setGeometry(place);
        top += place.height() + gap;
    }
}

void TextMessageColumnLayout::invalidate()
{
    m_dirty = true;
    QVBoxLayout::invalidate();
}

} // namespace text_message_pane_impl
