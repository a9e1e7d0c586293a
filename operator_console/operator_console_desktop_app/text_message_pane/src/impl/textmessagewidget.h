#pragma once

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mmenu/mmenu.h"
#include "text_message_pane/src/impl/textmessageitem.h"
#include "view_context/currenttextmessageedit.h"

#include <QImage>
#include <QMargins>
#include <QPainterPath>
#include <QTextCursor>
#include <QWidget>

#include <memory>

class QTextLayout;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageContentWidget;

/// The nickname line over a bubble: nickname and time, with a menu that copies the nickname.
class TextMessageUserNicknameWidget : public QWidget
{
    Q_OBJECT

public:
    TextMessageUserNicknameWidget(qint64 roomId, ViewContext* viewContext, const TextMessageItem& item, QWidget* parent);
    ~TextMessageUserNicknameWidget() override;

    /// Lays the caption out again, in the widget's font and direction, when
    /// it is next measured or painted.
    void updateDocumentContent();
    QString text() const;
    /// The caption as drawn at the widget's width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The caption laid out; made when first needed, as a bubble that goes on
    /// its author's group shows no caption.
    const QTextLayout& captionLayout() const;
    /// The caption as drawn at the widget's width: with the nickname elided
    /// where the whole caption is wider.
    const QTextLayout& shownLayout() const;
    std::unique_ptr<QTextLayout> layOutCaption(const QString& caption, QSize* size) const;

    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    TextMessageItem m_item;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable QSize m_size;
    mutable std::unique_ptr<QTextLayout> m_elidedLayout;
    mutable int m_elidedWidth = -1;
};

/// Copies the author's nickname as the model has it now.
class TextMessageUserNicknameWidgetContextMenu : public MMenu
{
    Q_OBJECT

public:
    TextMessageUserNicknameWidgetContextMenu(qint64 roomId, ViewContext* viewContext, qint64 textMessageId, QWidget* parent);

private:
    TextMessageItem m_item;
};

/// "edited: " and the time of the last edit, under the text.
class TextMessageEditedTimeWidget : public MLabel
{
    Q_OBJECT

public:
    TextMessageEditedTimeWidget(const TextMessageItem& item, QWidget* parent);
    ~TextMessageEditedTimeWidget() override;

private:
    TextMessageItem m_item;
};

/// One message in the transcript: an optional nickname line and a rounded
/// bubble whose colour tells who wrote it, outlined while it is edited in place
/// (its column repaints it when that starts or ends).
class TextMessageWidget : public QWidget
{
    Q_OBJECT

public:
    TextMessageWidget(qint64 roomId, ViewContext* viewContext, const TextMessageItem& item, QWidget* parent);

    /// The bubble's inner margins in dip.
    static QMargins contentMargins();

    const TextMessageItem& item() const { return m_item; }
    void setUserNicknameVisible(bool visible);
    bool isUserNicknameVisible() const;

    QString plainText() const;
    bool hasSelection() const;
    QString selection() const;
    void deselect();
    void select(const QRect& rect);
    void select(const QPoint& point, QTextCursor::SelectionType type);
    QString anchorAt(const QPoint& point) const;
    QImage imageAt(const QPoint& point) const;
    bool hasTextAt(const QPoint& point) const;
    QRect bubbleRect() const;

    /// Right for the operator's own message in the right-aligned layout, left otherwise.
    Qt::Alignment alignment() const { return m_alignment; }
    /// Before compositing over the palette's tint.
    MPalette::Bubble bubbleAuthor() const;
    QColor bubbleBackgroundColor() const;
    /// The colour the bubble is filled with.
    QColor bubbleFillColor() const;
    /// Whether the square corner is on the top right.
    bool hasSquareTopRightCorner() const;
    bool isOutlined() const;

    TextMessageContentWidget* contentWidget() const { return m_content; }
    /// Made when the nickname line first shows; null until then and for a system line.
    TextMessageUserNicknameWidget* nicknameWidget() const;
    TextMessageEditedTimeWidget* editedTimeWidget() const { return m_editedTime; }

    /// Lays the text out for a bubble of that width before it is placed, so
    /// that its size hint is the one it will have there.
    void layOutForWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// The size hint its block last heard of, when its children were placed
    /// (invalid until it first shows); the block asks again where this is not
    /// the size it has.
    QSize lastSizeHint() const { return m_sizeHint; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Where the shown children go at the bubble's width, and the size they ask for.
    struct Places
    {
        QSize sizeHint;
        QRect nickname;
        QRect content;
        QRect editedTime;
    };

    Places places() const;
    /// Moves the children into their places; tells its block when the bubble's size hint changed.
    void placeChildren();
    bool isOwnMessage() const;
    bool isSystem() const;
    QMargins innerMargins() const;
    QPainterPath bubblePainterPath(const QMargins& margins) const;
    QPainterPath bubblePainterPathRTL(const QMargins& margins) const;
    QPainterPath chosenBubblePainterPath(const QMargins& margins) const;

    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    TextMessageItem m_item;
    Qt::Alignment m_alignment;
    bool m_leftAlignedLayout;
    /// Whether the nickname line shows: never for a system line.
    bool m_showsNickname = false;
    TextMessageUserNicknameWidget* m_nickname = nullptr; // Owned (child); made when first shown.
    TextMessageContentWidget* m_content; // Owned (child).
    TextMessageEditedTimeWidget* m_editedTime = nullptr; // Owned (child); null unless edited.
    /// The size hint its block last heard of.
    QSize m_sizeHint;
};

} // namespace text_message_pane_impl
