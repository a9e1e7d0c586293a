#include "options_dialog/impl/eventsoptionspagegroupbox.h"

#include "config/eventconfig.h"
#include "options_dialog/impl/custombuttonstyle.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagelayout.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace options_dialog_impl {

EventsOptionsPageGroupBox::EventsOptionsPageGroupBox(const QString& title, EventSoundId soundId, QWidget* parent)
    : MGroupBox(title, parent)
    , m_soundId(soundId)
    , m_playCheckBox(createCheckBox("playSound", Msg::play_a_sound_alert(), this))
    , m_testButton(new MButton(Msg::test(), this))
    , m_volumeLabel(new MLabel(Msg::volume_value(), this))
    , m_volumeSlider(new QSlider(Qt::Horizontal, this))
    , m_customCheckBox(createCheckBox("customSound", Msg::custom_sound(), this))
    , m_pathLineEdit(new QLineEdit(this))
    , m_browseButton(new MButton(Glyphs::browseFiles(), this))
    , m_fileErrorLabel(new QLabel(this))
    , m_raiseCheckBox(createCheckBox("raise", Msg::raise_operator_consoles_main_window(), this))
    , m_flashCheckBox(createCheckBox("flash", Msg::bounce_in_the_dock_number().arg(Msg::except_if_main_window_is_active()), this))
    , m_flashExceptCheckBox(createCheckBox("flashExcept", Msg::except_if_main_window_is_active(), this))
    , m_notifyCheckBox(createCheckBox("notify", Msg::display_a_notification_in_the_system_tray(), this))
    , m_secondsSpinBox(new QSpinBox(this))
    , m_notifyExceptCheckBox(createCheckBox("notifyExcept", Msg::except_if_main_window_is_active(), this))
{
    m_testButton->setObjectName(QStringLiteral("testSound"));
    m_testButton->setFixedWidth(m_testButton->sizeHint().width());
    m_volumeLabel->setObjectName(QStringLiteral("volumeLabel"));
    m_volumeSlider->setObjectName(QStringLiteral("volume"));
    m_volumeSlider->setRange(0, 100);
    m_customCheckBox->setMarginsInDip(QMargins(0, 2, 0, 2));
    m_pathLineEdit->setObjectName(QStringLiteral("customSoundPath"));
    m_browseButton->setObjectName(QStringLiteral("browseSound"));
    m_browseButton->setStyle(CustomButtonStyle::global());
    m_fileErrorLabel->setObjectName(QStringLiteral("fileError"));
    m_fileErrorLabel->setVisible(false);
    // The taskbar text already says that it stays still while the window is active.
    m_flashExceptCheckBox->setVisible(false);
    m_secondsSpinBox->setObjectName(QStringLiteral("seconds"));
    m_secondsSpinBox->setRange(1, 99);
    layoutControls();
    connectControls();
}

void EventsOptionsPageGroupBox::addWidgetWithIndent(QVBoxLayout* layout, QWidget* widget)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(DpiInfo(this).dipToLogicalX(20));
    row->addWidget(widget);
    layout->addLayout(row);
}

void EventsOptionsPageGroupBox::layoutControls()
{
    const DpiInfo dpi(this);
    auto* column = new QVBoxLayout(this);

    auto* playRow = new QGridLayout();
    playRow->addWidget(m_playCheckBox, 0, 0);
    playRow->addWidget(m_testButton, 0, 1);
    // The test button beside the box it belongs to.
    playRow->setColumnStretch(2, 1);
    column->addLayout(playRow);

    auto* volumeRow = new QHBoxLayout();
    volumeRow->addWidget(m_volumeLabel);
    volumeRow->addWidget(m_volumeSlider);
    column->addLayout(volumeRow);
    column->addSpacing(dpi.dipToLogicalY(4));

    auto* custom = new QVBoxLayout();
    const QMargins margins = custom->contentsMargins();
    custom->setContentsMargins(dpi.dipToLogicalX(20), margins.top(), margins.right(), margins.bottom());
    custom->addWidget(m_customCheckBox);
    custom->addSpacing(dpi.dipToLogicalY(3));
    auto* pathRow = new QHBoxLayout();
    pathRow->addWidget(m_pathLineEdit);
    pathRow->addSpacing(dpi.dipToLogicalX(4));
    pathRow->addWidget(m_browseButton);
    custom->addLayout(pathRow);
    custom->addWidget(m_fileErrorLabel);
    column->addLayout(custom);

    column->addSpacing(dpi.dipToLogicalY(8));
    column->addWidget(m_raiseCheckBox);

    column->addSpacing(dpi.dipToLogicalY(8));
    column->addWidget(m_flashCheckBox);
    addWidgetWithIndent(column, m_flashExceptCheckBox);

    column->addSpacing(dpi.dipToLogicalY(8));
    column->addWidget(m_notifyCheckBox);
    auto* secondsRow = new QHBoxLayout();
    secondsRow->addSpacing(dpi.dipToLogicalX(20));
    secondsRow->addWidget(new MLabel(Msg::during() + QLatin1Char(' '), this));
    secondsRow->addWidget(m_secondsSpinBox);
    secondsRow->addWidget(new MLabel(QLatin1Char(' ') + Msg::seconds(), this));
    secondsRow->addStretch(1);
    column->addLayout(secondsRow);
    addWidgetWithIndent(column, m_notifyExceptCheckBox);
}

