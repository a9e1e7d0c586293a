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
#include "model_events/textmessagecreatedmodelevent.h"
#include "model_events/textmessageupdatedmodelevent.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "text_message_pane/src/impl/scrollareaviewportsizewatcher.h"
#include "text_message_pane/src/impl/textmessagecolumnlayout.h"
#include "text_message_pane/src/impl/textmessagewidget.h"
#include "text_message_pane/src/impl/textmessagewidgetscontextmenu.h"
#include "text_message_pane/src/impl/textmessagewidgetsselectionengine.h"
#include "text_message_pane/src/impl/typingindicatorwidget.h"
#include "text_message_pane/src/impl/undeliveredtextmessageswidget.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace text_message_pane_impl {

namespace {

// A message continues its author's group when it came at most a minute after the one before.
constexpr qint64 GroupIntervalMillis = 60000;

/// A run of bubbles in the column. It paints the column's background under
/// them itself: to the toolkit it is opaque, so what it holds does not count
/// in the column's opaque region, which is worked out again after every
/// change of the column and would otherwise reach every bubble of the room.
class TextMessageBlock : public QWidget
{
public:
    explicit TextMessageBlock(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // It grows at the bottom: only its new part is painted, as in the
        // column, while what it holds is copied when the view follows.
        setAttribute(Qt::WA_StaticContents);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), TextMessageWidgets::backgroundColor(this));
    }
};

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
    connect(viewContext->profile, &Profile::profileUpdated, this, &TextMessagePaneImpl::onProfileUpdated);
}

void TextMessagePaneImpl::reloadConfigFromProfile()
{
    const Profile* profile = m_viewContext->profile;
    setLayoutDirection(RegionalConfig::getFrom(profile).m_bUseRTL ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
    const TextMessagePaneConfig& config = TextMessagePaneConfig::getFrom(profile);
    QFont paneFont = QApplication::font();
    FontUtil::stepFontSize(1, &paneFont, this);
    paneFont.setFamily(config.m_fontFamily);
    FontUtil::scaleFontSize(config.m_zoomPercent / 100.0, &paneFont);
    setFont(paneFont);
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
        // The bars' rule made the viewport as high as the area; the column's
        // gap under the viewport is kept.
        viewport()->setFixedHeight(std::max(0, height() - 2 * frameWidth() - m_column->bottomMargin()));
    }
    return MScrollArea::event(event);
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
    const QMargins margins(left, 0, 0, m_column != nullptr ? m_column->bottomMargin() : 0);
    if (viewportMargins() != margins)
        setViewportMargins(margins);
}

