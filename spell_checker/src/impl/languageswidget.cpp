/*
 * Keeps a map of the available dictionaries with their selection and shows the selected ones on a
 * clickable label. A click opens a popup with a LanguagesListWidget built from the map; each
 * toggle there copies the list's state back, refreshes the label and emits changed. The names are
 * read from disk once, in the constructor, so a dictionary added later does not appear in an
 * existing widget.
 */
#include "spell_checker/src/impl/languageswidget.h"

#include "application_config_core/profile.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "spell_checker/src/impl/dictionariesfolder.h"
#include "spell_checker/src/impl/languageslistwidget.h"
#include "spell_checker/src/impl/spellcheckermsg.h"

#include <QHBoxLayout>

namespace spell_checker_impl {

LanguagesWidget::LanguagesWidget(Profile* profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_label(new MLabel(this))
{
    m_label->setObjectName(QStringLiteral("languagesLabel"));
    m_label->setClickable(true);
    connect(m_label, &MLabel::clicked, this, &LanguagesWidget::showLanguagesList);
    m_label->setWordWrapEnabled(true);
    for (const DictionaryInfo& info : DictionariesFolder::availableDictionaries())
        m_languages.insert(info.name(), false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

LanguagesWidget::~LanguagesWidget() = default;

void LanguagesWidget::setSelectedLanguages(const QList<QString>& names)
{
    // Taken before the flags are cleared, so that changed is emitted only for a real difference.
    // The order of the names passed in does not matter, as both lists follow the map's order.
    const QList<QString> old = selectedLanguages();
    for (auto it = m_languages.begin(); it != m_languages.end(); ++it)
        it.value() = false;
    for (const QString& name : names) {
        // A plain operator[] would insert an unknown name, and isAvailable would then report it as
        // available.
        if (auto it = m_languages.find(name); it != m_languages.end())
            it.value() = true;
    }
    // Runs even when the selection stays the same: the constructor sets no label text, so the
    // first call has to supply it.
    updateLabelText();
    if (selectedLanguages() != old)
        emit changed();
}

QList<QString> LanguagesWidget::selectedLanguages() const
{
    QList<QString> names;
    for (auto it = m_languages.cbegin(); it != m_languages.cend(); ++it) {
        if (it.value())
            names.append(it.key());
    }
    return names;
}

void LanguagesWidget::showLanguagesList()
{
    QWidget* optionsWidget = parentWidget();
    // Climbs to the nearest enclosing OptionsWidget; without one the pointer ends as null and is
    // passed on so.
    while (optionsWidget != nullptr && qobject_cast<OptionsWidget*>(optionsWidget) == nullptr)
        optionsWidget = optionsWidget->parentWidget();
    const QString profileName = m_profile != nullptr ? m_profile->profileName() : QString();
    // The object's address is part of the key, so two choosers of one profile have different keys.
    // The list is built inside the lambda, from the selection at the time it runs.
    ToolWidget::popup([this] { return new MScrollArea(createLanguagesListWidget(), nullptr); }, optionsWidget,
        ToolWidgetKey(QStringLiteral("LanguagesListWidget"), profileName, reinterpret_cast<qintptr>(this)));
}

LanguagesListWidget* LanguagesWidget::createLanguagesListWidget()
{
    auto* list = new LanguagesListWidget(m_languages, this);
    // With this as the context object, the connection ends when the chooser is destroyed; the
    // captured list is the sender, so it exists whenever the lambda runs.
    connect(list, &LanguagesListWidget::changed, this, [this, list] {
        m_languages = list->languages();
        updateLabelText();
        emit changed();
    });
    return list;
}

void LanguagesWidget::updateLabelText()
{
    QStringList selected;
    for (const QString& name : selectedLanguages())
        selected.append(LanguagesListWidget::displayName(name));
    m_label->setText(selected.isEmpty() ? Msg::choose_languages() : selected.join(QStringLiteral(", ")));
}

} // namespace spell_checker_impl
