#include "options_dialog/impl/eventsoptionspage.h"

#include "audio_output/audiodevicesmonitor.h"
#include "config/eventsconfig.h"
#include "options_dialog/impl/eventsoptionspagegroupbox.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/resources.h"
#include "options_dialog/impl/selectspeakeroption.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_middle/mcombobox.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "view_commons/notificationsoundplayer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace {

/// The stored corner of each item of the corner list; the first stands for
/// the automatic choice.
constexpr int CornerOfItem[] = { EventsConfig::AutomaticNotificationsCorner, 0, 1, 2, 3 };

MediaDeviceInfo listedDeviceNearestTo(const MediaDeviceInfo& device)
{
    return availableAudioDevices().findNearestMediaDeviceInfoTo(device);
}

} // namespace

EventsOptionsPage::EventsOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_eventList(new QListWidget(this))
    , m_eventStack(new QStackedWidget(this))
{
    setIcon(Resources::global().icon(Resources::EventsIcon));
    setTitle(Msg::notifications());
    m_eventList->setObjectName(QStringLiteral("eventList"));
    m_eventStack->setObjectName(QStringLiteral("eventStack"));

    const EventsConfig fresh;
    for (const EventConfig* event : fresh.eventConfigs()) {
        auto* group = new EventsOptionsPageGroupBox(
            QLatin1Char(' ') + Msg::on_number().arg(event->m_title + QLatin1Char(' ')), event->m_soundId, m_eventStack);
        group->setObjectName(event->m_key);
        m_groups.append(group);
        m_eventStack->addWidget(group);
        m_eventList->addItem(event->m_title);
    }
    for (int row = 0; row < m_eventList->count(); ++row)
        m_eventList->item(row)->setFont(QApplication::font());
    m_eventList->setCurrentRow(0);

    m_speakerWidget = new SelectSpeakerOptionWidget(this);
    m_cornerComboBox = new MComboBox(this);
    m_cornerComboBox->setObjectName(QStringLiteral("corner"));
    m_cornerComboBox->setMinimumWidth(DpiInfo(this).dipToLogicalX(110));
    layoutControls();

    connect(m_speakerWidget, &SelectSpeakerOptionWidget::dialogDataModified, this, &OptionsPage::onOptionChanged);
    for (EventsOptionsPageGroupBox* group : std::as_const(m_groups)) {
        connect(group, &EventsOptionsPageGroupBox::dialogDataModified, this, &OptionsPage::onOptionChanged);
        connect(group, &EventsOptionsPageGroupBox::testSound, this, [this, group] { onTestSound(group); });
    }
    connect(m_cornerComboBox, &QComboBox::currentIndexChanged, this, &OptionsPage::onOptionChanged);
    connect(m_eventList, &QListWidget::currentRowChanged, m_eventStack, &QStackedWidget::setCurrentIndex);

    auto* monitor = new AudioDevicesMonitor(this);
    connect(monitor, &AudioDevicesMonitor::availableAudioDevicesChanged, this, &EventsOptionsPage::onAvailableAudioDevicesChanged);
}

void EventsOptionsPage::layoutControls()
{
    // Once the items are in, so that the list is as wide as its longest title.
    m_eventList->setFixedWidth(WidgetUtil::fitToContentSizeHint(m_eventList).width());

    QVBoxLayout* page = createPageLayout(this);
    auto* common = new MGroupBox(Msg::common_options(), this);
    common->setObjectName(QStringLiteral("commonOptionsGroup"));
    auto* commonColumn = new QVBoxLayout(common);
    commonColumn->setSpacing(DpiInfo(this).dipToLogicalY(8));
    commonColumn->addWidget(m_speakerWidget);
    auto* cornerRow = new QHBoxLayout();
    cornerRow->addWidget(new MLabel(Msg::notifications_corner_colon(), common));
    cornerRow->addWidget(m_cornerComboBox);
    cornerRow->addStretch(1);
    commonColumn->addLayout(cornerRow);
    page->addWidget(common);

    auto* perEvent = new MGroupBox(Msg::per_event_options(), this);
    perEvent->setObjectName(QStringLiteral("perEventOptionsGroup"));
    auto* perEventRow = new QHBoxLayout(perEvent);
    perEventRow->addWidget(m_eventList);
    perEventRow->addWidget(m_eventStack);
    page->addWidget(perEvent);
    page->addStretch(1);
}

void EventsOptionsPage::load(bool useDefaults)
{
    const EventsConfig& config = useDefaults ? EventsConfig::getDefault() : EventsConfig::getFrom(profile());
    const QList<const EventConfig*> events = config.eventConfigs();
    for (int i = 0; i < m_groups.size() && i < events.size(); ++i)
        m_groups.at(i)->loadConfigData(*events.at(i));
    m_speakerWidget->setCurrentAudioDevice(listedDeviceNearestTo(config.m_audioOutputDevice));

    m_cornerComboBox->clear();
    m_cornerComboBox->addItems({ Msg::default_option(), Msg::top_left(), Msg::top_right(), Msg::bottom_left(), Msg::bottom_right() });
    const int corner = config.m_notificationsCorner;
    m_cornerComboBox->setCurrentIndex(corner >= 0 && corner <= 3 ? corner + 1 : 0);
}

void EventsOptionsPage::save()
{
    EventsConfig config;
    const QList<EventConfig*> events = config.eventConfigs();
    for (int i = 0; i < m_groups.size() && i < events.size(); ++i)
        m_groups.at(i)->saveConfigData(events.at(i));
    config.m_audioOutputDevice = m_speakerWidget->currentAudioDevice();
    const int item = m_cornerComboBox->currentIndex();
    config.m_notificationsCorner
        = item >= 0 && item < int(std::size(CornerOfItem)) ? CornerOfItem[item] : EventsConfig::AutomaticNotificationsCorner;
    config.saveTo(profile());
}

void EventsOptionsPage::onAvailableAudioDevicesChanged()
{
    // The widget of a deleted profile is on its way out.
    if (profile() == nullptr)
        return;
    // Shown only: the stored device changes with the next save.
    m_speakerWidget->setCurrentAudioDevice(listedDeviceNearestTo(EventsConfig::getFrom(profile()).m_audioOutputDevice));
}

void EventsOptionsPage::onTestSound(EventsOptionsPageGroupBox* group)
{
    // The group's unsaved values, on the device shown.
    EventConfig sample(QString(), QString(), group->soundId());
    group->saveConfigData(&sample);
    NotificationSoundPlayer::instance(profile())->playSound(m_speakerWidget->currentAudioDevice(), sample);
}

} // namespace options_dialog_impl
