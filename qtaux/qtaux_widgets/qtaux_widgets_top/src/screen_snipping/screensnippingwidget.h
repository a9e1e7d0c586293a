#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QScreen;

/// A frameless full-screen window over one screen that shows a frozen picture
/// of it, lightens everything outside the selection and outlines the selection.
class ScreenSnippingWidget : public QWidget
{
    Q_OBJECT

public:
    /// Captures the screen (the primary one for null) and covers it.
    explicit ScreenSnippingWidget(QScreen* screen);
    /// Shows a given picture of a screen at that geometry, without capturing
    /// or covering anything: for pictures and measurements of the widget.
    ScreenSnippingWidget(const QPixmap& picture, const QRect& screenGeometry, QWidget* parent);

    const QPixmap& picture() const { return m_picture; }
    /// In global logical coordinates.
    const QRect& screenGeometry() const { return m_screenGeometry; }
    /// In the widget's own logical coordinates.
    QPoint selectionStart() const { return m_start; }
    QPoint selectionEnd() const { return m_end; }
    /// The selection clipped to the widget.
    QRect selection() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QRect m_screenGeometry;
    QPoint m_start;
    QPoint m_end;
};
