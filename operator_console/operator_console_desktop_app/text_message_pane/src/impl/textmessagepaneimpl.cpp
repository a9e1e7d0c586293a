#include "text_message_pane/src/impl/textmessagepaneimpl.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/regionalconfig.h"
#include "config/textmessagepaneconfig.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/textmessage.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "model_events/textmessagedeletedmodelevent.h"
#include "model_events/textmessageupdatedmodelevent.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "text_message_pane/src/impl/scrollareaviewportsizewatcher.h"
#include "text_message_pane/src/impl/textmessageblock.h"
#include "text_message_pane/src/impl/textmessagewidget.h"
#include "text_message_pane/src/impl/textmessagewidgetscontextmenu.h"
#include "text_message_pane/src/impl/textmessagewidgetsselectionengine.h"
#include "text_message_pane/src/impl/typingindicatorwidget.h"
#include "text_message_pane/src/impl/undeliveredtextmessageswidget.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include <algorithm>

namespace text_message_pane_impl {

namespace {

// A message continues its author's group when it came at most a minute after the one before.
constexpr qint64 GroupIntervalMillis = 60000;

} // namespace

TextMessagePaneImpl::TextMessagePaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : TextMessagePane(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("textMessagePane"));
    reloadConfigFromProfile();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scrollArea = new TextMessageWidgetsScrollArea(roomId, viewContext, this);
    layout->addWidget(m_scrollArea);
    layout->addWidget(new UndeliveredTextMessagesWidget(roomId, viewContext, this));
    m_typingIndicator = new TypingIndicatorWidget(roomId, viewContext, this);
    m_typingIndicator->setLowerEdgeOf(m_scrollArea);
    m_typingIndicator->installEventFilter(this);
    makeRoomForTypingIndicator();
    connect(viewContext->profile, &Profile::profileUpdated, this, &TextMessagePaneImpl::onProfileUpdated);
}

bool TextMessagePaneImpl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_typingIndicator
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent || event->type() == QEvent::Resize))
        makeRoomForTypingIndicator();
    return TextMessagePane::eventFilter(watched, event);
}

void TextMessagePaneImpl::makeRoomForTypingIndicator()
{
    // The strip lies over the transcript's lower edge: the transcript keeps
    // that much free under its last bubble while the strip shows.
    m_scrollArea->setBottomReserve(m_typingIndicator->isHidden() ? 0 : m_typingIndicator->height());
}

void TextMessagePaneImpl::reloadConfigFromProfile()
{
    applyProfile(this, m_viewContext->profile);
}

