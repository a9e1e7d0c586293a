#pragma once

#include <QObject>

class DockPlatform;

/// Reports clicks on the application's dock icon; the main window comes back
/// on them. On desktops without a dock nothing is ever reported.
class MacDockPanel : public QObject
{
    Q_OBJECT

public:
    /// The process-wide panel, listening from its first use until exit.
    static MacDockPanel* global();

Q_SIGNALS:
    void dockIconClicked(bool hasVisibleWindows);

protected:
    MacDockPanel() = default;
};

/// The process-wide panel: the dock platform's reopen callback.
class MacDockPanelPrivate : public MacDockPanel
{
    Q_OBJECT

public:
    MacDockPanelPrivate();
    ~MacDockPanelPrivate() override;

private:
    DockPlatform* m_platform; // Not owned.
};
