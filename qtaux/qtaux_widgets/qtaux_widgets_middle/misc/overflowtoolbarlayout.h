#pragma once

#include <QHash>
#include <QLayout>
#include <QList>
#include <QPointer>

class QAbstractButton;
class QMenu;

/// One row of tool buttons and separators that neither wraps nor squeezes
/// them: the buttons that the row lacks room for leave it, the last first,
/// for a menu behind an overflow button at the row's right end, which shows
/// only then; the buttons out of the row stay shown, out of sight and out of the
/// focus chain. A separator (any item that is not a button) stays only between
/// two buttons of the row. The spare room of a row stays at its right.
class OverflowToolBarLayout : public QLayout
{
public:
    explicit OverflowToolBarLayout(QWidget* parent);
    ~OverflowToolBarLayout() override;

    /// Negative values become 0.
    void setSpacingInDip(int spacing);
    int spacingInDip() const { return m_spacingInDip; }
    /// The button at the row's end that opens the overflow menu under
    /// itself; a child of the layout's widget, not one of its items.
    void setOverflowButton(QAbstractButton* button);
    QAbstractButton* overflowButton() const { return m_overflowButton; }
    /// The widgets that left the row for lack of room, in row order.
    QList<QWidget*> overflowedWidgets() const;
    /// One entry per button out of the row, with the text of its action, else
    /// its own text or tool tip, its icon and its state; an entry clicks its button.
    QMenu* createOverflowMenu(QWidget* parent) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* takeAt(int index) override;
    QLayoutItem* itemAt(int index) const override;
    int count() const override;

    Qt::Orientations expandingDirections() const override;
    QSize sizeHint() const override;
    /// As high as the row; as wide as the overflow button, the least the row can show.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// Shown in the row when it has room: not hidden by anyone but this layout.
    bool wantsToShow(const QLayoutItem* item) const;
    void park(QWidget* widget, const QRect& area);
    void unpark(QWidget* widget);
    QSize itemSize(const QLayoutItem* item) const;
    QSize overflowButtonSize() const;
    int logicalSpacing() const;
    void popUpOverflowMenu();

    QList<QLayoutItem*> m_items;
    int m_spacingInDip = 0;
    QPointer<QAbstractButton> m_overflowButton;
    // The widgets out of the row for lack of room, with the focus policy each had.
    QHash<QWidget*, Qt::FocusPolicy> m_overflowed;
    bool m_changingVisibility = false;
};