void TextMessagePaneImpl::applyProfile(QWidget* widget, const Profile* profile)
{
    widget->setLayoutDirection(RegionalConfig::getFrom(profile).m_bUseRTL ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
    const TextMessagePaneConfig& config = TextMessagePaneConfig::getFrom(profile);
    QFont paneFont = QApplication::font();
    FontUtil::stepFontSize(1, &paneFont, widget);
    paneFont.setFamily(config.m_fontFamily);
    FontUtil::scaleFontSize(config.m_zoomPercent / 100.0, &paneFont);
    widget->setFont(paneFont);
}

QList<std::function<void()>> TextMessagePaneImpl::firstUseSteps(ViewContext* viewContext)
{
    // A bubble of each kind, with its nickname line, in a hidden widget that
    // has the transcript's font, laid out at a bubble's width and drawn: a
    // line of plain words, then one with an emoticon and a link.
    const auto sample = [viewContext](const QString& text) {
        QWidget host;
        applyProfile(&host, viewContext->profile);
        const TextMessage message(0, 0, 0, QDateTime::currentMSecsSinceEpoch(), 0, 0, QStringLiteral("Visitor"), 0, text, QString(),
            TextMessageType::VisitorMessage, 1);
        auto* bubble = new TextMessageWidget(0, viewContext, TextMessageItem::createFrom(viewContext, message), &host);
        constexpr int SampleWidth = 400;
        bubble->layOutForWidth(SampleWidth);
        bubble->resize(SampleWidth, bubble->sizeHint().height());
        QImage canvas(bubble->size(), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        bubble->render(&canvas);
    };
    return { [sample] { sample(QStringLiteral("Hello")); }, [sample] { sample(QStringLiteral("Thanks \U0001F642 see www.example.com")); } };
}

void TextMessagePaneImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (RegionalConfig::getFrom(event.oldConfigSections()) != RegionalConfig::getFrom(event.newConfigSections())
        || TextMessagePaneConfig::getFrom(event.oldConfigSections()) != TextMessagePaneConfig::getFrom(event.newConfigSections()))
        reloadConfigFromProfile();
}

TextMessageWidgetsScrollArea::TextMessageWidgetsScrollArea(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MScrollArea(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("scrollArea"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->installEventFilter(this);
    m_column = new TextMessageWidgets(roomId, viewContext, this);
    setWidget(m_column);
    updateViewportMargins();
    new ScrollAreaStickToBottomWatcher(viewContext, this);
}

QSize TextMessageWidgetsScrollArea::sizeHint() const
{
    return QScrollArea::sizeHint();
}

QSize TextMessageWidgetsScrollArea::minimumSizeHint() const
{
    return QAbstractScrollArea::minimumSizeHint();
}

bool TextMessageWidgetsScrollArea::event(QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // The column's gap under the viewport, in the column's colour.
        QPainter painter(this);
        const QRect gap(0, viewport()->geometry().bottom() + 1, width(), height() - viewport()->geometry().bottom() - 1);
        painter.fillRect(gap.intersected(static_cast<QPaintEvent*>(event)->rect()), TextMessageWidgets::backgroundColor(this));
    }
    if (event->type() == QEvent::LayoutDirectionChange)
        updateViewportMargins();
    else if (event->type() == QEvent::Resize && m_column != nullptr) {
        m_column->setFixedWidth(width());
        // The bars' rule made the viewport as high as the area; the gap under
        // the viewport is kept.
        fitViewportHeight();
    }
    return MScrollArea::event(event);
}

void TextMessageWidgetsScrollArea::setBottomReserve(int reserve)
{
    if (reserve == m_bottomReserve)
        return;
    m_bottomReserve = reserve;
    updateViewportMargins();
    fitViewportHeight();
}

int TextMessageWidgetsScrollArea::bottomGap() const
{
    return std::max(m_column != nullptr ? m_column->bottomMargin() : 0, m_bottomReserve);
}

void TextMessageWidgetsScrollArea::fitViewportHeight()
{
    viewport()->setFixedHeight(std::max(0, height() - 2 * frameWidth() - bottomGap()));
}

bool TextMessageWidgetsScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateViewportMargins();
    return MScrollArea::eventFilter(watched, event);
}

void TextMessageWidgetsScrollArea::scrollContentsBy(int dx, int dy)
{
    // Qt copies the pixels that stay in view only for a widget that no sibling
    // overlaps, and the vertical bar lies over the viewport: moving the column
    // would paint all of it again, every bubble in view, at each scroll and at
    // each arrival that keeps the view at the bottom. So the column moves
    // without painting, the viewport copies what stays in view beside the bar,
    // and only what scrolls in and the strip under the bar are painted.
    QWidget* content = widget();
    QWidget* port = viewport();
    if (content == nullptr || dx != 0 || !port->isVisible() || !content->updatesEnabled()) {
        MScrollArea::scrollContentsBy(dx, dy);
        return;
    }
    const QRect bar = barRectInViewport();
    QRect beside = port->rect();
    if (!bar.isEmpty()) {
        if (bar.left() <= beside.left())
            beside.setLeft(bar.right() + 1);
        else
            beside.setRight(bar.left() - 1);
    }
    content->setAttribute(Qt::WA_UpdatesDisabled, true);
    MScrollArea::scrollContentsBy(dx, dy);
    content->setAttribute(Qt::WA_UpdatesDisabled, false);
    port->scroll(0, dy, beside);
    if (!bar.isEmpty())
        port->update(bar);
}

QRect TextMessageWidgetsScrollArea::barRectInViewport() const
{
    const QScrollBar* bar = verticalScrollBar();
    // The bar sits in a container of the area's, which is what lies over the viewport.
    const QWidget* over = bar->parentWidget() != nullptr && bar->parentWidget()->parentWidget() == this ? bar->parentWidget() : bar;
    if (!over->isVisible())
        return QRect();
    const QRect inArea(over->mapTo(this, QPoint(0, 0)), over->size());
    return inArea.translated(-viewport()->mapTo(this, QPoint(0, 0))).intersected(viewport()->rect());
}

void TextMessageWidgetsScrollArea::updateViewportMargins()
{
    // The area keeps the bar's preferred width free beside the viewport,
    // which may be more than the thin bar is drawn.
    const QScrollBar* bar = verticalScrollBar();
    const int left = isRightToLeft() && bar->isVisible() ? -bar->sizeHint().width() : 0;
    const QMargins margins(left, 0, 0, bottomGap());
    if (viewportMargins() != margins)
        setViewportMargins(margins);
}

TextMessageWidgets::TextMessageWidgets(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_sliceTimer(new QTimer(this))
    , m_updateTimer(new QTimer(this))
    , m_arrivalTimer(new QTimer(this))
    , m_selectionEngine(new TextMessageWidgetsSelectionEngine(this))
{
    setObjectName(QStringLiteral("column"));
    setFocusPolicy(Qt::StrongFocus);
    // The column paints all of itself, and what it holds stays where it is
    // when it grows at the bottom: scrolled, what is already drawn moves
    // along, grown, only the new part is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    // The style's margins and gap of a widget's layout. The gap under the
    // last bubble lies under the viewport, kept by the scroll area: a bubble
    // that arrives grows the column only below what is in view, so the
    // scroll that follows can copy what stays in view.
    const QStyle* style = this->style();
    m_margins = QMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
        style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this), style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this), 0);
    m_bottomMargin = style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    m_spacing = style->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
    if (m_spacing < 0)
        m_spacing = style->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType, Qt::Vertical, nullptr, this);
    m_contentHeight = m_margins.top();
    for (QTimer* timer : { m_sliceTimer, m_updateTimer, m_arrivalTimer }) {
        timer->setSingleShot(true);
        timer->setInterval(0);
    }
    connect(m_sliceTimer, &QTimer::timeout, this, [this] {
        // A burst of this turn goes first: its bubbles show, these wait above the view.
        if (m_arrivalTimer->isActive())
            m_sliceTimer->start();
        else
            buildSlice();
    });
    connect(m_updateTimer, &QTimer::timeout, this, &TextMessageWidgets::updateWidgets);
    connect(m_arrivalTimer, &QTimer::timeout, this, &TextMessageWidgets::buildArrivals);
    updateWidgets();
    connect(viewContext->profile, &Profile::profileUpdated, this, &TextMessageWidgets::onProfileUpdatedEvent);
    // One connection for the column rather than one per bubble, which a
    // busy room would make and break by the thousand.
    connect(viewContext, &ViewContext::currentTextMessageEditChanged, this,
        [this](const CurrentTextMessageEdit& current, const CurrentTextMessageEdit& previous) {
            for (const CurrentTextMessageEdit* edit : { &current, &previous }) {
                if (edit->isNull || edit->roomId != m_roomId)
                    continue;
                const qsizetype position = lowerBound(edit->textMessageId);
                if (position < m_widgets.size() && m_widgets.at(position)->item().textMessageId == edit->textMessageId)
                    m_widgets.at(position)->update();
            }
        });
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::TextMessageCreatedModelEvent, ModelEventType::TextMessageDeletedModelEvent,
            ModelEventType::TextMessageUpdatedModelEvent, ModelEventType::RoomLoadedModelEvent },
        ModelEventKey::room(roomId), &TextMessageWidgets::onModelEvent);
}

