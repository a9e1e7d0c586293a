#pragma once

#include <QStyledItemDelegate>

/// The item delegate of the console's tables: the application palette, a
/// translucent blue selection (darker in dark mode), no focus rectangle, no
/// wrapping, and the model's background and foreground brushes honoured in
/// selected rows too.
class StyledItemDelegate : public QStyledItemDelegate
{
public:
    explicit StyledItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// The selection colour of the palette's mode.
    static QColor highlightColor(bool dark);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

    /// The brush of a role when the model gives one, else no brush.
    static QBrush roleBrush(const QModelIndex& index, int role);
    /// The palette colour role that the widget paints its background with.
    static QPalette::ColorRole backgroundColorRole(const QWidget* widget);
};

/// Draws a cell without the style: background, translucent selection over it,
/// the decoration pixmap 1 dip from the left edge and the elided text 3 dip
/// after it, vertically centred. Tables put it on the columns that show icons.
class CustomDrawItemDelegate : public StyledItemDelegate
{
public:
    explicit CustomDrawItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
