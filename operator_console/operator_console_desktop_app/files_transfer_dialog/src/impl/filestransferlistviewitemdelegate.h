#pragma once

#include <QAbstractItemDelegate>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>

class DpiInfo;

namespace files_transfer_dialog_impl {

/// Paints a transfer's row: a progress circle, the file's icon, its name and
/// status, its room and up to two buttons (Remove, Terminate, Repeat), whose
/// clicks it reports.
class FilesTransferListViewItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    enum ActionButton
    {
        Remove = 0,
        Terminate = 1,
        Repeat = 2,
    };

    static constexpr int IconSizeInDip = 32;
    static const QColor hoveredColor;
    static const QColor progressColor;
    static const QColor completedColor;

    /// Where a row's parts go, for a row of the given rectangle.
    struct RowGeometry
    {
        QRect frame;
        QPoint circle;
        QRect icon;
        QRect name;
        QRect status;
        QRect room;
    };

    FilesTransferListViewItemDelegate(const DpiInfo& dpiInfo, QObject* parent);

    RowGeometry rowGeometry(const QRect& rowRect) const;

    const QSize& iconSize() const { return m_iconSize; }
    /// Where the pointer is in the view's viewport; a null point when it is outside.
    void setPointerPosition(const QPoint& position) { m_pointer = position; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;

    /// The percent as an arc from the bottom, counter-clockwise, and as a number
    /// in `numberColor`; transparent outside 0 to 100. The arc is in
    /// `ringColor`, or when that is invalid in the colour of its state.
    QImage progressCircleImage(const QSize& size, qint64 percent, const QColor& numberColor, const QColor& ringColor = QColor()) const;
    /// The row's buttons; none at 100 %. A button without an image has an empty rectangle.
    QMap<ActionButton, QRect> actionsRects(const QModelIndex& index, const QStyleOptionViewItem& option) const;

Q_SIGNALS:
    void clickOnRemoveAction(const QModelIndex& index);
    void clickOnTerminateAction(const QModelIndex& index);
    void clickOnRepeatAction(const QModelIndex& index);

private:
    QSize m_iconSize;
    QPoint m_pointer;
};

} // namespace files_transfer_dialog_impl
