#pragma once

#include "options_gui_kit/optionspage.h"

class EnterKeyBehaviorWidget;
class ZoomAndFontWidget;

namespace options_dialog_impl {

/// "Input Area": which keys send and which break the line, and zoom and font
/// of the message editor.
class TextMessageEditorOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit TextMessageEditorOptionsPage(OptionsWidget* widget);

    void load(bool useDefaults) override;
    void save() override;

private:
    EnterKeyBehaviorWidget* m_enterKeyWidget; // Owned through the parent chain.
    ZoomAndFontWidget* m_zoomAndFontWidget;
};

} // namespace options_dialog_impl
