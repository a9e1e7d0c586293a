#pragma once

#include <QObject>

class MPalette;
class QWidget;

/// Pushes a palette into a widget tree: its QPalette, the dark or light
/// window frame, and a repaint of every descendant on each change.
class MPaletteWatcher : public QObject
{
    Q_OBJECT

public:
    MPaletteWatcher(MPalette* palette, QWidget* widget);
    /// With the palette found for the widget, attached to the widget itself.
    explicit MPaletteWatcher(QWidget* widget);

    /// For a window of its own (a dialog, a message box), which Qt gives no
    /// colours of its parent's: those of its parent or, without a parent,
    /// of the main window it opens over (its profile's), rather than the
    /// global palette. Null, and the window left as it is, when there is
    /// neither.
    static MPaletteWatcher* forWindow(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void applyMPalette();

private:
    QWidget* m_widget; // Not owned: the watcher is its child.
};