void EventsOptionsPageGroupBox::connectControls()
{
    for (MCheckBox* box : { m_playCheckBox, m_customCheckBox, m_raiseCheckBox, m_flashCheckBox, m_notifyCheckBox }) {
        connect(box, &MCheckBox::toggled, this, &EventsOptionsPageGroupBox::dialogDataModified);
        connect(box, &MCheckBox::toggled, this, &EventsOptionsPageGroupBox::adjustControls);
    }
    for (MCheckBox* box : { m_flashExceptCheckBox, m_notifyExceptCheckBox })
        connect(box, &MCheckBox::toggled, this, &EventsOptionsPageGroupBox::dialogDataModified);
    connect(m_pathLineEdit, &QLineEdit::textChanged, this, &EventsOptionsPageGroupBox::dialogDataModified);
    connect(m_pathLineEdit, &QLineEdit::textChanged, this, &EventsOptionsPageGroupBox::adjustControls);
    connect(m_secondsSpinBox, &QSpinBox::valueChanged, this, &EventsOptionsPageGroupBox::dialogDataModified);
    connect(m_volumeSlider, &QSlider::sliderReleased, this, &EventsOptionsPageGroupBox::dialogDataModified);
    connect(m_volumeSlider, &QSlider::valueChanged, this, &EventsOptionsPageGroupBox::onVolumeSliderChanged);
    connect(m_browseButton, &QPushButton::clicked, this, &EventsOptionsPageGroupBox::onBrowseCustomSoundFileButtonClicked);
    connect(m_testButton, &QPushButton::clicked, this, &EventsOptionsPageGroupBox::testSound);
}

void EventsOptionsPageGroupBox::adjustControls()
{
    const bool play = m_playCheckBox->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*> { m_volumeSlider, m_volumeLabel, m_testButton, m_customCheckBox })
        control->setEnabled(play);
    const bool custom = play && m_customCheckBox->isChecked();
    m_browseButton->setEnabled(custom);
    m_pathLineEdit->setEnabled(custom);

    QString error;
    if (m_pathLineEdit->isEnabled()) {
        const QString path = m_pathLineEdit->text().trimmed();
        if (path.isEmpty())
            error = Msg::choose_sound_file();
        else if (!QFileInfo(path).isFile())
            error = Msg::file_not_found();
    }
    if (error.isEmpty()) {
        m_fileErrorLabel->clear();
        m_fileErrorLabel->setVisible(false);
    } else {
        // The red of error texts, which reads on the page.
        const QColor red = MPalette::instance(this)->errorText;
        m_fileErrorLabel->setText(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(red.name(), error.toHtmlEscaped()));
        m_fileErrorLabel->setVisible(true);
    }

    m_flashExceptCheckBox->setEnabled(m_flashCheckBox->isChecked());
    m_secondsSpinBox->setEnabled(m_notifyCheckBox->isChecked());
    m_notifyExceptCheckBox->setEnabled(m_notifyCheckBox->isChecked());
}

void EventsOptionsPageGroupBox::onVolumeSliderChanged(int value)
{
    m_volumeLabel->setText(
        Msg::volume() + QLatin1Char(' ') + QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) + QStringLiteral("% "));
    // A drag is announced once, when the slider is released; a step by
    // keyboard or wheel is a change of its own and must reach the store too.
    if (!m_volumeSlider->isSliderDown())
        Q_EMIT dialogDataModified();
}

void EventsOptionsPageGroupBox::loadConfigData(const EventConfig& config)
{
    m_playCheckBox->setChecked(config.m_playSound);
    m_volumeSlider->setValue(config.m_soundVolume);
    m_customCheckBox->setChecked(config.m_useCustomSound);
    m_pathLineEdit->setText(config.m_customSoundFilePathName);
    m_raiseCheckBox->setChecked(config.m_raiseConsole);
    m_flashCheckBox->setChecked(config.m_flashInTaskBar);
    m_flashExceptCheckBox->setChecked(config.m_doNotFlashInTaskBarIfActive);
    m_notifyCheckBox->setChecked(config.m_showNotification);
    m_secondsSpinBox->setValue(config.m_notificationDurationInSeconds);
    m_notifyExceptCheckBox->setChecked(config.m_doNotShowNotificationIfActive);
    adjustControls();
}

void EventsOptionsPageGroupBox::saveConfigData(EventConfig* config) const
{
    config->m_playSound = m_playCheckBox->isChecked();
    config->m_soundVolume = m_volumeSlider->value();
    config->m_useCustomSound = m_customCheckBox->isChecked();
    config->m_customSoundFilePathName = m_pathLineEdit->text().trimmed();
    config->m_raiseConsole = m_raiseCheckBox->isChecked();
    config->m_flashInTaskBar = m_flashCheckBox->isChecked();
    config->m_doNotFlashInTaskBarIfActive = m_flashExceptCheckBox->isChecked();
    config->m_showNotification = m_notifyCheckBox->isChecked();
    config->m_notificationDurationInSeconds = m_secondsSpinBox->value();
    config->m_doNotShowNotificationIfActive = m_notifyExceptCheckBox->isChecked();
}

void EventsOptionsPageGroupBox::onBrowseCustomSoundFileButtonClicked()
{
    // Shared by the groups of all events: browsing starts where the last file
    // was chosen, in any group.
    static QFileInfo customSoundFileInfo(m_pathLineEdit->text().trimmed());
    const QString folder = customSoundFileInfo.isFile() ? customSoundFileInfo.absolutePath() : QDir::home().absolutePath();
    const QString chosen = QFileDialog::getOpenFileName(
        this, Msg::choose_sound_file(), folder, QStringLiteral("Sound Files (*.wav *.wave);;Any Files (*.*)"));
    if (chosen.isEmpty())
        return;
    customSoundFileInfo = QFileInfo(chosen);
    m_pathLineEdit->setText(chosen);
}

} // namespace options_dialog_impl
