#include "text_message_pane/src/impl/textmessagewidget.h"

#include "config/textmessagepaneconfig.h"
#include "model_core/model.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/maction.h"
#include "text_message_pane/src/impl/msg.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "view_context/viewcontext.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QTransform>

#include <cmath>

namespace text_message_pane_impl {

namespace {

constexpr int BubbleRadiusInDip = 16;
constexpr int BodySpacingInDip = 2;
constexpr int OutlineWidthInDip = 2;
const QColor OutlineColor(0x00, 0x96, 0xFF);
constexpr double OwnTextWidthFactor = 0.8;
constexpr double EditedTimeContrast = 4.5;

QSize roundedSize(const QSizeF& size)
{
    return QSize(int(std::round(size.width())), int(std::round(size.height())));
}

/// Fonts kept for the life of the application, one for each font a bubble
/// asks for. Text shaped with a kept font reuses its font engines, and with
/// them the search for fallback fonts (the caption's isolate has no glyph in
/// most fonts); a font made afresh for each bubble would look them up again
/// through the font configuration whenever the font cache had let them go.
class KeptFonts
{
public:
    /// The font itself, as kept.
    static QFont caption(const QFont& font)
    {
        return find(instance().m_captions, font, [](QFont kept) { return kept; });
    }

    /// One step smaller, measured once.
    static QFont editedTime(const QFont& font)
    {
        return find(instance().m_editedTimes, font, [](QFont smaller) {
            FontUtil::stepFontSize(-1, &smaller, nullptr);
            return smaller;
        });
    }

private:
    static KeptFonts& instance()
    {
        static KeptFonts* fonts = [] {
            // Let go while the application's fonts are still there.
            qAddPostRoutine([] {
                instance().m_captions.clear();
                instance().m_editedTimes.clear();
            });
            return new KeptFonts;
        }();
        return *fonts;
    }

    template <typename Make> static QFont find(QHash<QFont, QFont>& kept, const QFont& font, Make make)
    {
        auto it = kept.constFind(font);
        if (it == kept.constEnd())
            it = kept.insert(font, make(font));
        return it.value();
    }

    QHash<QFont, QFont> m_captions;
    QHash<QFont, QFont> m_editedTimes;
};

} // namespace

TextMessageUserNicknameWidget::TextMessageUserNicknameWidget(
    qint64 roomId, ViewContext* viewContext, const TextMessageItem& item, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_item(item)
{
    setObjectName(QStringLiteral("nickname"));
    updateDocumentContent();
}

TextMessageUserNicknameWidget::~TextMessageUserNicknameWidget() = default;

void TextMessageUserNicknameWidget::updateDocumentContent()
{
    m_layout.reset();
    m_elidedLayout.reset();
    updateGeometry();
}

std::unique_ptr<QTextLayout> TextMessageUserNicknameWidget::layOutCaption(const QString& caption, QSize* size) const
{
    // One line, as wide as the text, in the widget's direction.
    auto layout = std::make_unique<QTextLayout>(caption, KeptFonts::caption(font()));
    layout->setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(layoutDirection());
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    *size = line.isValid() ? roundedSize(QSizeF(line.naturalTextWidth(), line.height())) : QSize();
    return layout;
}

const QTextLayout& TextMessageUserNicknameWidget::captionLayout() const
{
    // Laid out once and kept for every paint.
    if (m_layout == nullptr)
        m_layout = layOutCaption(m_item.caption(), &m_size);
    return *m_layout;
}

const QTextLayout& TextMessageUserNicknameWidget::shownLayout() const
{
    const QTextLayout& whole = captionLayout();
    if (width() >= m_size.width())
        return whole;
    // Narrower than the caption: the nickname is elided, the time stays whole.
    if (m_elidedLayout == nullptr || m_elidedWidth != width()) {
        const QFontMetrics metrics(KeptFonts::caption(font()));
        const QString time = m_item.captionTime();
        const int room = std::max(0, width() - metrics.horizontalAdvance(time));
        const QString nickname = metrics.elidedText(OutsideText::singleLine(m_item.nickname), Qt::ElideRight, room);
        QSize size;
        m_elidedLayout = layOutCaption(m_item.captionWithNickname(nickname), &size);
        m_elidedWidth = width();
    }
    return *m_elidedLayout;
}

QString TextMessageUserNicknameWidget::text() const
{
    return m_item.caption();
}

QString TextMessageUserNicknameWidget::shownText() const
{
    return shownLayout().text();
}

QSize TextMessageUserNicknameWidget::sizeHint() const
{
    return captionLayout().text().isEmpty() ? QWidget::sizeHint() : m_size;
}

QSize TextMessageUserNicknameWidget::minimumSizeHint() const
{
    return sizeHint();
}

void TextMessageUserNicknameWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(MPalette::instance(this)->qpalette().color(QPalette::Text));
    shownLayout().draw(&painter, QPointF(0, 0));
}

void TextMessageUserNicknameWidget::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new TextMessageUserNicknameWidgetContextMenu(m_roomId, m_viewContext, m_item.textMessageId, this);
    if (menu->actions().isEmpty()) {
        menu->deleteLater();
        return;
    }
    event->accept();
    menu->popup();
}

void TextMessageUserNicknameWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        updateDocumentContent();
    QWidget::changeEvent(event);
}

TextMessageUserNicknameWidgetContextMenu::TextMessageUserNicknameWidgetContextMenu(
    qint64 roomId, ViewContext* viewContext, qint64 textMessageId, QWidget* parent)
    : MMenu(parent)
    , m_item(TextMessageItem::createFrom(viewContext, roomId, textMessageId))
{
    setObjectName(QStringLiteral("nicknameMenu"));
    addTitle(m_item.nickname);
    auto* copy = new MAction(Glyphs::copyText(), Msg::copy_nickname(), this);
    copy->setObjectName(QStringLiteral("copyNickname"));
    const QString nickname = m_item.nickname;
    connect(copy, &QAction::triggered, copy, [nickname] { QGuiApplication::clipboard()->setText(nickname, QClipboard::Clipboard); });
    addAction(copy);
}

TextMessageEditedTimeWidget::TextMessageEditedTimeWidget(const TextMessageItem& item, QWidget* parent)
    : MLabel(parent)
    , m_item(item)
{
    setObjectName(QStringLiteral("editedTime"));
    if (item.editedTime == 0) {
        hide();
        return;
    }
    setFont(KeptFonts::editedTime(font()));
    setTextElidingEnabled(false);
    setTextContrastLevel(2);
    // Not translated.
    setText(QStringLiteral("edited: ") + TextMessageItem::formatTime(item.editedTime));
}

TextMessageEditedTimeWidget::~TextMessageEditedTimeWidget() = default;

TextMessageWidget::TextMessageWidget(qint64 roomId, ViewContext* viewContext, const TextMessageItem& item, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_item(item)
    , m_leftAlignedLayout(TextMessagePaneConfig::getFrom(viewContext->profile).m_useLeftAlignedChatLayout)
{
    setFocusPolicy(Qt::NoFocus);
    m_alignment = isOwnMessage() ? Qt::AlignRight : Qt::AlignLeft;
    m_showsNickname = !isSystem();
    m_content = new TextMessageContentWidget(roomId, viewContext, item, this);
    m_content->setObjectName(QStringLiteral("content"));
    if (item.editedTime != 0)
        m_editedTime = new TextMessageEditedTimeWidget(item, this);
    for (QWidget* child : { static_cast<QWidget*>(m_content), static_cast<QWidget*>(m_editedTime) }) {
        if (child != nullptr)
            child->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
}

QMargins TextMessageWidget::contentMargins()
{
    static const QMargins ContentMargins(14, 6, 14, 6);
    return ContentMargins;
}

TextMessageWidget::Places TextMessageWidget::places() const
{
    // The nickname line over the body on the bubble's side; the body as wide
    // as the text or the edited time, whichever is wider, inside the inner
    // margins; the text centred in it and the edited time on its far side,
    // under the text. Children are placed by hand: a layout of their own
    // would be activated again for every bubble a busy room adds.
    Places places;
    const QMargins margins = innerMargins();
    const auto visibleHint
        = [](const QWidget* child) { return child != nullptr && !child->isHidden() ? child->sizeHint().expandedTo(QSize(0, 0)) : QSize(); };
    const QSize nickname = m_showsNickname ? visibleHint(nicknameWidget()) : QSize();
    const QSize content = visibleHint(m_content);
    const QSize edited = visibleHint(m_editedTime);
    const int innerWidth = std::max(content.width(), edited.width());
    const int bodyWidth = innerWidth + margins.left() + margins.right();
    int bodyHeight = margins.top() + content.height() + margins.bottom();
    if (edited.isValid())
        bodyHeight += DpiInfo(this).dipToLogicalY(BodySpacingInDip) + edited.height();
    places.sizeHint = QSize(std::max(nickname.width(), bodyWidth), std::max(nickname.height(), 0) + bodyHeight);

    const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), m_alignment);
    const auto onSide = [this, side](int childWidth) { return side & Qt::AlignRight ? width() - childWidth : 0; };
    int top = 0;
    if (nickname.isValid()) {
        // No wider than the bubble's row: a longer nickname is elided in it.
        const QSize shown(std::min(nickname.width(), std::max(width(), 0)), nickname.height());
        places.nickname = QRect(QPoint(onSide(shown.width()), 0), shown);
        top = nickname.height();
    }
    const QRect inner = QRect(onSide(bodyWidth), top, bodyWidth, bodyHeight).marginsRemoved(margins);
    places.content = QRect(QPoint(inner.left() + (innerWidth - content.width()) / 2, inner.top()), content);
    if (edited.isValid()) {
        const bool far = QStyle::visualAlignment(layoutDirection(), Qt::AlignRight) & Qt::AlignRight;
        places.editedTime
            = QRect(QPoint(far ? inner.right() + 1 - edited.width() : inner.left(), inner.bottom() + 1 - edited.height()), edited);
    }
    return places;
}

