#pragma once

#include <QScrollArea>
#include <QScrollBar>

class MouseClickWatcher;

/// The toolkit's scroll bar: a bar of fixed thickness that lies over the
/// content of its scroll area and shows only a translucent thumb, darker while
/// the pointer is over it or the thumb is held.
class MScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    /// The thickness of the bar, in dip; the style gives every other scroll bar of the console the same.
    static constexpr int ThicknessInDip = 8;

    MScrollBar(Qt::Orientation orientation, QWidget* parent);
    explicit MScrollBar(QWidget* parent = nullptr);

    /// The thumb of every scroll bar, drawn over the surface the bar lies on:
    /// black over a bright surface, white over a dark one, just opaque
    /// enough to stand out from it at 3:1, at 4.5:1 while hovered.
    static QColor thumbColor(const QColor& surface, bool hovered);
    /// What a bar lies on: the window colour of the bar or of its nearest
    /// ancestor whose window colour is opaque (a pane drawn over its
    /// parent's surface keeps a transparent one).
    static QColor surfaceOf(const QWidget* bar);

    /// The pointer is over the bar or the left button is held on it.
    bool isHovered() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    /// QScrollBar's option with the thumb look: the thumb colour over the
    /// bar's surface as the Button brush, State_MouseOver while hovered.
    void initStyleOption(QStyleOptionSlider* option) const override;

private:
    void init();
    void adjustStyling();

    MouseClickWatcher* m_watcher; // Owned through the parent chain.
};

/// A frameless scroll area with two MScrollBars, sized after its content and
/// titled after it.
class MScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    MScrollArea(QWidget* content, QWidget* parent);
    explicit MScrollArea(QWidget* parent = nullptr);

    /// Takes the content as QScrollArea does (deleting the previous one) and
    /// mirrors its window title.
    void setWidget(QWidget* content);
    /// Hands the content back; its title no longer reaches the area.
    QWidget* takeWidget();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool viewportEvent(QEvent* event) override;
};
