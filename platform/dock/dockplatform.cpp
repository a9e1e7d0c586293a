#include "dock/dockplatform.h"

namespace {

/// Linux: no dock icon to click and no dock or global menu bar to hide.
class NoDockPlatform : public DockPlatform
{
public:
    void setReopenCallback(std::function<void(bool)>) override { }
    void hideDockAndMenuBar() override { }
    void restoreDockAndMenuBar() override { }
};

DockPlatform* installed = nullptr;

} // namespace

DockPlatform::~DockPlatform() = default;

DockPlatform* DockPlatform::instance()
{
    static NoDockPlatform none;
    return installed != nullptr ? installed : &none;
}

void DockPlatform::setInstance(DockPlatform* platform)
{
    installed = platform;
}