void TextMessageWidgets::updateWidgets()
{
    m_updateTimer->stop();
    const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(m_roomId);
    if (room == nullptr)
        return;
    const QList<qint64> ids = room->textMessagePool->textMessagesIds();
    QList<qint64> missing;
    qsizetype j = 0;
    for (qint64 id : ids) {
        while (j < m_widgets.size() && m_widgets.at(j)->item().textMessageId < id)
            removeWidgetKeepingGroups(j);
        if (j < m_widgets.size() && m_widgets.at(j)->item().textMessageId == id)
            ++j;
        else if (!m_emptyIds.contains(id))
            missing.append(id);
    }
    while (j < m_widgets.size())
        removeWidgetKeepingGroups(j);
    m_pendingIds = missing;
    m_arrivalIds.clear();
    // A hidden column builds its first slice only; the rest waits until it
    // shows, or it would all be laid out in the one turn that shows it.
    if (!m_pendingIds.isEmpty() && (isVisible() || m_widgets.isEmpty()))
        buildSlice();
}

void TextMessageWidgets::buildSlice()
{
    // Each bubble is laid out as it is built and shown with its block at the
    // end, so the budget covers both. A hidden column's bubbles are laid out
    // when it shows, in that turn: its slice keeps half the budget for it.
    const qint64 budgetNs = qint64(s_sliceBudgetMs) * 1000000 / (isVisible() ? 1 : 2);
    QElapsedTimer elapsed;
    elapsed.start();
    // The bubbles a shown column gets above all others go into a hidden block
    // shown once at the end of the slice: each bubble shown on its own would
    // ask the window system where the pointer is.
    m_isStaging = isVisible();
    while (!m_pendingIds.isEmpty()) {
        const qint64 before = elapsed.nsecsElapsed();
        createWidget(m_pendingIds.takeLast());
        const qint64 now = elapsed.nsecsElapsed();
        m_slowestBubbleNs = std::max(m_slowestBubbleNs, now - before);
        // A long message costs many short ones: the slice ends before a bubble
        // as slow as the slowest so far would overrun it, but builds for half
        // its budget at least. Showing the staged bubbles takes its share.
        const qint64 showing = std::min(stagedCount() * m_showNsPerBubble, budgetNs / 2);
        if (now + showing + std::min(m_slowestBubbleNs, budgetNs / 2) >= budgetNs)
            break;
    }
    const int staged = stagedCount();
    const qint64 beforeShow = elapsed.nsecsElapsed();
    showStagedBlock();
    if (staged > 0) {
        // A running mean: one show that waited for the processor does not
        // shrink every slice after it.
        const qint64 perBubble = (elapsed.nsecsElapsed() - beforeShow) / staged;
        m_showNsPerBubble = m_showNsPerBubble == 0 ? perBubble : (3 * m_showNsPerBubble + perBubble) / 4;
    }
    m_isStaging = false;
    if (!m_pendingIds.isEmpty() && isVisible())
        m_sliceTimer->start();
}

