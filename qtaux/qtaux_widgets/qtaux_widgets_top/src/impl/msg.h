#pragma once

#include <QString>

namespace qtaux_widgets_top_impl {

/// The texts of the composite widgets. Vietnamese has no entries on purpose:
/// it shows the English ones. Some texts exist in English only.
class Msg
{
public:
    static const QString& unsavedChanges();
    static const QString& youHaveUnsavedChanges();
    static const QString& datePicker();
    static const QString& screenRecordingPermissionNotGranted();
    static const QString& featureDisabled();
    static const QString& selectFontFamily();
};

} // namespace qtaux_widgets_top_impl
