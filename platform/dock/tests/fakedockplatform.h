#pragma once

#include "dock/dockplatform.h"

#include <QStringList>

/// Plays the dock for tests: a click on the icon is reported as the desktop
/// would report it, and every hide and restore is recorded.
class FakeDockPlatform : public DockPlatform
{
public:
    void setReopenCallback(std::function<void(bool hasVisibleWindows)> callback) override { m_callback = std::move(callback); }
    void hideDockAndMenuBar() override { m_calls.append(QStringLiteral("hide")); }
    void restoreDockAndMenuBar() override { m_calls.append(QStringLiteral("restore")); }

    /// What the desktop does when the user clicks the dock icon.
    void clickDockIcon(bool hasVisibleWindows)
    {
        if (m_callback)
            m_callback(hasVisibleWindows);
    }

    std::function<void(bool)> m_callback;
    QStringList m_calls;
};
