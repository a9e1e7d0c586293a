#pragma once

#include "options_gui_kit/optionspage.h"

class MCheckBox;
class ZoomAndFontWidget;

namespace options_dialog_impl {

/// "Message Pane": zoom and font of the conversation, its layout and whether
/// image previews show at first.
class TextMessagePaneOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit TextMessagePaneOptionsPage(OptionsWidget* widget);

    void load(bool useDefaults) override;
    void save() override;

private:
    ZoomAndFontWidget* m_zoomAndFontWidget; // Owned through the parent chain.
    MCheckBox* m_leftAlignedRadioButton;
    MCheckBox* m_leftRightAlignedRadioButton;
    MCheckBox* m_showPreviewsRadioButton;
    MCheckBox* m_hidePreviewsRadioButton;
};

} // namespace options_dialog_impl
