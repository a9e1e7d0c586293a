/*
 * Shows the chosen audio output device as a clickable row and lets the user pick another from a
 * menu. Each click makes a new menu with the current device; the menu lists what
 * availableAudioDevices() returns and rebuilds itself when the monitor reports a change. A pick of
 * a different device comes back through the menu's changed() signal, which first updates the
 * widget and then raises dialogDataModified(). The device source is one process-wide function that
 * can be replaced.
 */
#include "options_dialog/impl/selectspeakeroption.h"

#include "audio_kit/audiooutput.h"
#include "audio_output/audiodevicesmonitor.h"
#include "options_dialog/impl/msg.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace {

AudioDevicesFunction& devicesFunction()
{
    // Returned by reference, so setAvailableAudioDevicesFunction() replaces the function that
    // later calls use. As a local static it is made on first use.
    static AudioDevicesFunction function;
    return function;
}

// Keys under which createAction() stores a device on its action and onActionTriggered() reads it
// back.
const char* const DeviceIdProperty = "deviceId";
const char* const DeviceNameProperty = "deviceName";

} // namespace

MediaDeviceInfoList availableAudioDevices()
{
    // With no function set, the list comes from the audio output itself.
    return devicesFunction() ? devicesFunction()() : AudioOutput::availableAudioDevices();
}

void setAvailableAudioDevicesFunction(const AudioDevicesFunction& function)
{
    devicesFunction() = function;
}

SelectSpeakerOptionWidget::SelectSpeakerOptionWidget(QWidget* parent)
    : QWidget(parent)
    , m_deviceLabel(new MLabel(this))
{
    setObjectName(QStringLiteral("selectSpeaker"));
    m_deviceLabel->setObjectName(QStringLiteral("deviceLabel"));
    m_deviceLabel->setTextElidingEnabled(true);
    FontUtil::stepFontSize(1, m_deviceLabel);
    updateDeviceLabelColor();

    auto* watcher = new MouseClickWatcher(this);
    watcher->setTargetBackgroundHighlightOnMouseHoverEnabled(true);
    watcher->setTargetBackgroundHighlightOnMouseLeftButtonPressEnabled(true);
    watcher->setMouseOverTargetCursor(Qt::PointingHandCursor);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &SelectSpeakerOptionWidget::onClicked);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new MLabel(Msg::audio_output_device(), this));
    row->addSpacing(DpiInfo(this).dipToLogicalX(8));
    row->addWidget(m_deviceLabel);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    const QMargins margins = column->contentsMargins();
    // No side margins, so the row lines up with its surroundings; the style's top and bottom
    // margins stay.
    column->setContentsMargins(0, margins.top(), 0, margins.bottom());
    column->addLayout(row);

    setCurrentAudioDevice(MediaDeviceInfo());
}

// Does not raise dialogDataModified(), so a stored device can be shown without counting as an
// edit.
void SelectSpeakerOptionWidget::setCurrentAudioDevice(const MediaDeviceInfo& device)
{
    m_device = device;
    m_deviceLabel->setText(device.displayName());
}

void SelectSpeakerOptionWidget::onClicked()
{
    auto* menu = new SelectSpeakerOptionMenu(m_device, this);
    // The device is taken before the change is announced, so the save that
    // the announcement brings stores the chosen device.
    connect(menu, &SelectSpeakerOptionMenu::changed, this, &SelectSpeakerOptionWidget::setCurrentAudioDevice);
    connect(menu, &SelectSpeakerOptionMenu::changed, this, &SelectSpeakerOptionWidget::dialogDataModified);
    menu->popup();
}

void SelectSpeakerOptionWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The label holds a colour taken from the palette earlier, so it has to be set again when the
    // palette changes.
    if (event->type() == QEvent::PaletteChange)
        updateDeviceLabelColor();
}

void SelectSpeakerOptionWidget::updateDeviceLabelColor()
{
    m_deviceLabel->setTextColor(MPalette::instance(this)->link);
}

SelectSpeakerOptionMenu::SelectSpeakerOptionMenu(const MediaDeviceInfo& current, QWidget* parent)
    : MMenu(parent)
    , m_device(current)
{
    setObjectName(QStringLiteral("selectSpeakerMenu"));
    auto* monitor = new AudioDevicesMonitor(this);
    connect(monitor, &AudioDevicesMonitor::availableAudioDevicesChanged, this, &SelectSpeakerOptionMenu::refresh);
    refresh();
}

void SelectSpeakerOptionMenu::refresh()
{
    clear();
    qDeleteAll(m_actions);
    m_actions.clear();
    bool isKeptDeviceListed = false;
    for (const MediaDeviceInfo& device : availableAudioDevices()) {
        m_actions.append(createAction(device));
        isKeptDeviceListed = isKeptDeviceListed || device == m_device;
    }
    // A kept device that is no longer present leaves the first entry checked, but m_device stays
    // as it was. With C kept and A and B listed, A is checked, and picking A still emits changed()
    // because it differs from C. An empty list leaves just the title.
    if (!isKeptDeviceListed && !m_actions.isEmpty())
        m_actions.first()->setChecked(true);
    addTitle(Msg::output_devices());
    addActions(m_actions, Qt::Vertical);
}

QAction* SelectSpeakerOptionMenu::createAction(const MediaDeviceInfo& device)
{
    // The system's name for the device: a menu would take an ampersand in it for a mnemonic.
    auto* action = new QAction(OutsideText::mnemonicEscaped(device.displayName()), this);
    action->setCheckable(true);
    action->setChecked(device == m_device);
    // The action's text is escaped for display, so the id and the plain name travel as properties.
    action->setProperty(DeviceIdProperty, device.id());
    action->setProperty(DeviceNameProperty, device.name());
    connect(action, &QAction::triggered, this, [this, action] { onActionTriggered(action); });
    return action;
}

void SelectSpeakerOptionMenu::onActionTriggered(QAction* action)
{
    const MediaDeviceInfo device(action->property(DeviceIdProperty).toString(), action->property(DeviceNameProperty).toString());
    // Picking the device already in use closes the matter without an edit.
    if (device != m_device)
        Q_EMIT changed(device);
    // This runs inside the triggered() signal of an action that is the menu's child. Deleting the
    // menu at once would destroy the sender during its own signal, so deletion waits for the event
    // loop.
    deleteLater();
}

} // namespace options_dialog_impl
