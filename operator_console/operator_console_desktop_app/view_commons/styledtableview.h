#pragma once

#include <QTableView>

/// The base of the console's tables: the application palette's colours on the
/// view and both headers, again whenever that palette changes, the styled
/// item delegate on every column, the toolkit's scroll bars, and cell tool
/// tips shown as plain text. A row is selected where the button goes down:
/// the rows of a live table move on their own, so a move with the button
/// held selects nothing else.
class StyledTableView : public QTableView
{
public:
    explicit StyledTableView(QWidget* parent);
    ~StyledTableView() override;

    /// Applies the palette found for the view to the view and its headers.
    virtual void updateAppearance();

    /// A cell's tool-tip text as the tool tip shows it: ToolTipText::plain(),
    /// so text that looks like markup shows literally, cut to a length a
    /// screen holds.
    static QString plainTextToolTip(const QString& text);

    /// The thin scroll bars (every table has them) scrolling by pixels in steps of `singleStep`.
    void useThinScrollBars(int singleStep);

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
