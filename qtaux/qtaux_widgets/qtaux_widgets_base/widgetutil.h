#pragma once

#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <Qt>

class QFont;
class QListWidget;
class QObject;
class QWidget;
class QWindow;

/// Window geometry, focus chain, window handling and rendering helpers shared
/// by the views and the toolkit.
class WidgetUtil
{
public:
    static bool isForegroundWindow(QWidget* widget);
    static void showRaiseActivate(QWidget* window);
    /// A tool window (one opened from another to look at or act on
    /// something) closes on Escape when no widget inside it took the key.
    static void closeOnEscape(QWidget* window);
    static QWidget* findWindow(QObject* object);
    /// The main window the user works in: the active window when it is one,
    /// else the last visible one; the active window when there is no main
    /// window; null when there is none.
    static QWidget* currentMainWindow();
    static void purgeModalWidgetStack(QWidget* widget);
    static Qt::WindowFlags defaultDialogWindowFlags();
    static QMargins frameMargins(QWidget* widget);
    static void translateGeometry(QWidget* widget, int dx, int dy);
    /// Grown to the minimum, cut to the bounds, then moved inside them.
    static QRect adjustedGeometry(const QRect& rect, const QSize& minimumSize, const QRect& bounds);
    static void alignToCenter(QWidget* widget, const QRect& rect);
    static void alignToCenter(QWidget* widget, const QWidget* other);
    /// The next (or previous) visible, enabled, focusable widget inside `root`
    /// after `current`; with `wrap`, the far end when none follows; else null.
    static QWidget* nextFocusWidget(QWidget* root, QWidget* current, bool forward, bool wrap);
    static QPixmap render(QWidget* widget);
    static QSize fitToContentSizeHint(const QListWidget* list);
    static void setFontForAllItems(QListWidget* list, const QFont& font);
    static void setWindowFrameDarkMode(QWindow* window, bool dark);
};