TextMessageBlock* TextMessageWidgets::stagedBlockBefore(TextMessageWidget* next)
{
    // The slice builds newest first: its bubbles go on upward in one block
    // while each comes right above the one before.
    if (m_stagedBlock != nullptr && (m_stagedBlock->count() >= BlockCapacity || m_stagedBlock->bubbleAt(0) != next))
        showStagedBlock();
    // Hidden until the slice ends: its bubbles then show with it.
    if (m_stagedBlock == nullptr)
        m_stagedBlock = createBlock(Place::Before, BlockShown::Later, blockOf(next));
    return m_stagedBlock;
}

int TextMessageWidgets::stagedCount() const
{
    return m_stagedBlock != nullptr ? int(m_stagedBlock->count()) : 0;
}

void TextMessageWidgets::showStagedBlock()
{
    TextMessageBlock* block = std::exchange(m_stagedBlock, nullptr);
    if (block != nullptr)
        showHiddenBlock(block);
}

void TextMessageWidgets::showHiddenBlock(TextMessageBlock* block)
{
    // Laid out and placed while hidden, shown with all its bubbles at once,
    // and then the blocks under it moved down.
    TextMessageSection* section = sectionOf(block);
    const qsizetype index = section->indexOf(block);
    block->resize(bubbleWidth(), block->height());
    block->layOut();
    const int top = section->topAt(index);
    block->move(0, top);
    // The bubble under it may have lost its nickname line to the last of
    // them: it takes its new height in the same change.
    int line = sectionTopAt(m_sections.lastIndexOf(section)) + top;
    TextMessageBlock* nextBlock = nullptr;
    if (block->count() > 0) {
        const qsizetype after = lowerBound(block->bubbleAt(block->count() - 1)->item().textMessageId) + 1;
        const TextMessageWidget* next = after < m_widgets.size() ? m_widgets.at(after) : nullptr;
        if (next != nullptr && !blockOf(next)->isHidden() && next->lastSizeHint().height() != next->height()) {
            nextBlock = blockOf(next);
            line = std::max(line, geometryOf(next).bottom() + 1);
        }
    }
    growAbove(line, [&] {
        if (nextBlock != nullptr)
            nextBlock->layOutChanged();
        block->show();
        if (section->layOut(index))
            onSectionHeightChanged(section);
    });
}

QAbstractScrollArea* TextMessageWidgets::scrollArea() const
{
    return parentWidget() != nullptr ? qobject_cast<QAbstractScrollArea*>(parentWidget()->parentWidget()) : nullptr;
}