TextMessageWidgets::TextMessageWidgets(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_layout(new TextMessageColumnLayout(this))
    , m_sliceTimer(new QTimer(this))
    , m_updateTimer(new QTimer(this))
    , m_selectionEngine(new TextMessageWidgetsSelectionEngine(this))
{
    setObjectName(QStringLiteral("column"));
    setFocusPolicy(Qt::StrongFocus);
    // The column paints all of itself, and what it holds stays where it is
    // when it grows at the bottom: scrolled, what is already drawn moves
    // along, grown, only the new part is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    m_layout->setAlignment(Qt::AlignTop);
    // The gap under the last bubble lies under the viewport, kept by the
    // scroll area: a bubble that arrives grows the column only below what is
    // in view, so the scroll that follows can copy what stays in view.
    QMargins margins = m_layout->contentsMargins();
    m_bottomMargin = margins.bottom();
    margins.setBottom(0);
    m_layout->setContentsMargins(margins);
    for (QTimer* timer : { m_sliceTimer, m_updateTimer }) {
        timer->setSingleShot(true);
        timer->setInterval(0);
    }
    connect(m_sliceTimer, &QTimer::timeout, this, &TextMessageWidgets::buildSlice);
    connect(m_updateTimer, &QTimer::timeout, this, &TextMessageWidgets::updateWidgets);
    updateWidgets();
    connect(viewContext->profile, &Profile::profileUpdated, this, &TextMessageWidgets::onProfileUpdatedEvent);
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
    // A hidden column builds its first slice only; the rest waits until it
    // shows, or it would all be laid out in the one turn that shows it.
    if (!m_pendingIds.isEmpty() && (isVisible() || m_widgets.isEmpty()))
        buildSlice();
}

void TextMessageWidgets::buildSlice()
{
    // Each bubble is shown and laid out as it is built, so the budget covers
    // its layout as well. A hidden column's bubbles are laid out when it
    // shows, in that turn: its slice keeps half the budget for it.
    const qint64 budgetNs = qint64(s_sliceBudgetMs) * 1000000 / (isVisible() ? 1 : 2);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!m_pendingIds.isEmpty()) {
        const qint64 before = elapsed.nsecsElapsed();
        createWidget(m_pendingIds.takeLast());
        const qint64 now = elapsed.nsecsElapsed();
        m_slowestBubbleNs = std::max(m_slowestBubbleNs, now - before);
        // A long message costs many short ones: the slice ends before a bubble
        // as slow as the slowest so far would overrun it, but builds for half
        // its budget at least.
        if (now + std::min(m_slowestBubbleNs, budgetNs / 2) >= budgetNs)
            break;
    }
    if (!m_pendingIds.isEmpty() && isVisible())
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

TextMessageColumnLayout* TextMessageWidgets::blockLayout(QWidget* block) const
{
    return static_cast<TextMessageColumnLayout*>(block->layout());
}

QWidget* TextMessageWidgets::createBlock(int columnIndex)
{
    auto* block = new TextMessageBlock(this);
    auto* layout = new TextMessageColumnLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(m_layout->spacing());
    m_layout->insertWidget(columnIndex, block);
    block->show();
    return block;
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
    QWidget* block = nullptr;
    int index = 0;
    if (position == m_widgets.size()) {
        block = m_widgets.isEmpty() ? nullptr : m_widgets.constLast()->parentWidget();
        if (block == nullptr || blockLayout(block)->count() >= BlockCapacity)
            block = createBlock(m_layout->count());
        index = blockLayout(block)->count();
    } else if (position == 0) {
        block = m_widgets.constFirst()->parentWidget();
        if (blockLayout(block)->count() >= BlockCapacity)
            block = createBlock(0);
    } else {
        TextMessageWidget* next = m_widgets.at(position);
        block = next->parentWidget();
        index = blockLayout(block)->indexOf(next);
    }
    auto* widget = new TextMessageWidget(m_roomId, m_viewContext, item, block);
    blockLayout(block)->insertWidget(index, widget);
    m_widgets.insert(position, widget);
    updateNicknameVisibility(position, position + 1);
    // At once rather than on the next turn, which would lay the column out
    // for each bubble.
    widget->show();
    return widget;
}

void TextMessageWidgets::removeWidgetAt(qsizetype index, bool deleteNow)
{
    TextMessageWidget* widget = m_widgets.takeAt(index);
    QWidget* block = widget->parentWidget();
    blockLayout(block)->removeWidget(widget);
    const bool blockEmpty = blockLayout(block)->count() == 0;
    if (blockEmpty)
        m_layout->removeWidget(block);
    if (deleteNow) {
        if (blockEmpty)
            delete block;
        else
            delete widget;
        return;
    }
    widget->hide();
    widget->deleteLater();
    if (blockEmpty) {
        block->hide();
        block->deleteLater();
    }
}

// The lines around a deleted one keep their groups, and with them the
// nickname and time the operator read there: two lines of a visitor on
// either side of a deleted answer stay two groups. Only the line after a
// group's first one, deleted, heads the group in its place.
void TextMessageWidgets::removeWidgetKeepingGroups(qsizetype index)
{
    const bool headedAGroup = m_widgets.at(index)->isUserNicknameVisible();
    removeWidgetAt(index, false);
    if (headedAGroup && index < m_widgets.size())
        m_widgets.at(index)->setUserNicknameVisible(true);
}

void TextMessageWidgets::removeAllWidgets()
{
    while (!m_widgets.isEmpty())
        removeWidgetAt(m_widgets.size() - 1, true);
    m_pendingIds.clear();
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
        // The common case of a live chat: one new message under all others.
        const bool isNewest
            = created.m_textMessageId > newestId() && (m_pendingIds.isEmpty() || created.m_textMessageId > m_pendingIds.constLast());
        if (room->m_isRoomStateLoaded && isNewest && !m_updateTimer->isActive() && !isVisible())
            m_pendingIds.append(created.m_textMessageId);
        else if (room->m_isRoomStateLoaded && isNewest && !m_updateTimer->isActive())
            createWidget(created.m_textMessageId);
        else if (room->m_isRoomStateLoaded && !isNewest)
            updateWidgets();
        else
            scheduleUpdate();
        return;
    }
    case ModelEventType::TextMessageDeletedModelEvent:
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
    // The blocks paint their own background; after a scroll the toolkit asks
    // for the column's whole part in view, blocks included.
    QRegion background = event->region();
    const QRect painted = event->rect();
    for (int i = 0; i < m_layout->count(); ++i) {
        const QWidget* block = m_layout->itemAt(i)->widget();
        if (block != nullptr && block->isVisible() && block->geometry().intersects(painted))
            background -= block->geometry();
    }
    QPainter painter(this);
    const QColor color = backgroundColor(this);
    for (const QRect& rect : background)
        painter.fillRect(rect, color);
}

} // namespace text_message_pane_impl
