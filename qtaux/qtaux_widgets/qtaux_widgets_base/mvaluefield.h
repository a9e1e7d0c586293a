#pragma once

#include <QLineEdit>

/// A value to read and copy (an address, a comment): a read-only line edit.
/// Without the focus it shows the value on one line, whole where it fits,
/// else cut with "…" and whole in its tool tip, never cut without a mark;
/// with the focus it scrolls as a line edit does, to select a part.
class MValueField : public QLineEdit
{
    Q_OBJECT

public:
    MValueField(const QString& text, QWidget* parent);

    /// The value as it shows without the focus.
    QString shownText() const;
    /// What the tool tip shows: the whole value where it shows cut, else nothing.
    QString toolTipText() const;
    /// The width of a field that shows the value whole.
    int wholeTextWidth() const;
    /// The width of a field that shows text whole.
    int widthFor(const QString& text) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
};
