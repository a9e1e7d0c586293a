#pragma once

#include "qtaux_core_middle/mediadeviceinfo.h"
#include "qtaux_widgets_middle/mmenu/mmenu.h"

#include <QWidget>

#include <functional>

class MLabel;

namespace options_dialog_impl {

/// The output devices the chooser offers, in the system's order: the audio
/// kit's list, or the list a test sets (an empty function restores the kit).
using AudioDevicesFunction = std::function<MediaDeviceInfoList()>;
MediaDeviceInfoList availableAudioDevices();
void setAvailableAudioDevicesFunction(const AudioDevicesFunction& function);

/// "Audio output device:" and the chosen device as a link-coloured label; a
/// left click opens the menu of devices.
class SelectSpeakerOptionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SelectSpeakerOptionWidget(QWidget* parent);

    const MediaDeviceInfo& currentAudioDevice() const { return m_device; }
    void setCurrentAudioDevice(const MediaDeviceInfo& device);

    /// Opens the device menu.
    void onClicked();

Q_SIGNALS:
    void dialogDataModified();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateDeviceLabelColor();

    MediaDeviceInfo m_device;
    MLabel* m_deviceLabel; // Owned through the parent chain.
};

/// The output devices with the current one checked; follows device changes
/// while open.
class SelectSpeakerOptionMenu : public MMenu
{
    Q_OBJECT

public:
    SelectSpeakerOptionMenu(const MediaDeviceInfo& current, QWidget* parent);

    void refresh();
    /// One checkable row per listed device, in the list's order.
    const QList<QAction*>& deviceActions() const { return m_actions; }

Q_SIGNALS:
    void changed(const MediaDeviceInfo& device);

private:
    QAction* createAction(const MediaDeviceInfo& device);
    void onActionTriggered(QAction* action);

    MediaDeviceInfo m_device;
    QList<QAction*> m_actions; // Owned.
};

} // namespace options_dialog_impl
