#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class ToolWidget;

/// The top-level window of an undocked panel: it follows the window it was
/// opened from, closes the panel's content on Esc and on its close button
/// (the content may refuse), keeps Tab inside the content, and goes once the
/// panel is gone.
class ToolWindow : public QWidget
{
    Q_OBJECT

public:
    ToolWindow(ToolWidget* toolWidget, QWidget* parent);

    /// A new window holding the tool widget, shown, raised and activated.
    static ToolWindow* showInToolWindow(ToolWidget* toolWidget);

    ToolWidget* toolWidget() const { return m_toolWidget.data(); }

    bool hasHeightForWidth() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void moveToInitialPosition();

    QPointer<ToolWidget> m_toolWidget;
    /// Of the window active when this one was made; null when there was none.
    QRect m_activeWindowFrameGeometry;
};
