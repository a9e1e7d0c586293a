/*
 * Shows and edits the current room's translation settings in a collapsible section. Data flows in
 * a circle: updateFromModel() copies the room's settings into the controls, an operator's change
 * goes through onControlsStateChanged() to the controller, and the settings event brings the new
 * values back. Signals are blocked while code fills the controls, so only the operator's changes
 * are sent. The outer widget adds the header and stores its expanded flag per profile.
 */
#include "side_bar/src/impl/roomautotranslationswidget.h"

#include "side_bar/src/impl/headerswitch.h"
#include "side_bar/src/impl/msg.h"
#include "side_bar/src/impl/sidebarindentations.h"
#include "side_bar/src/impl/sidebarsection.h"

#include "application_config_core/profile.h"
#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_entities/roomtranslationlanguagecoderegistry.h"
#include "model_events/roomtranslationsettingschangedmodelevent.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_middle/mcombobox.h"
#include "view_context/viewcontext.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace side_bar_impl {

namespace {

/// The current room when the operator may change its translation.
Room* translatableRoom(const ViewContext* viewContext)
{
    // Null stands for both cases, no current room and translation not available, so callers need a
    // single check.
    Room* room = viewContext->currentRoom();
    return room && room->roomTranslationSettings.m_isTranslationAvailable ? room : nullptr;
}

} // namespace

RoomAutoTranslationsConfigurationWidget::RoomAutoTranslationsConfigurationWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_languageBox(new MComboBox(this))
    , m_translationSwitch(new MCheckBox(MCheckBox::ToggleSwitch, this))
{
    setObjectName(QStringLiteral("RoomAutoTranslationsConfigurationWidget"));
    m_languageBox->setObjectName(QStringLiteral("languageBox"));
    m_languageBox->setEditable(false);
    // The longest language names would keep the box wider than a narrow side bar.
    m_languageBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Under the policy set above, the width hint comes from these six characters and not from the
    // items.
    m_languageBox->setMinimumContentsLength(6);
    m_languageBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_translationSwitch->setObjectName(QStringLiteral("translationSwitch"));
    m_translationSwitch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Fills the list before any room's language is selected, since selection works by matching an
    // item's text.
    updateAvailableLanguages();
    connect(RoomTranslationLanguageCodeRegistry::instance(), &RoomTranslationLanguageCodeRegistry::availableLanguageCodesChanged, this,
        &RoomAutoTranslationsConfigurationWidget::updateAvailableLanguages);

    const DpiInfo dpi(this);
    auto* layout = new QGridLayout(this);
    // The captions start at the side bar's one left edge.
    const SideBarIndentations indentations(dpi);
    layout->setContentsMargins(indentations.margins.left(), dpi.dipToLogicalY(12), indentations.margins.right(), dpi.dipToLogicalY(12));
    // In a narrow side bar a caption wraps at its words instead of losing its
    // end. The grid is not aligned: an aligned layout keeps the height of its
    // one-line hint, which would cut a wrapped caption; the language box
    // spans the rest of the width either way.
    const auto caption = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        return label;
    };
    layout->addWidget(caption(Msg::visitor_language()), 0, 0);
    layout->addWidget(m_languageBox, 0, 1);
    layout->addWidget(caption(Msg::translation()), 1, 0);
    layout->addWidget(m_translationSwitch, 1, 1);

    updateFromModel();

    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomAutoTranslationsConfigurationWidget::updateFromModel);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomTranslationSettingsChangedModelEvent }, &RoomAutoTranslationsConfigurationWidget::onModelEvent);
    // Connected after the controls got their first values, so building the widget sends nothing.
    connect(m_languageBox, &QComboBox::currentTextChanged, this, &RoomAutoTranslationsConfigurationWidget::onControlsStateChanged);
    connect(m_translationSwitch, &MCheckBox::toggled, this, &RoomAutoTranslationsConfigurationWidget::onControlsStateChanged);
}

