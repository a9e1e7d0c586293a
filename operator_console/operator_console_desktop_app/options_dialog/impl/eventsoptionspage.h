#pragma once

#include "options_gui_kit/optionspage.h"

#include <QList>

class MComboBox;
class QListWidget;
class QStackedWidget;

namespace options_dialog_impl {

class EventsOptionsPageGroupBox;
class SelectSpeakerOptionWidget;

/// "Notifications": how the profile alerts the operator to each event, the
/// corner of the notifications and the sound device, in the profile's
/// "events" section. Every change is saved at once.
class EventsOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit EventsOptionsPage(OptionsWidget* widget);

    void load(bool useDefaults) override;
    void save() override;

private:
    void layoutControls();
    void onAvailableAudioDevicesChanged();
    void onTestSound(EventsOptionsPageGroupBox* group);

    QList<EventsOptionsPageGroupBox*> m_groups; // Owned through the parent chain.
    QListWidget* m_eventList;
    QStackedWidget* m_eventStack;
    SelectSpeakerOptionWidget* m_speakerWidget;
    MComboBox* m_cornerComboBox;
};

} // namespace options_dialog_impl
