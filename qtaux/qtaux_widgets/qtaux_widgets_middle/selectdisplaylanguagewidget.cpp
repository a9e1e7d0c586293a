/*
 * Builds one radio button for each offered language and keeps the language's id on the button as a
 * dynamic property. Selecting searches for the button with a given id, and reading converts the id
 * of the first checked button back.
 */
#include "qtaux_widgets_middle/selectdisplaylanguagewidget.h"

#include "qtaux_widgets_base/mcheckbox.h"

#include <QVBoxLayout>
#include <QVariant>

namespace {

// Written once and read in two places; a differing name would read as an invalid variant, which
// toInt turns into 0.
const char* const LanguageIdProperty = "LanguageId";

} // namespace

SelectDisplayLanguageWidget::SelectDisplayLanguageWidget(const QList<Tr::LanguageId>& languages, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (Tr::LanguageId language : languages) {
        auto* button = new MCheckBox(MCheckBox::RadioButton, Tr::toLanguageName(language), this);
        button->setProperty(LanguageIdProperty, int(language));
        layout->addWidget(button);
        m_radioButtons.append(button);
    }
    // Selected before the buttons are connected: the start is no choice.
    setSelectedDisplayLanguage(Tr::displayLanguage());
    for (MCheckBox* button : std::as_const(m_radioButtons))
        connect(button, &MCheckBox::toggled, this, &SelectDisplayLanguageWidget::onRadioButtonToggled);
}

Tr::LanguageId SelectDisplayLanguageWidget::selectedDisplayLanguage() const
{
    for (const MCheckBox* button : m_radioButtons) {
        if (button->isChecked())
            return Tr::LanguageId(button->property(LanguageIdProperty).toInt());
    }
    return Tr::English;
}

void SelectDisplayLanguageWidget::setSelectedDisplayLanguage(Tr::LanguageId language)
{
    for (MCheckBox* button : std::as_const(m_radioButtons)) {
        if (button->property(LanguageIdProperty).toInt() == int(language)) {
            // Once the constructor has connected the buttons, checking one from code emits
            // displayLanguageSelected just as a click does.
            button->setChecked(true);
            return;
        }
    }
}

void SelectDisplayLanguageWidget::onRadioButtonToggled(bool checked)
{
    // Unchecking is ignored, so moving from one button to another is not reported twice.
    if (checked)
        Q_EMIT displayLanguageSelected(selectedDisplayLanguage());
}
