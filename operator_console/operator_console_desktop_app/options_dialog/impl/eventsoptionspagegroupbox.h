#pragma once

#include "config/eventsoundid.h"
#include "qtaux_widgets_middle/mgroupbox.h"

class EventConfig;
class MButton;
class MCheckBox;
class MLabel;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QVBoxLayout;

namespace options_dialog_impl {

/// The controls of one event on the Notifications page: its sound, raising
/// the window, flashing in the taskbar and its corner notification.
class EventsOptionsPageGroupBox : public MGroupBox
{
    Q_OBJECT

public:
    EventsOptionsPageGroupBox(const QString& title, EventSoundId soundId, QWidget* parent);

    EventSoundId soundId() const { return m_soundId; }

    void loadConfigData(const EventConfig& config);
    /// Writes the control values; key, title and sound id stay.
    void saveConfigData(EventConfig* config) const;

    void adjustControls();

Q_SIGNALS:
    void dialogDataModified();
    void testSound();

private:
    void layoutControls();
    void connectControls();
    void onVolumeSliderChanged(int value);
    void onBrowseCustomSoundFileButtonClicked();
    void addWidgetWithIndent(QVBoxLayout* layout, QWidget* widget);

    EventSoundId m_soundId;
    MCheckBox* m_playCheckBox; // Owned through the parent chain.
    MButton* m_testButton;
    MLabel* m_volumeLabel;
    QSlider* m_volumeSlider;
    MCheckBox* m_customCheckBox;
    QLineEdit* m_pathLineEdit;
    MButton* m_browseButton;
    QLabel* m_fileErrorLabel;
    MCheckBox* m_raiseCheckBox;
    MCheckBox* m_flashCheckBox;
    MCheckBox* m_flashExceptCheckBox; // Hidden.
    MCheckBox* m_notifyCheckBox;
    QSpinBox* m_secondsSpinBox;
    MCheckBox* m_notifyExceptCheckBox;
};

} // namespace options_dialog_impl