void TextMessageWidget::placeChildren()
{
    const Places placed = places();
    const auto place = [](QWidget* child, const QRect& rect) {
        // Set only where it changes: a widget given its geometry again still
        // works out its opaque area anew on the next paint.
        if (child != nullptr && rect.isValid() && child->geometry() != rect)
            child->setGeometry(rect);
    };
    place(m_nickname, placed.nickname);
    place(m_content, placed.content);
    place(m_editedTime, placed.editedTime);
    if (placed.sizeHint != m_sizeHint) {
        m_sizeHint = placed.sizeHint;
        updateGeometry();
    }
}

QSize TextMessageWidget::sizeHint() const
{
    return places().sizeHint;
}

QSize TextMessageWidget::minimumSizeHint() const
{
    return sizeHint();
}

bool TextMessageWidget::isSystem() const
{
    return m_item.authorType == TextMessageItem::AuthorType::System;
}

bool TextMessageWidget::isOwnMessage() const
{
    return !m_leftAlignedLayout && m_item.authorType == TextMessageItem::AuthorType::Operator
        && m_item.authorId == m_viewContext->model->m_myOperatorNumber;
}

QMargins TextMessageWidget::innerMargins() const
{
    QMargins margins = DpiInfo(this).dipToLogical(contentMargins());
    if (isSystem()) {
        margins.setLeft(0);
        margins.setRight(0);
    }
    return margins;
}

TextMessageUserNicknameWidget* TextMessageWidget::nicknameWidget() const
{
    // Made when first shown: most bubbles of a busy room go on their
    // author's group and never show one.
    if (m_showsNickname && m_nickname == nullptr) {
        auto* self = const_cast<TextMessageWidget*>(this);
        self->m_nickname = new TextMessageUserNicknameWidget(m_roomId, m_viewContext, m_item, self);
        m_nickname->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (isVisible())
            m_nickname->show();
    }
    return m_nickname;
}

void TextMessageWidget::setUserNicknameVisible(bool visible)
{
    if (isSystem() || m_showsNickname == visible)
        return;
    m_showsNickname = visible;
    if (m_nickname != nullptr)
        m_nickname->setVisible(visible);
    // A hidden bubble (still being built, or in a hidden transcript) is
    // placed when it shows; its block hears of the change now.
    if (isVisible())
        placeChildren();
    else
        updateGeometry();
}

bool TextMessageWidget::isUserNicknameVisible() const
{
    return m_showsNickname;
}

QString TextMessageWidget::plainText() const
{
    return m_content->plainText();
}

bool TextMessageWidget::hasSelection() const
{
    return m_content->hasSelection();
}

QString TextMessageWidget::selection() const
{
    return m_content->selection();
}

void TextMessageWidget::deselect()
{
    m_content->deselect();
}

void TextMessageWidget::select(const QRect& rect)
{
    const QRect inside = rect.intersected(m_content->geometry());
    m_content->select(inside.translated(-m_content->pos()));
}

void TextMessageWidget::select(const QPoint& point, QTextCursor::SelectionType type)
{
    m_content->select(m_content->mapFromParent(point), type);
}

QString TextMessageWidget::anchorAt(const QPoint& point) const
{
    return m_content->anchorAt(m_content->mapFromParent(point));
}

QImage TextMessageWidget::imageAt(const QPoint& point) const
{
    return m_content->imageAt(m_content->mapFromParent(point));
}

bool TextMessageWidget::hasTextAt(const QPoint& point) const
{
    return bubbleRect().contains(point);
}

QRect TextMessageWidget::bubbleRect() const
{
    QRect rect(m_content->pos(), m_content->sizeHint());
    if (m_editedTime != nullptr)
        rect = rect.united(m_editedTime->geometry());
    return rect.marginsAdded(innerMargins());
}

