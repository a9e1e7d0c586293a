#pragma once

#include "appearance/appearanceplatform.h"

#include <QList>
#include <QPair>

class QWindow;

/// Answers what the test sets and records the frames it is asked to colour.
class FakeAppearancePlatform : public AppearancePlatform
{
public:
    bool isSupported() override { return m_supported; }
    bool isDark() override { return m_dark; }
    void setChangeCallback(std::function<void(bool dark)> callback) override { m_callback = std::move(callback); }
    void setWindowFrameDark(QWindow* window, bool dark) override { m_frames.append({ window, dark }); }

    /// What the desktop does when the user switches its appearance.
    void switchTo(bool dark)
    {
        m_dark = dark;
        if (m_callback)
            m_callback(dark);
    }

    bool m_supported = true;
    bool m_dark = false;
    std::function<void(bool)> m_callback;
    QList<QPair<QWindow*, bool>> m_frames;
};
