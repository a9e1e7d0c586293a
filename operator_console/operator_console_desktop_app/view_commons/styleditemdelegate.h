#pragma once

#include <QStyledItemDelegate>

class MPalette;

/// The item delegate of the console's tables: the application palette with
/// its one selection look, no focus rectangle, no wrapping, and the model's
/// background and foreground brushes honoured in rows that are not selected.
class StyledItemDelegate : public QStyledItemDelegate
{
public:
    explicit StyledItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// The text cut to what can show in `width` pixels and still be elided
    /// there: shaping a long text (a user agent, an address) costs far more
    /// than the few characters a cell shows of it.
    /// Only right elision is cut; other modes get the text whole.
    static QString textCutToFit(const QString& text, const QFontMetrics& metrics, int width, Qt::TextElideMode mode);

    /// Draws one line of text elided to the rectangle, aligned and clipped in it. The
    /// elided, laid-out text is kept for the next paint: a live table paints
    /// the same cells again and again while only a few change.
    static void drawCachedText(
        QPainter* painter, const QRect& rect, const QString& text, const QFont& font, Qt::Alignment alignment, Qt::TextElideMode elideMode);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

    /// The brush of a role when the model gives one, else no brush.
    static QBrush roleBrush(const QModelIndex& index, int role);
    /// The palette colour role that the widget paints its background with.
    static QPalette::ColorRole backgroundColorRole(const QWidget* widget);
    /// The model's foreground as the cell shows it: on a selected row the
    /// selection's text colour; on the model's own background (a link on the
    /// green row of a chat of mine) darkened or lightened only as far as text
    /// needs to read on it; unchanged for a plain cell. `option` is the
    /// option as initStyleOption made it.
    static QBrush readableForeground(const QBrush& foreground, const QStyleOptionViewItem& option, const QBrush& background);

private:
    // The option palette, made once per application palette: every cell of every paint needs it.
    mutable const MPalette* m_optionPaletteSource = nullptr;
    mutable qint64 m_optionPaletteKey = 0;
    mutable QPalette m_optionPalette;
};

/// Draws a cell without the style: background, the selection over it,
/// the decoration pixmap 1 dip from the left edge and the elided text 3 dip
/// after it, vertically centred. Tables put it on the columns that show icons.
class CustomDrawItemDelegate : public StyledItemDelegate
{
public:
    explicit CustomDrawItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
