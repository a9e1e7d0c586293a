#pragma once

#include "qtaux_gui/dpiinfo.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>

/// Draws its widget inside a rounded box: the widget is painted into an
/// off-screen surface at the device pixel ratio, cut to a rounded rectangle by
/// an alpha mask and optionally outlined. Subclasses choose radius, border and
/// background.
class RoundedBoxGraphicsEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    /// Installs itself on the target, which owns it from then on.
    explicit RoundedBoxGraphicsEffect(QWidget* target);

    virtual double borderRadiusInDip() const;
    /// Invalid: no border line.
    virtual QColor borderColor() const;
    /// In device pixels.
    virtual double borderWidth() const;
    virtual QColor backgroundColor() const;
    virtual void renderTarget(QPainter* painter, const QRegion& region) const;

    /// Inset by half the pen width; an invalid colour means no pen or no fill.
    static void drawRoundedRect(
        QPainter* painter, const QRectF& rect, qreal radius, const QColor& penColor, qreal penWidth, const QColor& brushColor);

protected:
    void draw(QPainter* painter) override;

    QWidget* target() const { return m_target; }

private:
    QRegion visibleRegion() const;

    QWidget* m_target; // Not owned: it owns the effect.
    DpiInfo m_dpiInfo;
    QImage m_surface;
    QPixmap m_mask;
};
