#pragma once

#include <QTableView>

/// The base of the console's tables: the application palette's colours on the
/// view and both headers, again whenever that palette changes, and the styled
/// item delegate on every column.
class StyledTableView : public QTableView
{
public:
    explicit StyledTableView(QWidget* parent);
    ~StyledTableView() override;

    /// Applies the palette found for the view to the view and its headers.
    virtual void updateAppearance();
};
