#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

/// One page at a time out of an ordered list, under an optional title bar,
/// with a horizontal slide between neighbours. The owner can veto leaving the
/// current page through leaveCurrentEvent.
class CarouselWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CarouselWidget(QWidget* parent = nullptr);
    ~CarouselWidget() override;

    /// Deletes the previous title bar. The caller creates the bar with the
    /// carousel as its parent; the bar keeps its own height.
    void setTitleBar(QWidget* titleBar);
    QWidget* titleBar() const { return m_titleBar.data(); }

    void addWidget(QWidget* widget);
    void setCurrentWidget(QWidget* widget, bool animated);

    int count() const { return int(m_widgets.size()); }
    int currentIndex() const { return m_currentIndex; }
    QWidget* widget(int index) const;
    QWidget* currentWidget() const { return widget(m_currentIndex); }
    QWidget* previousWidget() const;
    QWidget* nextWidget() const;
    int indexOf(QWidget* widget) const;
    /// The page area: the whole carousel below the title bar.
    QRect widgetGeometry() const;

    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setCurrentWidget(QWidget* widget);
    void slideToWidget(QWidget* widget);
    void slideForward();
    void slideBackward();

Q_SIGNALS:
    /// A receiver sets *allow to false to keep the current page.
    void leaveCurrentEvent(bool* allow);
    void currentChanged(int index);
    void widgetInserted(int index);
    void widgetRemoved(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void onWidgetDestroyed(QObject* object);

private:
    void ensureConsistency();
    bool isLeavingCurrentAllowed();
    int titleBarHeight() const;

    QPointer<QWidget> m_titleBar; // Owned through the parent chain.
    QList<QWidget*> m_widgets; // Owned through the parent chain.
    int m_currentIndex = -1;
};
