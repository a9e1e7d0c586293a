#pragma once

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"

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

/// The bubble: a tooltip-coloured child of the button's window, about twice
/// as wide as high, above and left of the button.
class InfoButtonOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit InfoButtonOverlay(InfoButton* button);

    /// A size of `target` whose width to height is close to `aspectRatio`,
    /// found from its height for width; (-1, -1) when it has none.
    static QSize sizeForAspectRatio(qreal aspectRatio, QWidget* target);
    /// Places the bubble by its button; nothing once the button is gone.
    void updateGeometry();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A widget: the filter compares it with every object destroyed, itself
    // included, when it is an InfoButton no longer.
    QPointer<QWidget> m_button;
    QLabel* m_label; // Owned through the parent chain.
};
