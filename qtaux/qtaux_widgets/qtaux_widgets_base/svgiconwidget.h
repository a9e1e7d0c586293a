#pragma once

#include "qtaux_gui/svgicon.h"

#include <QColor>
#include <QImage>
#include <QWidget>

/// Shows one icon recoloured with a text contrast level of the palette or an
/// explicit colour; grey, lighter and faint when disabled.
class SvgIconWidget : public QWidget
{
    Q_OBJECT

public:
    SvgIconWidget(const SvgIcon& icon, QWidget* parent = nullptr);
    explicit SvgIconWidget(QWidget* parent = nullptr);

    void setSvgIcon(const SvgIcon& icon);
    void setContrastLevel(int level);
    void setColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    SvgIcon m_icon;
    QColor m_color;
    int m_contrastLevel = 0;
    QImage m_image;
};
