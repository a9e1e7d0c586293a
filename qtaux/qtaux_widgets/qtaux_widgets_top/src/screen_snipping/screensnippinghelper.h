#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class QWidget;

/// One screen snip for a window: asks for the screen recording permission,
/// hides the window, runs the ScreenSnippingTool, hands on its image and
/// shows the window again. Deletes itself when done; the caller connects
/// screenshotReady right after constructing it and keeps nothing.
class ScreenSnippingHelper : public QObject
{
    Q_OBJECT

public:
    /// Time for the window to leave the screen before the screens are captured.
    static constexpr int CaptureDelayMs = 500;
    static constexpr int ShowWindowDelayMs = 100;

    ScreenSnippingHelper(QWidget* window, QObject* parent);

Q_SIGNALS:
    void screenshotReady(QImage screenshot);

public Q_SLOTS:
    void prepareScreenSnipping();
    void startScreenSnipping();
    void finishScreenSnipping();

private:
    QPointer<QWidget> m_window;
};
