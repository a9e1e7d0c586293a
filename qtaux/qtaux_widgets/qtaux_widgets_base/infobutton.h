#pragma once

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"

#include <QPainterPath>
#include <QPointer>

class QLabel;

/// A small round button with the information glyph; a click opens a bubble
/// inside the window with the button's rich text, closed by any click outside it.
class InfoButton : public MButton
{
    Q_OBJECT

public:
    explicit InfoButton(QWidget* parent = nullptr);
    InfoButton(const QString& text, QWidget* parent);

    /// The bubble's rich text, read when the bubble opens.
    const QString& text() const { return m_text; }
    void setText(const QString& text);

public Q_SLOTS:
    void onClicked();

private:
    QString m_text;
};

/// The info button's look: a 16-dip glyph in a round button.
class InfoButtonStyle : public MButtonStyleLight
{
    Q_OBJECT

public:
    static InfoButtonStyle* global();

    QSize iconSizeInDip() const override;
    QMargins paddingInDip() const override;
    double borderRadiusInDip() const override;
};

/// The bubble: a child of the button's window with the button's rich text,
/// about twice as wide as high, on the surface of the console's boxes with
/// their outline and a pointer to its button, in both modes. It stands above
/// the row of its button, or below it where there is no room above, so that
/// it covers neither the button nor the text beside it that it explains.
class InfoButtonOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit InfoButtonOverlay(InfoButton* button);

    /// Where a bubble goes, in the window's coordinates.
    struct Placement
    {
        /// The box with the text.
        QRect body;
        /// The point of the pointer, just off the button's row.
        QPoint tip;
        /// The box stands below the row.
        bool below = false;
    };
    /// The bubble of a box of `bodySize` and a pointer `pointerHeight` high,
    /// for a button `button` in a row `row` of a window of `windowSize`, kept
    /// `inset` from the window's edges: above the row where it fits, else
    /// below it where it fits, else on the side with more room; centred on
    /// the button as far as the window allows.
    static Placement place(
        const QSize& windowSize, const QRect& button, const QRect& row, const QSize& bodySize, int pointerHeight, int inset);
    /// The button and the widgets beside it, in the window's coordinates:
    /// those of its parent whose height is at most four times its own and
    /// that share some of its height.
    static QRect rowOf(const QWidget* button);

    /// A size of `target` whose width to height is close to `aspectRatio`,
    /// found from its height for width; (-1, -1) when it has none.
    static QSize sizeForAspectRatio(qreal aspectRatio, QWidget* target);
    /// Places the bubble by its button; nothing once the button is gone.
    void updateGeometry();
    const Placement& placement() const { return m_placement; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterPath outline() const;

    // A widget: the filter compares it with every object destroyed, itself
    // included, when it is an InfoButton no longer.
    QPointer<QWidget> m_button;
    QLabel* m_label; // Owned through the parent chain.
    QSize m_bodySize;
    int m_pointerHeight;
    int m_margin;
    Placement m_placement;
};
