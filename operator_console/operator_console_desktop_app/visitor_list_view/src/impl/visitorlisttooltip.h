#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QTextBrowser>

class QTimer;
class ViewContext;

namespace visitor_list_view_impl {

class VisitorTableView;

/// The visitor table's own tool tip: after the pointer rests on a row for a
/// second, the visitor's general information (over the Current Page column,
/// the current and recent pages) in a window beside the pointer, which
/// follows the pointer over the rows and hides on any other interaction:
/// when the pointer leaves both the rows and the window, on a key, click or
/// wheel anywhere in the console, and when the table's window is deactivated
/// or the table is hidden (another page, the window hidden, signed out). It
/// shows only over the rows of an active window without an open menu, so it
/// never stands over another window.
class VisitorListToolTip : public QTextBrowser
{
    Q_OBJECT

public:
    static constexpr int ShowDelayMillis = 1000;
    static constexpr int PagesTextWidthDip = 300;
    static constexpr int GeneralInfoTextWidthDip = 560;

    VisitorListToolTip(ViewContext* viewContext, VisitorTableView* tableView);
    ~VisitorListToolTip() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Where a w x h window goes for an anchor point: left of and above it when
    /// there is room, else right of or below it, else against the screen's far
    /// edge. False when no screen holds the point or the window does not fit.
    static bool placement(const QList<QRect>& screens, const QPoint& anchor, const QSize& size, QPoint* topLeft);

    /// Prepares the window for the row at that point and starts the delay.
    void updateView(const QPoint& globalPos);

    const QString& htmlText() const { return m_htmlText; }
    /// For tests that cannot wait a second.
    void setShowDelayMillis(int millis);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void timeOutToolTip();
    void updatePalette();

private:
    void updatePosition();
    void hideAndClear();
    /// The table's window is active, no menu is open and the pointer is over the rows.
    bool tableHasThePointer() const;
    /// An event anywhere in the console while the window shows.
    void onApplicationEvent(QObject* watched, const QEvent* event);

    QString m_htmlText;
    QTimer* m_showTimer; // Owned (child).
    QObject* m_applicationWatch; // Owned (child): filters the application's events while the window shows.
    ViewContext* m_viewContext; // Not owned.
    VisitorTableView* m_tableView; // Not owned: the table owns this window.
    QPoint m_anchorPos;
    QPoint m_cursorPos;
};

} // namespace visitor_list_view_impl
