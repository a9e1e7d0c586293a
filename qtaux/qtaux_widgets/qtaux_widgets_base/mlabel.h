#pragma once

#include <QColor>
#include <QLineEdit>
#include <QTextLayout>
#include <QWidget>

#include <array>

class MouseClickWatcher;

/// The toolkit's label: lays out its own text (emoji in the emoji font, word
/// wrap, "..." at the end of lines that do not fit), paints it in a palette
/// text level or an explicit colour, and can act as a link.
class MLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit MLabel(QWidget* parent = nullptr);
    MLabel(const QString& text, QWidget* parent);
    ~MLabel() override;

    QString text() const;
    void setTextContrastLevel(int level);
    int textContrastLevel() const { return m_contrastLevel; }
    void setWordWrapEnabled(bool enabled);
    void setTextElidingEnabled(bool enabled);
    void setClickable(bool clickable);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

public Q_SLOTS:
    void setText(const QString& text);
    void setTextColor(const QColor& textColor);
    void clear();

Q_SIGNALS:
    void textChanged();
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The text widths over which the lines of the last wrapped layout stay as
    // they are, and the height of those lines; empty when low > high.
    struct WrapRange
    {
        int low = 1;
        int high = 0;
        qreal height = 0;
    };

    void invalidate();
    void rebuildFormatRanges();
    void ensureLayoutValid();
    int elisionAdvance() const;
    int lineHeight() const;
    QSizeF naturalTextSize() const;
    bool wrapsPredictably() const;
    WrapRange wrapRangeOf(const QTextLayout& layout, int width) const;
    QColor adjustedTextColor() const;

    QTextLayout m_layout;
    QList<QTextLayout::FormatRange> m_formatRanges;
    QColor m_textColor;
    int m_contrastLevel = 0;
    bool m_wordWrap = false;
    bool m_eliding = false;
    MouseClickWatcher* m_clickWatcher = nullptr; // Owned through the parent chain.
    bool m_layoutValid = false;
    mutable QSize m_sizeHint;
    mutable QSize m_minimumSizeHint;
    mutable std::array<QPair<int, int>, 3> m_heightsForWidths;
    mutable int m_elisionAdvance = 0;
    // The text laid out without wrapping: its bounding size, its first line's
    // natural width (negative when not measured) and its count of lines.
    mutable QSizeF m_naturalTextSize { -1, -1 };
    mutable qreal m_naturalLineWidth = -1;
    mutable int m_naturalLineCount = 0;
    // The range of the last wrapped layout.
    mutable WrapRange m_wrapRange;
    // Whether the text wraps predictably (-1: not yet known), and how far
    // the glyphs of the text may reach past their advances.
    mutable int m_wrapsPredictably = -1;
    mutable qreal m_textOverhang = 0;
};

/// Fills a QTextLayout with lines: split at line breaks or not, narrowed to a
/// width when wrapping, up to a number of lines.
class MLabelTextLayouter
{
public:
    MLabelTextLayouter(QTextLayout* layout, bool splitAtLineBreaks, bool wordWrap, int maximumLineCount, int width,
        const QList<QTextLayout::FormatRange>& formatRanges);

    void layout();

private:
    QTextLayout* m_layout; // Not owned.
    bool m_splitAtLineBreaks;
    bool m_wordWrap;
    int m_maximumLineCount;
    int m_width;
};

/// A line edit in the toolkit's text-edit font, emoji included, with input
/// hints for plain data entry.
class MLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MLineEdit(QWidget* parent = nullptr);
};
