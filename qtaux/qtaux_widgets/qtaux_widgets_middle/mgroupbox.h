#pragma once

#include <QWidget>

class MLabel;

/// The title row of an MGroupBox: a bold label one font step larger, in the
/// palette's strong accent colour, elided when it does not fit.
class MGroupBoxTitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MGroupBoxTitleWidget(QWidget* parent);

    MLabel* label() const { return m_label; }

public Q_SLOTS:
    void updateTitleLabelColor();

private:
    MLabel* m_label; // Owned through the parent chain.
};

/// The titled group of the option pages: a title above the group's own
/// content. Subclasses put their content in the group box's own layout; the
/// contents margins keep it below the title.
class MGroupBox : public QWidget
{
    Q_OBJECT

public:
    explicit MGroupBox(QWidget* parent = nullptr);
    MGroupBox(const QString& title, QWidget* parent);

    void setTitle(const QString& title);
    MGroupBoxTitleWidget* titleWidget() const { return m_titleWidget; }

    /// At least as wide as the title.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MGroupBoxTitleWidget* m_titleWidget; // Owned through the parent chain.
};
