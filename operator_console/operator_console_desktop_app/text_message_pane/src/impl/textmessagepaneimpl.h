#pragma once

#include "text_message_pane/textmessagepane.h"

#include "qtaux_widgets_base/mscrollbar.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSet>

#include <functional>

class ModelEvent;
class Profile;
class ProfileUpdatedEvent;
class QAbstractScrollArea;
class QTimer;
class ViewContext;

namespace text_message_pane_impl {

class ScrollAreaStickToBottomWatcher;
class TextMessageBlock;
class TextMessageSection;
class TextMessageStack;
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

    static QList<std::function<void()>> firstUseSteps(ViewContext* viewContext);
    void reloadConfigFromProfile();
    TextMessageWidgetsScrollArea* scrollArea() const { return m_scrollArea; }
    TypingIndicatorWidget* typingIndicator() const { return m_typingIndicator; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void makeRoomForTypingIndicator();
    /// The profile's font and text direction, as a transcript shows them.
    static void applyProfile(QWidget* widget, const Profile* profile);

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
/// Bubbles sit in blocks of a few dozen, and blocks in sections of a few
/// dozen, which the column stacks itself: a bubble added or removed moves the
/// bubbles under it in its block, the blocks under that in its section and
/// the sections under that, and changes the column's height; nothing else is
/// laid out or visited again. A message newer than all others is appended on its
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
    /// Blocks made at the top or the bottom of the column go into a section of
    /// their own beyond this many.
    static constexpr int SectionCapacity = 16;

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
    /// The gap between two bubbles.
    int spacing() const { return m_spacing; }
    /// As high as the bubbles take with the margins over and beside them.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// What the column is filled with.
    static QColor backgroundColor(const QWidget* widget);

    /// For tests: how long a slice of building may take.
    static void setSliceBudgetMs(int budgetMs) { s_sliceBudgetMs = budgetMs; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    enum class Place
    {
        AtBottom,
        /// Before the block given.
        Before
    };
    TextMessageBlock* createBlock(Place place, BlockShown shown = BlockShown::Now, TextMessageBlock* next = nullptr);
    TextMessageSection* createSection(qsizetype index);
    /// Marks the last section and its last block as those that grow at the
    /// column's bottom, and no others.
    void markBottomStacks();
    static TextMessageBlock* blockOf(const TextMessageWidget* widget);
    static TextMessageSection* sectionOf(const TextMessageBlock* block);
    /// The hidden block, right above that bubble, into which a slice builds
    /// the bubbles that go above a block (older than all shown, or left by a
    /// burst between the bubbles it showed); made when first needed.
    TextMessageBlock* stagedBlockBefore(TextMessageWidget* next);
    /// Shows the slice's block with its bubbles.
    void showStagedBlock();
    int stagedCount() const;
    /// Lays a hidden block out, places it and those under it, and shows it.
    void showHiddenBlock(TextMessageBlock* block);
    /// Where a section at that index goes: under the last one above it that
    /// takes its place, or under the margin.
    int sectionTopAt(qsizetype index) const;
    /// Runs a change that adds height at that line of the column, moving
    /// what is under it down.
    void growAbove(int top, const std::function<void()>& grow);
    /// The scroll area the column sits in; null outside one.
    QAbstractScrollArea* scrollArea() const;
    /// Places the sections from that index down under the one before, and
    /// makes the column as high as they take.
    void placeSectionsFrom(qsizetype index);
    void onBlockHeightChanged(TextMessageBlock* block);
    void onSectionHeightChanged(TextMessageSection* section);
    /// The width of a block and of every bubble.
    int bubbleWidth() const;

    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    /// The style's margins of a widget's layout, over and beside the bubbles.
    QMargins m_margins;
    int m_bottomMargin = 0;
    int m_spacing = 0;
    /// Top down; owned (children).
    QList<TextMessageSection*> m_sections;
    /// The bottom of the last section that takes its place, or the top margin.
    int m_contentHeight = 0;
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
    TextMessageBlock* m_stagedBlock = nullptr; // Owned (child); null outside a slice.
    /// The stacks marked as growing at the bottom; not owned.
    QPointer<TextMessageStack> m_bottomSection;
    QPointer<TextMessageStack> m_bottomBlock;
    QTimer* m_sliceTimer; // Owned (child).
    QTimer* m_updateTimer; // Owned (child).
    /// Runs out at the end of the turn in which a message was appended at once.
    QTimer* m_arrivalTimer; // Owned (child).
    TextMessageWidgetsSelectionEngine* m_selectionEngine; // Owned (child).
    static inline int s_sliceBudgetMs = DefaultSliceBudgetMs;
};

} // namespace text_message_pane_impl