void RoomAutoTranslationsConfigurationWidget::updateAvailableLanguages()
{
    {
        // Clearing and refilling change the current text, which would otherwise be sent to the
        // server as the operator's choice.
        const QSignalBlocker blocker(m_languageBox);
        m_languageBox->clear();
        m_languageBox->addItem(Msg::not_detected());
        // Shown for a room whose language is not known, never chosen by the operator.
        if (auto* items = qobject_cast<QStandardItemModel*>(m_languageBox->model()))
            items->item(0)->setEnabled(false);
        m_languageBox->addItems(RoomTranslationLanguageCodeRegistry::instance()->allDisplayNames());
    }
    // Clearing lost the selection, so the room's language is selected again in the new list.
    updateFromModel();
}

void RoomAutoTranslationsConfigurationWidget::updateFromModel()
{
    // Without such a room the form is only disabled; the controls keep their last values.
    const Room* room = translatableRoom(m_viewContext);
    if (!room) {
        setEnabled(false);
        return;
    }
    const RoomTranslationSettings& settings = room->roomTranslationSettings;
    {
        const QSignalBlocker blocker(m_languageBox);
        const QString name = RoomTranslationLanguageCodeRegistry::instance()->displayName(settings.m_languageCode);
        // In a box that is not editable this selects the item with the same text, even the
        // disabled first one. A code without a display name falls back to that item.
        m_languageBox->setCurrentText(name.isEmpty() ? Msg::not_detected() : name);
    }
    {
        const QSignalBlocker blocker(m_translationSwitch);
        m_translationSwitch->setChecked(settings.m_isTranslationEnabled);
        // Translation cannot be switched before a language is known. For example, "fr" with
        // translation off gives an unchecked but usable switch; an empty code gives a disabled
        // one.
        m_translationSwitch->setEnabled(!settings.m_languageCode.isEmpty());
    }
    // Enabling the form does not enable a switch disabled explicitly above: Qt keeps a child's own
    // disabled state.
    setEnabled(true);
}

void RoomAutoTranslationsConfigurationWidget::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::RoomTranslationSettingsChangedModelEvent)
        return;
    // Changes in other rooms are skipped here; their settings are read when such a room becomes
    // current.
    if (static_cast<const RoomTranslationSettingsChangedModelEvent&>(event).m_roomId == m_viewContext->currentRoomId())
        updateFromModel();
}

void RoomAutoTranslationsConfigurationWidget::onControlsStateChanged()
{
    // Either control sends both values. Picking a language for an undetected room thus sends the
    // new code with the switch's present state, and the switch becomes usable once the room's
    // settings hold that code.
    const Room* room = translatableRoom(m_viewContext);
    if (!room)
        return;
    // The controller sends only a change of the room's settings.
    m_viewContext->controller->sendChangeRoomTranslationSettingsToChatServer(room->roomId, m_translationSwitch->isChecked(),
        RoomTranslationLanguageCodeRegistry::instance()->languageCode(m_languageBox->currentText()));
}

// Key of the stored flag. It differs from the class name, and changing it would lose the saved
// state.
const QString RoomAutoTranslationsWidget::UiPrefsGroup = QStringLiteral("side_bar_RoomAutoTranslationsHeaderSwitch");

RoomAutoTranslationsWidget::RoomAutoTranslationsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_header(new HeaderSwitch(Msg::automatic_translations(), this))
    , m_configurationWidget(new RoomAutoTranslationsConfigurationWidget(viewContext, this))
{
    setObjectName(QStringLiteral("RoomAutoTranslationsWidget"));
    sidebar_section::layOut(this, m_header, m_configurationWidget);
    loadUiPrefs();
}

// Saving works here because the child header is deleted only after this body; the view context
// must still be alive too.
RoomAutoTranslationsWidget::~RoomAutoTranslationsWidget()
{
    saveUiPrefs();
}

void RoomAutoTranslationsWidget::loadUiPrefs()
{
    sidebar_section::loadExpanded(m_header, m_viewContext->profile->profileName(), UiPrefsGroup);
}

void RoomAutoTranslationsWidget::saveUiPrefs()
{
    sidebar_section::saveExpanded(m_header, m_viewContext->profile->profileName(), UiPrefsGroup);
}

} // namespace side_bar_impl
