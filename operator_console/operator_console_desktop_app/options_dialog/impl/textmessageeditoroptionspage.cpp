/*
 * Carries the message editor's settings between two widgets and the profile's
 * TextMessageEditorConfig. The constructor groups the widgets and connects their changed signals
 * to onOptionChanged. load() fills the widgets from the profile or from the defaults, and save()
 * writes back what they hold.
 */
#include "options_dialog/impl/textmessageeditoroptionspage.h"

#include "config/textmessageeditorconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagegroup.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/resources.h"
#include "qtaux_widgets_top/src/font_selection/zoomandfontwidget.h"
#include "text_message_editor_gui/src/enterkeybehaviorwidget.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

TextMessageEditorOptionsPage::TextMessageEditorOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_enterKeyWidget(new EnterKeyBehaviorWidget(this))
    , m_zoomAndFontWidget(new ZoomAndFontWidget(this))
{
    setTitle(Msg::inputArea());
    setIcon(Resources::global().icon(Resources::MessageInputAreaIcon));
    // The page tests find the widgets by these object names, so a name changed here must change
    // there too.
    m_enterKeyWidget->setObjectName(QStringLiteral("enterKeyBehavior"));
    m_zoomAndFontWidget->setObjectName(QStringLiteral("zoomAndFont"));

    QVBoxLayout* page = createPageLayout(this);
    page->addWidget(createGroup(Msg::the_enter_key_behavior(), { m_enterKeyWidget }, this));
    page->addWidget(createGroup(Msg::zoom_and_font(), { m_zoomAndFontWidget }, this));
    page->addStretch(1);

    connect(m_enterKeyWidget, &EnterKeyBehaviorWidget::changed, this, &TextMessageEditorOptionsPage::onOptionChanged);
    connect(m_zoomAndFontWidget, &ZoomAndFontWidget::changed, this, &TextMessageEditorOptionsPage::onOptionChanged);
    adjustControls();
}

void TextMessageEditorOptionsPage::load(bool useDefaults)
{
    const TextMessageEditorConfig& config = useDefaults ? TextMessageEditorConfig::getDefault() : TextMessageEditorConfig::getFrom(profile());
    // The config keeps the behaviour as a plain number. The tests expect an unknown one, such as
    // 9, to show as 0, and the next save() then writes 0.
    m_enterKeyWidget->setValue(EnterKeyBehavior::fromInt(config.m_enterKeyBehavior));
    m_zoomAndFontWidget->setZoomPercent(config.m_zoomPercent);
    m_zoomAndFontWidget->setFontFamily(config.m_fontFamily);
}

void TextMessageEditorOptionsPage::save()
{
    // Built new instead of read from the profile, so nothing stored is carried over: a setting not
    // assigned below goes into saveTo() with its constructed value.
    TextMessageEditorConfig config;
    config.m_enterKeyBehavior = int(m_enterKeyWidget->value().value);
    config.m_zoomPercent = m_zoomAndFontWidget->zoomPercent();
    config.m_fontFamily = m_zoomAndFontWidget->fontFamily();
    config.saveTo(profile());
}

} // namespace options_dialog_impl