MPalette::Bubble TextMessageWidget::bubbleAuthor() const
{
    switch (m_item.authorType) {
    case TextMessageItem::AuthorType::System:
        return MPalette::Bubble::System;
    case TextMessageItem::AuthorType::Operator:
        return m_item.authorId == m_viewContext->model->m_myOperatorNumber ? MPalette::Bubble::Own : MPalette::Bubble::Operator;
    case TextMessageItem::AuthorType::Visitor:
        break;
    }
    return MPalette::Bubble::Visitor;
}

QColor TextMessageWidget::bubbleBackgroundColor() const
{
    return MPalette::instance(this)->authorColor(bubbleAuthor());
}

QColor TextMessageWidget::bubbleFillColor() const
{
    // The palette's, on which its text and links read.
    return MPalette::instance(this)->bubble(bubbleAuthor());
}

bool TextMessageWidget::hasSquareTopRightCorner() const
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    return isOwnMessage() ? !rightToLeft : rightToLeft;
}

bool TextMessageWidget::isOutlined() const
{
    const CurrentTextMessageEdit& edit = m_viewContext->currentTextMessageEdit;
    return !edit.isNull && edit.roomId == m_roomId && edit.textMessageId == m_item.textMessageId;
}

QPainterPath TextMessageWidget::bubblePainterPath(const QMargins& margins) const
{
    const QRect r = bubbleRect();
    const double left = r.left() + margins.left();
    const double top = r.top() + margins.top();
    const double right = r.right() - margins.right();
    const double bottom = r.bottom() - margins.bottom();
    // A one-line bubble is lower than two corners: the corners shrink to fit.
    const double radius = std::min<double>(DpiInfo(this).dipToLogicalX(BubbleRadiusInDip), std::min(right - left, bottom - top) / 2);
    QPainterPath path;
    path.moveTo(left, top);
    path.lineTo(right - radius, top);
    path.quadTo(right, top, right, top + radius);
    path.lineTo(right, bottom - radius);
    path.quadTo(right, bottom, right - radius, bottom);
    path.lineTo(left + radius, bottom);
    path.quadTo(left, bottom, left, bottom - radius);
    path.closeSubpath();
    return path;
}

QPainterPath TextMessageWidget::bubblePainterPathRTL(const QMargins& margins) const
{
    // The mirror image: the square corner on the top right.
    const QRect r = bubbleRect();
    const double axis = (r.left() + margins.left()) + (r.right() - margins.right());
    return QTransform(-1, 0, 0, 1, axis, 0)
        .map(bubblePainterPath(QMargins(margins.right(), margins.top(), margins.left(), margins.bottom())));
}

QPainterPath TextMessageWidget::chosenBubblePainterPath(const QMargins& margins) const
{
    return hasSquareTopRightCorner() ? bubblePainterPathRTL(margins) : bubblePainterPath(margins);
}

void TextMessageWidget::paintEvent(QPaintEvent* event)
{
    // The row is as wide as the column; a strip beside the bubble, as under
    // the scroll bar, has nothing of it.
    if (!event->region().intersects(bubbleRect()))
        return;
    const QColor fill = bubbleFillColor();
    if (m_editedTime != nullptr) {
        // The faint edited time still reads on the bubble's own colour (a
        // grey own bubble in dark mode); unchanged colours repaint nothing.
        const QColor faint = ColorUtil::combineColors(fill, MPalette::instance(this)->text(2));
        m_editedTime->setTextColor(ColorUtil::withContrast(faint, fill, EditedTimeContrast));
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(chosenBubblePainterPath(QMargins()));
    if (!isOutlined())
        return;
    const QMargins outline
        = DpiInfo(this).dipToLogical(QMargins(OutlineWidthInDip, OutlineWidthInDip, OutlineWidthInDip, OutlineWidthInDip));
    QPen pen(OutlineColor, outline.left(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int halfWidth = outline.left() / 2;
    const int halfHeight = outline.top() / 2;
    painter.drawPath(chosenBubblePainterPath(QMargins(halfWidth, halfHeight, halfWidth, halfHeight)));
}

void TextMessageWidget::layOutForWidth(int width)
{
    const QMargins margins = innerMargins();
    const double factor = m_leftAlignedLayout ? 1.0 : OwnTextWidthFactor;
    m_content->setTextWidth(factor * (width - margins.left() - margins.right()));
}

void TextMessageWidget::resizeEvent(QResizeEvent* event)
{
    layOutForWidth(width());
    placeChildren();
    QWidget::resizeEvent(event);
}

bool TextMessageWidget::event(QEvent* event)
{
    // A child asks for another size (a font, a loaded picture), or the bubble
    // shows after its children changed while it was hidden.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        placeChildren();
    return QWidget::event(event);
}

void TextMessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        QTimer::singleShot(0, this, qOverload<>(&QWidget::update));
    QWidget::changeEvent(event);
}

} // namespace text_message_pane_impl
