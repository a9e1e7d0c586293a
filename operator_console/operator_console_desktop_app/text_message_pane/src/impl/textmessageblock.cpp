#include "text_message_pane/src/impl/textmessageblock.h"

#include "text_message_pane/src/impl/textmessagepaneimpl.h"
#include "text_message_pane/src/impl/textmessagewidget.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace text_message_pane_impl {

TextMessageStack::TextMessageStack(int spacing, QWidget* parent)
    : QWidget(parent)
    , m_spacing(spacing)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextMessageStack::setGrowsAtBottom(bool grows)
{
    // Grown at the bottom, only its new part is painted, as in the column,
    // while what it holds is copied when the view follows. The toolkit goes
    // through every widget so marked at each paint of the window and at each
    // move or resize of one of them: only the stacks at the column's bottom,
    // where messages arrive, are marked, not every block of a long room.
    if (testAttribute(Qt::WA_StaticContents) != grows)
        setAttribute(Qt::WA_StaticContents, grows);
}

void TextMessageStack::insert(qsizetype index, QWidget* item)
{
    m_items.insert(index, item);
    if (!placesAt(index)) {
        // Sized by its stack, not by itself when it shows: it is placed when
        // the stack is laid out before it shows.
        item->resize(width(), item->height());
        return;
    }
    if (layOut(index))
        tellHeightChanged();
}

bool TextMessageStack::placesAt(qsizetype index)
{
    if (isHidden())
        return false;
    if (isVisible())
        return true;
    // A column built before it shows has no width of its own yet: a bubble
    // laid out now would be laid out again at the column's width.
    m_deferredFrom = m_deferredFrom < 0 ? index : std::min(m_deferredFrom, index);
    return false;
}

bool TextMessageStack::layOutDeferred()
{
    if (m_deferredFrom < 0)
        return false;
    return layOut(m_deferredFrom);
}

void TextMessageStack::remove(QWidget* item)
{
    const qsizetype index = indexOf(item);
    if (index < 0)
        return;
    m_items.removeAt(index);
    if (placesAt(index) && layOut(index))
        tellHeightChanged();
}

int TextMessageStack::topAt(qsizetype index) const
{
    return stackedTopAt(m_items, index, m_spacing, 0);
}

bool TextMessageStack::layOut(qsizetype from)
{
    const int itemWidth = width();
    from = std::clamp<qsizetype>(from, 0, m_items.size());
    if (m_deferredFrom >= from)
        m_deferredFrom = -1;
    const int end
        = stackFrom(m_items, from, 0, itemWidth, m_spacing, 0, [this, itemWidth](QWidget* item) { return layOutItem(item, itemWidth); });
    if (end == height())
        return false;
    resize(itemWidth, end);
    return true;
}

void TextMessageStack::tellHeightChanged()
{
    if (m_heightChanged)
        m_heightChanged(this);
}

void TextMessageStack::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), TextMessageWidgets::backgroundColor(this));
}

TextMessageBlock::TextMessageBlock(int spacing, QWidget* parent)
    : TextMessageStack(spacing, parent)
{ }

TextMessageWidget* TextMessageBlock::bubbleAt(qsizetype index) const
{
    return static_cast<TextMessageWidget*>(m_items.at(index));
}

int TextMessageBlock::layOutItem(QWidget* item, int width)
{
    auto* bubble = static_cast<TextMessageWidget*>(item);
    // Its text wrapped at the width it gets first: its height follows.
    bubble->layOutForWidth(width);
    return bubble->sizeHint().height();
}

void TextMessageBlock::layOutChanged()
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (bubbleAt(i)->lastSizeHint().height() == m_items.at(i)->height())
            continue;
        if (layOut(i))
            tellHeightChanged();
        return;
    }
}

bool TextMessageBlock::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && !isHidden())
        layOutChanged();
    return TextMessageStack::event(event);
}

TextMessageSection::TextMessageSection(int spacing, QWidget* parent)
    : TextMessageStack(spacing, parent)
{ }

int TextMessageSection::layOutItem(QWidget* item, int width)
{
    auto* block = static_cast<TextMessageBlock*>(item);
    if (block->width() != width) {
        block->resize(width, block->height());
        if (!block->isHidden())
            block->layOut();
    }
    // A block being built is hidden until it is complete; an empty one is
    // about to take its first bubble or to go.
    return block->isHidden() || block->height() == 0 ? -1 : block->height();
}

} // namespace text_message_pane_impl