void TextMessageWidgets::growAbove(int top, const std::function<void()>& grow)
{
    // What lies under that line in the column moves down by what the change
    // adds above it. While the view follows the bottom and lies wholly under
    // the line, the view follows at once, before anything is painted: what
    // is in view stays where it is on screen, and none of it is moved with
    // painting or painted again (building a long room above the view would
    // otherwise paint every bubble in view again at each slice).
    QAbstractScrollArea* area = scrollArea();
    QScrollBar* bar = area != nullptr ? area->verticalScrollBar() : nullptr;
    if (bar == nullptr || !isVisible() || bar->isSliderDown() || bar->value() < bar->maximum() || bar->value() < top) {
        grow();
        return;
    }
    // Whatever moves into view or within it moves without painting: the
    // sections from the line down to the view's bottom, within the section
    // the line crosses its blocks, and within the block it crosses its bubbles.
    const QRect moving(0, top, width(), bar->value() + area->viewport()->height() - top);
    QList<QWidget*> quiet { this };
    QRect band = moving;
    QList<QWidget*> items(m_sections.cbegin(), m_sections.cend());
    // Sections, then blocks, then bubbles.
    for (int level = 0; level < 3; ++level) {
        const QWidget* crossed = nullptr;
        for (QWidget* item : std::as_const(items)) {
            const QRect place = item->geometry();
            if (!place.intersects(band))
                continue;
            quiet.append(item);
            if (place.top() <= band.top() && place.bottom() >= band.top())
                crossed = item;
        }
        if (crossed == nullptr || level == 2)
            break;
        band.translate(-crossed->pos());
        items = static_cast<const TextMessageStack*>(crossed)->items();
    }
    for (QWidget* widget : std::as_const(quiet))
        widget->setAttribute(Qt::WA_UpdatesDisabled, true);
    const int value = bar->value();
    const int contentHeight = m_contentHeight;
    grow();
    // The area makes the column as high and the view follows the bottom.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area, &request);
    for (QWidget* widget : std::as_const(quiet))
        widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (bar->value() != value + m_contentHeight - contentHeight)
        update();
}

int TextMessageWidgets::sectionTopAt(qsizetype index) const
{
    return stackedTopAt(m_sections, index, m_spacing, m_margins.top());
}

void TextMessageWidgets::placeSectionsFrom(qsizetype index)
{
    // One whose blocks are all hidden or empty is as high as nothing.
    const int contentHeight = stackFrom(m_sections, std::max<qsizetype>(index, 0), m_margins.left(), bubbleWidth(), m_spacing,
        m_margins.top(), [](const TextMessageSection* section) { return section->height() > 0 ? section->height() : -1; });
    if (contentHeight != m_contentHeight) {
        m_contentHeight = contentHeight;
        // The scroll area hears of it on its next turn and makes the column as high.
        updateGeometry();
    }
}

void TextMessageWidgets::onBlockHeightChanged(TextMessageBlock* block)
{
    TextMessageSection* section = sectionOf(block);
    if (!block->isHidden() && section->layOut(section->indexOf(block)))
        onSectionHeightChanged(section);
}

void TextMessageWidgets::onSectionHeightChanged(TextMessageSection* section)
{
    placeSectionsFrom(m_sections.lastIndexOf(section));
}

int TextMessageWidgets::bubbleWidth() const
{
    return std::max(0, width() - m_margins.left() - m_margins.right());
}

QSize TextMessageWidgets::sizeHint() const
{
    return QSize(m_margins.left() + m_margins.right(), m_contentHeight);
}

QSize TextMessageWidgets::minimumSizeHint() const
{
    return sizeHint();
}

void TextMessageWidgets::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Grown or shrunk at the bottom, nothing moves; at another width every
    // bubble wraps its text again.
    if (event->oldSize().width() == width())
        return;
    const int sectionWidth = bubbleWidth();
    for (TextMessageSection* section : std::as_const(m_sections)) {
        section->resize(sectionWidth, section->height());
        section->layOut();
    }
    placeSectionsFrom(0);
}

int TextMessageWidgets::heightInViewAtBottom() const
{
    const QAbstractScrollArea* area = scrollArea();
    if (area == nullptr)
        return parentWidget() != nullptr ? parentWidget()->height() : height();
    // The bar is at its end while the view follows the bottom, before the
    // area has heard of the column's new height as well as after.
    const QScrollBar* bar = area->verticalScrollBar();
    return bar->value() >= bar->maximum() ? area->viewport()->height() : 0;
}

void TextMessageWidgets::buildArrivals()
{
    QList<qint64> arrivals = std::exchange(m_arrivalIds, {});
    if (arrivals.isEmpty())
        return;
    if (!isVisible()) {
        m_pendingIds.append(arrivals);
        return;
    }
    // Newest first, until the view's height is filled: what is under the
    // bottom of the view once the burst is in. Each bubble is laid out at the
    // width it will have; the block is placed where the column puts it and
    // shown once it is complete, so that showing it lays nothing out twice.
    const int inView = heightInViewAtBottom();
    const int width = bubbleWidth();
    TextMessageBlock* block = nullptr;
    int filled = 0;
    while (!arrivals.isEmpty() && filled < inView && (block == nullptr || block->count() < BlockCapacity)) {
        const qint64 id = arrivals.takeLast();
        const TextMessageItem item = TextMessageItem::createFrom(m_viewContext, m_roomId, id);
        if (item.isNull)
            continue;
        if (item.content.isEmpty()) {
            m_emptyIds.insert(id);
            continue;
        }
        // Under the last shown bubble: the arrivals left to the slices go above.
        if (block == nullptr)
            block = createBlock(Place::AtBottom, BlockShown::Later);
        auto* widget = new TextMessageWidget(m_roomId, m_viewContext, item, block);
        const qsizetype position = lowerBound(id);
        m_widgets.insert(position, widget);
        block->insert(0, widget);
        widget->layOutForWidth(width);
        widget->show();
        updateNicknameVisibility(position, position + 1);
        filled += widget->sizeHint().height() + m_spacing;
    }
    if (block != nullptr)
        showHiddenBlock(block);
    m_pendingIds.append(arrivals);
    if (!m_pendingIds.isEmpty())
        m_sliceTimer->start();
}

