#pragma once

#include "text_message_pane/textmessagepane.h"

#include "qtaux_widgets_base/mscrollbar.h"

#include <QList>
#include <QSet>

class ModelEvent;
class ProfileUpdatedEvent;
class QTimer;
class ViewContext;

namespace text_message_pane_impl {

class ScrollAreaStickToBottomWatcher;
class TextMessageColumnLayout;
class TextMessageWidget;
class TextMessageWidgets;
class TextMessageWidgetsScrollArea;
class TextMessageWidgetsSelectionEngine;
class TypingIndicatorWidget;

/// The room's transcript: the scrolling column, in the profile's font,
/// zoom and text direction.
class TextMessagePaneImpl : public TextMessagePane
{
    Q_OBJECT

public:
    TextMessagePaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void reloadConfigFromProfile();
    TextMessageWidgetsScrollArea* scrollArea() const { return m_scrollArea; }
    TypingIndicatorWidget* typingIndicator() const { return m_typingIndicator; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void makeRoomForTypingIndicator();

    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    TextMessageWidgetsScrollArea* m_scrollArea; // Owned (child).
    TypingIndicatorWidget* m_typingIndicator; // Owned (child), over the pane outside its layout.
};

/// The scroll area around the column. Its thin bars lie over the content:
/// the viewport is as wide as the area. Right to left, where the vertical bar
/// stands on the left, a negative left margin as wide as the bar moves the
/// viewport under it, so that the column is not pushed out on the right.
class TextMessageWidgetsScrollArea : public MScrollArea
{
    Q_OBJECT

public:
    TextMessageWidgetsScrollArea(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    TextMessageWidgets* column() const { return m_column; }

    // A transcript scrolls: unlike other scroll areas it does not ask for its content's size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Keeps that much free under the viewport, for what lies over the
    /// area's lower edge (the typing strip), and at least the column's gap.
    void setBottomReserve(int reserve);

protected:
    bool event(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// The room under the viewport: the column's gap under its last bubble,
    /// or the reserve where that is more.
    int bottomGap() const;
    void fitViewportHeight();
    void updateViewportMargins();
    /// The part of the viewport the vertical bar lies over, in the viewport's
    /// coordinates; empty while the bar is hidden.
    QRect barRectInViewport() const;

    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    TextMessageWidgets* m_column = nullptr; // Owned (content).
    int m_bottomReserve = 0;
};

/// The column of one room's messages, one bubble per message, oldest first;
/// consecutive messages of one author within a minute share a nickname line.
///
/// Bubbles sit in blocks of a few dozen so that adding one moves only its
/// block's neighbours. A message newer than all others is appended on its
/// own; more that arrive in the same turn of the event loop (a burst, as one
/// reply of the service brings them) are gathered: once the turn is over,
/// those that end up in view are built into a block of their own, shown
/// once, and the rest are left to the slices. While the room loads, arrivals
/// are gathered and built together; many bubbles are built in slices across
/// event-loop turns, newest first, each bubble shown and laid out within its
/// slice. A hidden column builds no more than its first slice: the rest
/// waits until it shows.
class TextMessageWidgets : public QWidget
{
    Q_OBJECT

public:
    /// A slice of building ends once it took this long.
    static constexpr int DefaultSliceBudgetMs = 8;
    static constexpr int BlockCapacity = 48;

    TextMessageWidgets(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    /// The bubbles in transcript order. They sit in blocks, children of this
    /// column: map their geometry with mapTo(column).
    const QList<TextMessageWidget*>& widgets() const { return m_widgets; }
    /// A bubble's geometry in the column's coordinates.
    QRect geometryOf(const TextMessageWidget* widget) const;
    TextMessageWidgetsSelectionEngine* selectionEngine() const { return m_selectionEngine; }
    /// Brings the column in line with the room's messages: removes the gone,
    /// builds the missing (the first slice at once, the rest on later turns).
    void updateWidgets();
    /// Whether bubbles are still waiting to be built (while the column is
    /// hidden, until it shows).
    bool isBuilding() const { return !m_pendingIds.isEmpty() || !m_arrivalIds.isEmpty(); }
    /// The gap under the last bubble, which the scroll area keeps under its viewport.
    int bottomMargin() const { return m_bottomMargin; }
    /// What the column is filled with.
    static QColor backgroundColor(const QWidget* widget);

    /// For tests: how long a slice of building may take.
    static void setSliceBudgetMs(int budgetMs) { s_sliceBudgetMs = budgetMs; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdatedEvent(const ProfileUpdatedEvent& event);
    void buildSlice();
    /// Builds the bubbles of the turn's burst that show at the bottom of the
    /// view, in a block shown once; leaves the others to the slices.
    void buildArrivals();
    /// How much of the column's bottom shows: the viewport's height while the
    /// view is at the bottom, else nothing.
    int heightInViewAtBottom() const;
    void scheduleUpdate();
    /// Builds, places and shows the message's bubble and decides its nickname
    /// line and that of the bubble after it. Null when the message has
    /// nothing to show.
    TextMessageWidget* createWidget(qint64 textMessageId);
    void insertWidget(TextMessageWidget* widget);
    void removeWidgetAt(qsizetype index, bool deleteNow);
    /// Removes a deleted message's bubble; the others keep their nickname lines.
    void removeWidgetKeepingGroups(qsizetype index);
    void removeAllWidgets();
    qsizetype lowerBound(qint64 textMessageId) const;
    qint64 newestId() const;
    void updateNicknameVisibility(qsizetype from, qsizetype to);
    /// Shown now, or hidden until its owner shows it with all its bubbles.
    enum class BlockShown
    {
        Now,
        Later
    };
    QWidget* createBlock(int columnIndex, BlockShown shown = BlockShown::Now);
    TextMessageColumnLayout* blockLayout(QWidget* block) const;
    /// The hidden block at the column's top into which a slice builds the
    /// bubbles older than all shown, made when first needed.
    QWidget* stagedBlock();
    /// Shows the slice's block with its bubbles, placed where the column will put it.
    void showStagedBlock();
    int stagedCount() const;

    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    TextMessageColumnLayout* m_layout; // Owned (this widget's layout).
    int m_bottomMargin = 0;
    QList<TextMessageWidget*> m_widgets; // Owned through their blocks.
    /// Messages shown as nothing: no bubble, no rebuild until they change.
    QSet<qint64> m_emptyIds;
    /// Ascending; built from the back.
    QList<qint64> m_pendingIds;
    /// The newest messages that came in this turn after the one built at
    /// once; ascending, all newer than the pending ones.
    QList<qint64> m_arrivalIds;
    /// The longest a bubble took to build in this column.
    qint64 m_slowestBubbleNs = 0;
    /// What showing a staged bubble takes, on average.
    qint64 m_showNsPerBubble = 0;
    /// Set while a slice of a shown column builds.
    bool m_isStaging = false;
    QWidget* m_stagedBlock = nullptr; // Owned (child); null outside a slice.
    QTimer* m_sliceTimer; // Owned (child).
    QTimer* m_updateTimer; // Owned (child).
    /// Runs out at the end of the turn in which a message was appended at once.
    QTimer* m_arrivalTimer; // Owned (child).
    TextMessageWidgetsSelectionEngine* m_selectionEngine; // Owned (child).
    static inline int s_sliceBudgetMs = DefaultSliceBudgetMs;
};

} // namespace text_message_pane_impl
