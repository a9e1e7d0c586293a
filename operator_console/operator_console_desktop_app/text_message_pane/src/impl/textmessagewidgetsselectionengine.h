#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>

class QMouseEvent;

namespace text_message_pane_impl {

class TextMessageWidgets;

/// Selects text across the separate messages of a transcript column as in one
/// document: a drag with the left button selects from the press point to the
/// pointer over every message in between, a double click a word, a triple
/// click a message, select-all everything; copy puts the selected text of all
/// messages on the clipboard, each under its caption when there are several.
/// The selections themselves live in the messages' content widgets.
class TextMessageWidgetsSelectionEngine : public QObject
{
    Q_OBJECT

public:
    /// Becomes the column's child and watches its mouse events.
    explicit TextMessageWidgetsSelectionEngine(TextMessageWidgets* textMessageWidgets);

    void copySelection();
    /// Top-left: the press point; bottom-right: the pointer; null while nothing is dragged.
    QRect selectionRect() const { return m_selectionRect; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handleMouseReleaseEvent(QMouseEvent* event);
    void handleDoubleClick(const QPoint& point);
    void handleTripleClick(const QPoint& point);
    void selectUnitAt(const QPoint& point, int unit);
    void updateSelectionsFromSelectionRect();

    TextMessageWidgets* m_textMessageWidgets; // Not owned: the parent.
    QElapsedTimer m_clickTimer;
    int m_clickCount = 0;
    QRect m_selectionRect;
};

} // namespace text_message_pane_impl