void TextMessageWidgets::scheduleUpdate()
{
    if (!m_updateTimer->isActive())
        m_updateTimer->start();
}

QRect TextMessageWidgets::geometryOf(const TextMessageWidget* widget) const
{
    return QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
}

qint64 TextMessageWidgets::newestId() const
{
    return m_widgets.isEmpty() ? std::numeric_limits<qint64>::min() : m_widgets.constLast()->item().textMessageId;
}

qsizetype TextMessageWidgets::lowerBound(qint64 textMessageId) const
{
    const auto it = std::lower_bound(m_widgets.cbegin(), m_widgets.cend(), textMessageId,
        [](const TextMessageWidget* widget, qint64 id) { return widget->item().textMessageId < id; });
    return it - m_widgets.cbegin();
}

TextMessageBlock* TextMessageWidgets::blockOf(const TextMessageWidget* widget)
{
    return static_cast<TextMessageBlock*>(widget->parentWidget());
}

TextMessageSection* TextMessageWidgets::sectionOf(const TextMessageBlock* block)
{
    return static_cast<TextMessageSection*>(block->parentWidget());
}

TextMessageSection* TextMessageWidgets::createSection(qsizetype index)
{
    auto* section = new TextMessageSection(m_spacing, this);
    section->setHeightChangedHandler(
        [this](TextMessageStack* changed) { onSectionHeightChanged(static_cast<TextMessageSection*>(changed)); });
    section->resize(bubbleWidth(), 0);
    m_sections.insert(index, section);
    section->show();
    return section;
}

TextMessageBlock* TextMessageWidgets::createBlock(Place place, BlockShown shown, TextMessageBlock* next)
{
    TextMessageSection* section = nullptr;
    qsizetype index = 0;
    if (place == Place::AtBottom) {
        section = !m_sections.isEmpty() && m_sections.constLast()->count() < SectionCapacity ? m_sections.constLast()
                                                                                             : createSection(m_sections.size());
        index = section->count();
    } else {
        section = sectionOf(next);
        index = section->indexOf(next);
        const qsizetype sectionIndex = m_sections.lastIndexOf(section);
        // Above the first block of a full section (at the column's top): at
        // the end of the section before while it has room, else in a section
        // of its own. Inside a full section, rarely, it holds one block more.
        if (section->count() >= SectionCapacity && index == 0) {
            if (sectionIndex > 0 && m_sections.at(sectionIndex - 1)->count() < SectionCapacity) {
                section = m_sections.at(sectionIndex - 1);
                index = section->count();
            } else {
                section = createSection(sectionIndex);
            }
        }
    }
    auto* block = new TextMessageBlock(m_spacing, section);
    block->setHeightChangedHandler([this](TextMessageStack* changed) { onBlockHeightChanged(static_cast<TextMessageBlock*>(changed)); });
    // Placed when it takes its first bubble, or when it shows.
    block->resize(bubbleWidth(), 0);
    if (shown == BlockShown::Later)
        block->hide();
    section->insert(index, block);
    if (shown == BlockShown::Now)
        block->show();
    markBottomStacks();
    return block;
}

void TextMessageWidgets::markBottomStacks()
{
    TextMessageSection* section = m_sections.isEmpty() ? nullptr : m_sections.constLast();
    TextMessageStack* block
        = section != nullptr && section->count() > 0 ? static_cast<TextMessageStack*>(section->items().constLast()) : nullptr;
    for (auto [marked, now] :
        { std::pair { &m_bottomSection, static_cast<TextMessageStack*>(section) }, std::pair { &m_bottomBlock, block } }) {
        if (*marked == now)
            continue;
        if (*marked != nullptr)
            (*marked)->setGrowsAtBottom(false);
        *marked = now;
        if (now != nullptr)
            now->setGrowsAtBottom(true);
    }
}

