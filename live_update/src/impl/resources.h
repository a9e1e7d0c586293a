#pragma once

#include "qtaux_gui/imageresource.h"

#include <QString>

namespace live_update_impl {

/// The two dialog icons, loaded once per process.
class Resources
{
public:
    static const QString UpdateDialogIconPath;
    static const QString ReadyToInstallDialogIconPath;

    /// The update dialog's icon; the ready dialog's icon directly follows it.
    static ImageResource* global();

private:
    Resources();

    ImageResource m_images[2];
};

} // namespace live_update_impl
