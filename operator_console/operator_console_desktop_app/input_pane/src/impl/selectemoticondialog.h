#pragma once

#include <QImage>
#include <QWidget>

class Emoticon;

namespace input_pane_impl {

/// The emoticon picker: a popup grid of 10 by 6 cells with the emoticons
/// that have text signs. A release over an emoticon reports it and ends the
/// popup; closing it otherwise (a click outside) ends it without a choice.
class SelectEmoticonDialog : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 10;
    static constexpr int RowCount = 6;

    /// Shows the popup with its top-left corner at the screen position.
    SelectEmoticonDialog(const QPoint& position, QWidget* parent);

    /// The emoticon of the hovered cell; null when none is hovered or the
    /// cell is empty (logged).
    const Emoticon* currentEmoticon() const;
    int hoveredRow() const { return m_hoveredRow; }
    int hoveredColumn() const { return m_hoveredColumn; }

Q_SIGNALS:
    void emoticonSelected(const Emoticon* emoticon);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage renderBackground(const QSizeF& size) const;
    QSizeF cellSize() const;

    int m_hoveredRow = -1;
    int m_hoveredColumn = -1;
    /// Every emoticon drawn once, in its cell.
    QImage m_background;
};

} // namespace input_pane_impl