TextMessageWidget* TextMessageWidgets::createWidget(qint64 textMessageId)
{
    const qsizetype position = lowerBound(textMessageId);
    if (position < m_widgets.size() && m_widgets.at(position)->item().textMessageId == textMessageId)
        return nullptr;
    const TextMessageItem item = TextMessageItem::createFrom(m_viewContext, m_roomId, textMessageId);
    if (item.isNull)
        return nullptr;
    if (item.content.isEmpty()) {
        m_emptyIds.insert(textMessageId);
        return nullptr;
    }
    TextMessageBlock* block = nullptr;
    qsizetype index = 0;
    if (position == m_widgets.size()) {
        block = m_widgets.isEmpty() ? nullptr : blockOf(m_widgets.constLast());
        if (block == nullptr || block->count() >= BlockCapacity)
            block = createBlock(Place::AtBottom);
        index = block->count();
    } else if (m_isStaging && blockOf(m_widgets.at(position))->indexOf(m_widgets.at(position)) == 0) {
        // Above a block (at the column's top, or between the bubbles a burst
        // showed at once): into the slice's hidden block, shown once.
        block = stagedBlockBefore(m_widgets.at(position));
    } else if (position == 0) {
        block = blockOf(m_widgets.constFirst());
        if (block->count() >= BlockCapacity)
            block = createBlock(Place::Before, BlockShown::Now, block);
    } else {
        TextMessageWidget* next = m_widgets.at(position);
        block = blockOf(next);
        index = block->indexOf(next);
        // Between two blocks (the bubbles of a burst built after those in
        // view): under the block before while it has room, else in a block
        // of its own, so that the blocks stay small.
        if (index == 0) {
            TextMessageBlock* previous = blockOf(m_widgets.at(position - 1));
            if (previous->count() < BlockCapacity) {
                block = previous;
                index = previous->count();
            } else if (block->count() >= BlockCapacity) {
                block = createBlock(Place::Before, BlockShown::Now, block);
            }
        }
    }
    auto* widget = new TextMessageWidget(m_roomId, m_viewContext, item, block);
    m_widgets.insert(position, widget);
    // Its nickname line decided before it is placed: a block that takes its
    // place in the column places it at once, at the height it asks for.
    updateNicknameVisibility(position, position + 1);
    // Laid out now at the width it will have, so that the slice's budget
    // covers it and showing its block lays nothing out twice.
    if (block == m_stagedBlock)
        widget->layOutForWidth(bubbleWidth());
    block->insert(index, widget);
    // At once rather than on the next turn, so that it is painted in the
    // turn it came.
    widget->show();
    return widget;
}

void TextMessageWidgets::removeWidgetAt(qsizetype index, bool deleteNow)
{
    TextMessageWidget* widget = m_widgets.takeAt(index);
    TextMessageBlock* block = blockOf(widget);
    TextMessageSection* section = sectionOf(block);
    if (!deleteNow)
        widget->hide();
    block->remove(widget);
    // The last bubble of a block takes its block with it, and the last block its section.
    QWidget* gone = widget;
    if (block->count() == 0) {
        section->remove(block);
        gone = block;
        if (section->count() == 0) {
            m_sections.removeAt(m_sections.lastIndexOf(section));
            gone = section;
        }
        markBottomStacks();
    }
    if (deleteNow) {
        delete gone;
        return;
    }
    gone->hide();
    gone->deleteLater();
}

void TextMessageWidgets::removeWidgetKeepingGroups(qsizetype index)
{
    const bool headedAGroup = m_widgets.at(index)->isUserNicknameVisible();
    removeWidgetAt(index, false);
    if (headedAGroup && index < m_widgets.size())
        m_widgets.at(index)->setUserNicknameVisible(true);
}

void TextMessageWidgets::removeAllWidgets()
{
    m_widgets.clear();
    m_stagedBlock = nullptr;
    qDeleteAll(std::exchange(m_sections, {}));
    markBottomStacks();
    placeSectionsFrom(0);
    m_pendingIds.clear();
    m_arrivalIds.clear();
    m_emptyIds.clear();
}

void TextMessageWidgets::updateNicknameVisibility(qsizetype from, qsizetype to)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i <= to && i < m_widgets.size(); ++i) {
        const TextMessageItem& item = m_widgets.at(i)->item();
        bool continuesGroup = false;
        if (i > 0) {
            const TextMessageItem& previous = m_widgets.at(i - 1)->item();
            continuesGroup = previous.authorId == item.authorId && item.createdTime - previous.createdTime <= GroupIntervalMillis;
        }
        m_widgets.at(i)->setUserNicknameVisible(!continuesGroup);
    }
}

