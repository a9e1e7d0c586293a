#pragma once

#include "qtaux_gui/svgicon.h"

namespace main_window_impl {

/// The main window's images, loaded once per process; loading them also
/// installs Qt's own translation for the display language of that moment.
class Resources
{
public:
    static const Resources& global();

    SvgIcon aboutDialogHeader;
    SvgIcon mainWindowIcon;

    /// The resource path of Qt's own translation for a display language;
    /// empty where the console brings none (English, French, Vietnamese).
    static QString qtTranslationPath(int languageId);

private:
    Resources();
};

} // namespace main_window_impl
