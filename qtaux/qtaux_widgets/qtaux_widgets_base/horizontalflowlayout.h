#pragma once

#include <QLayout>
#include <QList>
#include <QPair>

#include <array>

/// Places its items left to right and wraps them onto further rows. Rows
/// touch, the items of a row stand a spacing (in dip) apart, the spare room
/// of a row stays at its right. Items are measured once per invalidation;
/// the last three height-for-width answers are kept. It can be squeezed to
/// any width, so its minimum size is (0, 0).
class HorizontalFlowLayout : public QLayout
{
public:
    explicit HorizontalFlowLayout(QWidget* parent = nullptr);
    ~HorizontalFlowLayout() override;

    /// Negative values become 0.
    void setHorizontalSpacingInDip(int spacing);
    int horizontalSpacingInDip() const { return m_spacingInDip; }

    using QLayout::addWidget;
    void addWidget(QWidget* widget, Qt::Alignment alignment);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* takeAt(int index) override;
    QLayoutItem* itemAt(int index) const override;
    int count() const override;

    void invalidate() override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;
    QRect geometry() const override;
    void setGeometry(const QRect& rect) override;

    /// The stored (width, height) answers, newest first.
    QList<QPair<int, int>> storedHeightsForWidths() const;

private:
    void ensureCacheValid() const;
    int logicalSpacing() const;

    QList<QLayoutItem*> m_items;
    int m_spacingInDip = 0;

    mutable bool m_cacheDirty = true;
    mutable QSize m_sizeHint;
    /// One item per row: the widest item and the sum of the heights.
    mutable QSize m_internalMinimumSize;
    mutable QList<QSize> m_itemSizes;
    mutable int m_spacing = 0;
    mutable std::array<QPair<int, int>, 3> m_heightsForWidths;
    mutable int m_heightsForWidthsCount = 0;
};
