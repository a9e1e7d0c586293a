#pragma once

#include "qtaux_widgets_base/mmessagebox.h"

class ControllerAsyncJob;
class MButton;
class OverlayWidget;

/// A button of the message boxes over a window, in the toolkit's framed look.
MButton* createBoxButton(const QString& text, const char* objectName, QWidget* parent);
/// The boxes are 250 dip wide and as tall as their content asks.
QSize boxSizeHint(const QWidget* box, const QSize& contentHint);

/// The small box that follows one web API request over a window: a running
/// text without buttons, then either nothing (the owner decides) or the error
/// with a Close button. It owns the job, so closing the box ends the request.
/// While the request runs the overlay offers no way to close it: Escape and
/// Back would otherwise abort a request the operator did not mean to abort.
class JobProgressBox : public MMessageBox
{
public:
    static constexpr int WidthInDip = 250;

    /// Takes `job` as its child.
    JobProgressBox(ControllerAsyncJob* job, QWidget* parent);

    /// In a new overlay over `window`, without the overlay's close button.
    void showOver(QWidget* window);
    ControllerAsyncJob* job() const { return m_job; }
    QSize sizeHint() const override;

protected:
    /// Follows the job from now on: the running text, then nothing (the box
    /// goes) or the error.
    void followJob(const QString& runningText, const QString& errorPrefix);
    void showRunning(const QString& text);
    /// `errorPrefix` followed by the job's error text, and a Close button;
    /// Escape closes the box from now on.
    void showFailure(const QString& errorPrefix);
    OverlayWidget* overlay() const;

private:
    ControllerAsyncJob* const m_job; // Owned (child).
};
