/*
 * Gives an undocked panel a top-level window of its own. showInToolWindow constructs the window,
 * attaches the optional geometry keeper and the show/hide link to the popup parent, and only then
 * shows it. Lifetime runs from the panel to the window: a close request is passed to the panel,
 * and the panel's destruction deletes the window.
 */
#include "qtaux_widgets_middle/misc/toolwindow.h"

#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_base/windowshowhiderepeater.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

ToolWindow::ToolWindow(ToolWidget* toolWidget, QWidget* parent)
    : QWidget(parent)
    , m_toolWidget(toolWidget)
{
    // Read before this window is shown, because afterwards the active window could be this one.
    if (const QWidget* active = QApplication::activeWindow())
        m_activeWindowFrameGeometry = active->frameGeometry();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // A close the panel accepts must delete it, since its destroyed signal is what removes this
    // window; a panel merely hidden would leave an empty window open.
    toolWidget->setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toolWidget->windowTitle());
    connect(toolWidget, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    connect(toolWidget, &QObject::destroyed, this, &QObject::deleteLater);
    // The colours of the window the panel came from.
    new MPaletteWatcher(MPalette::instance(toolWidget), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The panel's minimum size is not forced on the window, which may be made smaller.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(toolWidget);
    // Sized before it is moved, as the position is worked out from the size.
    adjustSize();
    moveToInitialPosition();
}

ToolWindow* ToolWindow::showInToolWindow(ToolWidget* toolWidget)
{
    auto* window = new ToolWindow(toolWidget, nullptr);
    const ToolWidgetKey& key = toolWidget->key();
    if (!key.isNull() && toolWidget->options().keepWindowGeometry) {
        QString subGroup = key.name();
        // With name "a" and third part "b" the subgroup is "a[b]"; without a third part it is "a".
        if (!key.third().isEmpty())
            subGroup += QLatin1Char('[') + key.third() + QLatin1Char(']');
        new WidgetUiPrefsKeeper(key.second(), subGroup, window);
    }
    if (QWidget* parent = toolWidget->popupParent())
        WindowShowHideRepeater::instance(parent->window())->addSlaveWindow(window);
    WidgetUtil::showRaiseActivate(window);
    return window;
}

void ToolWindow::moveToInitialPosition()
{
    const QSize size = frameGeometry().size();
    QPoint reference;
    QPoint position;
    if (!m_activeWindowFrameGeometry.isNull()) {
        const QRect& active = m_activeWindowFrameGeometry;
        position = QPoint(active.left() + (active.width() - size.width()) / 2, active.top() + (active.height() - size.height()) / 2);
        // The centre picks the screen when the active window spans two.
        reference = QPoint(active.left() + active.width() / 2, active.top() + active.height() / 2);
    } else {
        reference = QCursor::pos();
        position = reference - QPoint(size.width() / 2, size.height() / 2);
    }
    const QScreen* screen = QGuiApplication::screenAt(reference);
    if (screen == nullptr)
        screen = this->screen();
    if (screen != nullptr) {
        // Right and bottom edges inside; left and top win on a small screen.
        const QRect available = screen->availableGeometry();
        // On an area from 0, 1000 wide, a 300 wide window at 900 moves to 700; one 1200 wide gets
        // -200 from min and 0 from max.
        position.setX(std::max(available.left(), std::min(position.x(), available.left() + available.width() - size.width())));
        position.setY(std::max(available.top(), std::min(position.y(), available.top() + available.height() - size.height())));
    }
    move(position);
}

bool ToolWindow::hasHeightForWidth() const
{
    return false;
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        // Goes through closeEvent, so the panel can refuse Esc as well.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    ToolWidget* toolWidget = m_toolWidget.data();
    if (toolWidget == nullptr) {
        QWidget::closeEvent(event);
        return;
    }
    // The window goes once the content is gone; the content may refuse.
    event->ignore();
    toolWidget->close();
}

bool ToolWindow::focusNextPrevChild(bool next)
{
    // For a scroll area the search starts at the widget it scrolls.
    QWidget* root = m_toolWidget ? m_toolWidget->content() : nullptr;
    if (auto* area = qobject_cast<QScrollArea*>(root); area != nullptr && area->widget() != nullptr)
        root = area->widget();
    if (root == nullptr)
        return false;
    if (QWidget* target = WidgetUtil::nextFocusWidget(root, nullptr, next, true))
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Reported as handled even without a target, so that Tab does not leave the content.
    return true;
}
