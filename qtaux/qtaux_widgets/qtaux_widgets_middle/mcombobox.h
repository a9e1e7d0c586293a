#pragma once

#include <QComboBox>
#include <QItemDelegate>

/// A combo box whose pop-up list has the toolkit's scroll bars and draws its
/// items in the toolkit's palette.
class MComboBox : public QComboBox
{
public:
    explicit MComboBox(QWidget* parent = nullptr);
};

/// Paints the items of an MComboBox's list in its MPalette's colours.
class MComboBoxDelegate : public QItemDelegate
{
public:
    explicit MComboBoxDelegate(QComboBox* comboBox);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// An item's own size with room above and below its text, so that the
    /// open list's rows do not touch each other or the list's edge.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    virtual void setupStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const;

protected:
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const override;

private:
    QComboBox* m_comboBox; // Not owned: the delegate is its child.
};
