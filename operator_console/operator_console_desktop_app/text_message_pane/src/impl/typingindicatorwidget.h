#pragma once

#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/typingindicator.h"

#include <QPointer>
#include <QWidget>

class ViewContext;

namespace text_message_pane_impl {

/// The strip in the bottom-left corner of the transcript pane that shows who
/// else in the room is typing: three moving dots and "%1 is typing...". It
/// lies over the pane outside its layout (where the transcript keeps room
/// for it) and is rebuilt on the room's typing events and on palette changes
/// only.
class TypingIndicatorWidget : public QWidget
{
    Q_OBJECT

public:
    /// Between the edge, the dots and the text, in dip.
    static constexpr int MarginInDip = 4;
    static constexpr int IndicatorWidthInDip = 20;
    static constexpr int IndicatorHeightInDip = 6;

    /// The parent is the transcript pane.
    TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void adjust();
    void updateGeometry();
    /// Lies over the lower edge of that sibling (the transcript) rather than
    /// of the whole pane, whatever stands below it.
    void setLowerEdgeOf(QWidget* sibling);

    /// Null while nothing is shown.
    TypingIndicator* indicator() const { return m_indicator.data(); }
    MLabel* label() const { return m_label.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    qint64 m_roomId;
    ViewContext* m_viewContext; // Not owned.
    QPointer<TypingIndicator> m_indicator; // Owned (child), remade on every rebuild.
    QPointer<MLabel> m_label; // Owned (child), remade on every rebuild.
    QPointer<QWidget> m_lowerEdgeOf; // Not owned: a sibling.
};

} // namespace text_message_pane_impl