void TextMessageWidgets::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::TextMessageCreatedModelEvent: {
        const auto& created = static_cast<const TextMessageCreatedModelEvent&>(event);
        const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(m_roomId);
        if (room == nullptr)
            return;
        // The common case of a live chat: one new message under all others,
        // built at once; more in the same turn are built when it is over.
        const qint64 id = created.m_textMessageId;
        const bool isNewest = id > newestId() && (m_pendingIds.isEmpty() || id > m_pendingIds.constLast())
            && (m_arrivalIds.isEmpty() || id > m_arrivalIds.constLast());
        if (room->m_isRoomStateLoaded && isNewest && !m_updateTimer->isActive() && !isVisible()) {
            m_pendingIds.append(std::exchange(m_arrivalIds, {}));
            m_pendingIds.append(id);
        } else if (room->m_isRoomStateLoaded && isNewest && !m_updateTimer->isActive() && m_arrivalTimer->isActive())
            m_arrivalIds.append(id);
        else if (room->m_isRoomStateLoaded && isNewest && !m_updateTimer->isActive()) {
            createWidget(id);
            m_arrivalTimer->start();
        } else if (room->m_isRoomStateLoaded && !isNewest)
            updateWidgets();
        else
            scheduleUpdate();
        return;
    }
    case ModelEventType::TextMessageDeletedModelEvent: {
        // Its bubble goes, or it is no longer waiting to be built.
        const qint64 id = static_cast<const TextMessageDeletedModelEvent&>(event).m_textMessageId;
        const qsizetype position = lowerBound(id);
        if (position < m_widgets.size() && m_widgets.at(position)->item().textMessageId == id)
            removeWidgetKeepingGroups(position);
        m_pendingIds.removeOne(id);
        m_arrivalIds.removeOne(id);
        m_emptyIds.remove(id);
        return;
    }
    case ModelEventType::RoomLoadedModelEvent:
        updateWidgets();
        return;
    case ModelEventType::TextMessageUpdatedModelEvent: {
        const auto& updated = static_cast<const TextMessageUpdatedModelEvent&>(event);
        m_emptyIds.remove(updated.m_textMessageId);
        const qsizetype position = lowerBound(updated.m_textMessageId);
        if (position < m_widgets.size() && m_widgets.at(position)->item().textMessageId == updated.m_textMessageId)
            removeWidgetAt(position, false);
        updateWidgets();
        return;
    }
    default:
        return;
    }
}

void TextMessageWidgets::onProfileUpdatedEvent(const ProfileUpdatedEvent& event)
{
    // Alignment and shape are fixed when a bubble is built.
    if (TextMessagePaneConfig::getFrom(event.oldConfigSections()).m_useLeftAlignedChatLayout
        == TextMessagePaneConfig::getFrom(event.newConfigSections()).m_useLeftAlignedChatLayout)
        return;
    removeAllWidgets();
    updateWidgets();
}

void TextMessageWidgets::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // What was built before the column showed is placed now, at its width.
    qsizetype firstMoved = -1;
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        TextMessageSection* section = m_sections.at(i);
        bool changed = false;
        for (QWidget* item : section->items())
            changed |= static_cast<TextMessageBlock*>(item)->layOutDeferred();
        changed = (changed && section->layOut()) || section->layOutDeferred();
        if (changed && firstMoved < 0)
            firstMoved = i;
    }
    if (firstMoved >= 0)
        placeSectionsFrom(firstMoved);
    // A hidden scroll area did not hear of the height the column took meanwhile.
    updateGeometry();
    if (!m_pendingIds.isEmpty())
        m_sliceTimer->start();
}

void TextMessageWidgets::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new TextMessageWidgetsContextMenu(m_roomId, m_viewContext, this);
    if (menu->actions().isEmpty()) {
        menu->deleteLater();
        return;
    }
    event->accept();
    menu->popup();
}

QColor TextMessageWidgets::backgroundColor(const QWidget* widget)
{
    const MPalette* palette = MPalette::instance(widget);
    return palette->bg(palette->isDark() ? 1 : 0);
}

void TextMessageWidgets::paintEvent(QPaintEvent* event)
{
    // The sections paint their own background; after a scroll the toolkit
    // asks for the column's whole part in view, sections included.
    QRegion background = event->region();
    const QRect painted = event->rect();
    for (const TextMessageSection* section : m_sections) {
        if (section->isVisible() && section->geometry().intersects(painted))
            background -= section->geometry();
    }
    QPainter painter(this);
    const QColor color = backgroundColor(this);
    for (const QRect& rect : background)
        painter.fillRect(rect, color);
}

} // namespace text_message_pane_impl
