/*
 * Edits the conversation's zoom and font, and two either-or choices shown as pairs of radio
 * buttons. Each pair stands for one bool of TextMessagePaneConfig: load() checks the button that
 * matches it, and save() reads it back from the pair's first button. The signals connected in the
 * constructor report edits to onOptionChanged.
 */
#include "options_dialog/impl/textmessagepaneoptionspage.h"

#include "config/textmessagepaneconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagegroup.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/resources.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "qtaux_widgets_top/src/font_selection/zoomandfontwidget.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

// The radio buttons start as null because the group boxes that hold them are made only in the
// body.
TextMessagePaneOptionsPage::TextMessagePaneOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_zoomAndFontWidget(new ZoomAndFontWidget(this))
    , m_leftAlignedRadioButton(nullptr)
    , m_leftRightAlignedRadioButton(nullptr)
    , m_showPreviewsRadioButton(nullptr)
    , m_hidePreviewsRadioButton(nullptr)
{
    setTitle(Msg::message_pane());
    setIcon(Resources::global().icon(Resources::TextMessagePaneIcon));
    m_zoomAndFontWidget->setObjectName(QStringLiteral("zoomAndFont"));

    QVBoxLayout* page = createPageLayout(this);
    page->addWidget(createGroup(Msg::zoom_and_font(), { m_zoomAndFontWidget }, this));
    // Each pair is a group of its own, so the pairs are exclusive independently.
    MGroupBox* layoutGroup = createGroup(Msg::chat_layout(), {}, this);
    m_leftAlignedRadioButton = addCheckBox(layoutGroup, "leftAligned", Msg::left_aligned_chat_layout(), MCheckBox::RadioButton);
    m_leftRightAlignedRadioButton = addCheckBox(layoutGroup, "leftRightAligned", Msg::left_right_aligned_chat_layout(), MCheckBox::RadioButton);
    page->addWidget(layoutGroup);
    MGroupBox* previewsGroup = createGroup(Msg::image_previews(), {}, this);
    m_showPreviewsRadioButton = addCheckBox(previewsGroup, "showImagePreviews", Msg::show_image_previews_by_default(), MCheckBox::RadioButton);
    m_hidePreviewsRadioButton = addCheckBox(previewsGroup, "hideImagePreviews", Msg::hide_image_previews_by_default(), MCheckBox::RadioButton);
    auto* description = new MLabel(Msg::image_previews_description(), previewsGroup);
    description->setWordWrapEnabled(true);
    previewsGroup->layout()->addWidget(description);
    page->addWidget(previewsGroup);
    page->addStretch(1);

    connect(m_zoomAndFontWidget, &ZoomAndFontWidget::changed, this, &TextMessagePaneOptionsPage::onOptionChanged);
    // A choice switches one button of the pair on and the other off, and both are connected, so
    // one click can call the slot twice.
    for (MCheckBox* choice : { m_leftAlignedRadioButton, m_leftRightAlignedRadioButton, m_showPreviewsRadioButton, m_hidePreviewsRadioButton })
        connect(choice, &MCheckBox::toggled, this, &TextMessagePaneOptionsPage::onOptionChanged);
    adjustControls();
}

// Only the matching button of a pair is checked, and the group's exclusivity clears its partner.
// With m_useLeftAlignedChatLayout false, "leftRightAligned" is checked and "leftAligned" goes off.
void TextMessagePaneOptionsPage::load(bool useDefaults)
{
    const TextMessagePaneConfig& config = useDefaults ? TextMessagePaneConfig::getDefault() : TextMessagePaneConfig::getFrom(profile());
    // The widget limits the zoom to its own range: a stored 400 shows as 250, and a later save()
    // writes 250.
    m_zoomAndFontWidget->setZoomPercent(config.m_zoomPercent);
    m_zoomAndFontWidget->setFontFamily(config.m_fontFamily);
    (config.m_useLeftAlignedChatLayout ? m_leftAlignedRadioButton : m_leftRightAlignedRadioButton)->setChecked(true);
    (config.m_showImagePreviewsByDefault ? m_showPreviewsRadioButton : m_hidePreviewsRadioButton)->setChecked(true);
}

void TextMessagePaneOptionsPage::save()
{
    // Starts from a new config, not the stored one, so each setting of the page has to be assigned
    // here.
    TextMessagePaneConfig config;
    config.m_zoomPercent = m_zoomAndFontWidget->zoomPercent();
    config.m_fontFamily = m_zoomAndFontWidget->fontFamily();
    // One button tells the whole choice: with "leftRightAligned" chosen, "leftAligned" is
    // unchecked and false is stored. This holds as long as load() has checked one button of the
    // pair.
    config.m_useLeftAlignedChatLayout = m_leftAlignedRadioButton->isChecked();
    config.m_showImagePreviewsByDefault = m_showPreviewsRadioButton->isChecked();
    config.saveTo(profile());
}

} // namespace options_dialog_impl
