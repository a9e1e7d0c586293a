#pragma once

#include <QList>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace text_message_pane_impl {

class TextMessageWidget;

/// Where an item at that index of a stack goes: under the last one above it
/// that takes its place (not hidden, with a height), at the gap; at `first`
/// where none does.
template <typename Item> int stackedTopAt(const QList<Item*>& items, qsizetype index, int spacing, int first)
{
    for (qsizetype i = std::min(index, items.size()) - 1; i >= 0; --i) {
        const QWidget* above = items.at(i);
        if (above->height() > 0 && !above->isHidden())
            return above->geometry().bottom() + 1 + spacing;
    }
    return first;
}

/// Places the items from that index down at x and that width, each under the
/// one before that takes its place, as high as `heightOf` gives: -1 for an
/// item that takes no place, which is left where it was and gets no gap.
/// Returns the bottom of the last placed, or `first` where none is.
template <typename Item, typename HeightOf>
int stackFrom(const QList<Item*>& items, qsizetype from, int x, int width, int spacing, int first, HeightOf heightOf)
{
    int top = stackedTopAt(items, from, spacing, first);
    int end = std::max(first, top - spacing);
    for (qsizetype i = from; i < items.size(); ++i) {
        Item* item = items.at(i);
        const int itemHeight = heightOf(item);
        if (itemHeight < 0)
            continue;
        const QRect place(x, top, width, itemHeight);
        // Set only where it changes: a widget given its own geometry again
        // still has its opaque area worked out anew on the next paint.
        if (item->geometry() != place)
            item->setGeometry(place);
        end = place.bottom() + 1;
        top = end + spacing;
    }
    return end;
}

/// Widgets stacked top down in the transcript's column, each as wide as the
/// stack, with the same gap between any two; the stack is as high as they
/// take. It places them itself, from the first that changed: one added at
/// the bottom moves none of the others, and none gets, even for a moment,
/// less height than it needs. It paints the column's background between
/// them: to the toolkit it is opaque, so what it holds does not count in its
/// parent's opaque region, which is worked out again after every change of
/// the parent and would otherwise reach every bubble of the room.
class TextMessageStack : public QWidget
{
public:
    /// Top down.
    const QList<QWidget*>& items() const { return m_items; }
    qsizetype count() const { return m_items.size(); }
    /// Items come and go mostly at the bottom.
    qsizetype indexOf(const QWidget* item) const { return m_items.lastIndexOf(item); }
    /// Takes in the item, a child of this stack, at that index. A stack that
    /// is not hidden places it and those under it at once; a hidden one when
    /// it is laid out before it shows, and one in a column not shown yet when
    /// the column shows (layOutDeferred()), at the width it has by then.
    void insert(qsizetype index, QWidget* item);
    /// Lets the item go; those under it move up in a stack that is not hidden.
    void remove(QWidget* item);
    /// Places the items from that index down at the stack's width and makes
    /// the stack as high as they take; returns whether its height changed.
    bool layOut(qsizetype from = 0);
    /// Places what changed while the column was not shown, if anything did;
    /// returns whether the stack's height changed.
    bool layOutDeferred();
    /// Where an item at that index goes: under the last one above it that
    /// takes its place.
    int topAt(qsizetype index) const;

    /// Whether it is at the column's bottom, where it grows as messages
    /// arrive: only its new part is then painted.
    void setGrowsAtBottom(bool grows);

    /// Told when an item taken in or let go, or one that asked for another
    /// height, changed the height of a stack that is not hidden.
    void setHeightChangedHandler(std::function<void(TextMessageStack*)> handler) { m_heightChanged = std::move(handler); }

protected:
    TextMessageStack(int spacing, QWidget* parent);

    /// Lays the item out at that width; returns the height it takes, or -1
    /// for an item that takes no place (a hidden or empty one), which gets no
    /// gap either.
    virtual int layOutItem(QWidget* item, int width) = 0;
    void tellHeightChanged();
    void paintEvent(QPaintEvent* event) override;

    QList<QWidget*> m_items; // Owned (children).

private:
    /// Whether a change is placed at once: the stack is not hidden and its
    /// column is shown. Else, unless hidden, it is noted from where to place.
    bool placesAt(qsizetype index);

    const int m_spacing;
    std::function<void(TextMessageStack*)> m_heightChanged;
    /// The first item to place once the column shows; -1 for none.
    qsizetype m_deferredFrom = -1;
};

/// A run of a few dozen bubbles, each as high as it asks for at the block's
/// width.
class TextMessageBlock : public TextMessageStack
{
public:
    TextMessageBlock(int spacing, QWidget* parent);

    TextMessageWidget* bubbleAt(qsizetype index) const;
    /// Places the bubbles again from the first that asks for another height
    /// than it has, and tells of a new height of the block.
    void layOutChanged();

protected:
    int layOutItem(QWidget* item, int width) override;
    /// A bubble asks for another size (a picture loaded, a nickname line
    /// shown or hidden): those above it stay where they are.
    bool event(QEvent* event) override;
};

/// A run of blocks. A block made at the column's top or bottom moves only
/// the blocks of its section and the sections under it, not every block of
/// the room.
class TextMessageSection : public TextMessageStack
{
public:
    TextMessageSection(int spacing, QWidget* parent);

protected:
    int layOutItem(QWidget* item, int width) override;
};

} // namespace text_message_pane_impl
