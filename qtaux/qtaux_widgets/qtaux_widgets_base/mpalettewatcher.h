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

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void applyMPalette();

private:
    QWidget* m_widget; // Not owned: the watcher is its child.
};
