/*
 * Offers three ways to reach the network (system proxy, direct connection, custom server) and
 * keeps the choice in the application config. load() turns the stored access type into a checked
 * radio button and hands the same config to the server group box; save() gathers both parts again
 * and stores them together. Between the show and hide events a watcher runs, and its signal leads
 * to adjustControls(), which renews the system choice's label.
 */
#include "options_dialog/impl/networkproxyoptionspage.h"

#include "application_config_core/applicationconfig.h"
#include "config/networkproxyconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/proxyserversettingsgroupbox.h"
#include "options_dialog/impl/resources.h"
#include "options_dialog/impl/systemnetworkproxysettingswatcher.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mgroupbox.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

NetworkProxyOptionsPage::NetworkProxyOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_systemCheckBox(createCheckBox("systemProxy", QString(), this, MCheckBox::RadioButton))
    , m_directCheckBox(createCheckBox("directConnection", Msg::direct_connection_to_internet(), this, MCheckBox::RadioButton))
    , m_customCheckBox(createCheckBox("customProxy", Msg::use_custom_proxy_server_for_plain_connections(), this, MCheckBox::RadioButton))
    , m_serverGroupBox(new ProxyServerSettingsGroupBox(this))
    , m_watcher(new SystemNetworkProxySettingsWatcher(this))
{
    setIcon(Resources::global().icon(Resources::NetworkProxyIcon));
    setTitle(Msg::proxy_settings());
    setAutoSavePolicy(SaveOnApply);

    QVBoxLayout* page = createPageLayout(this);
    auto* choices = new MGroupBox(Msg::these_proxy_settings_are_common_to_all_profiles(), this);
    choices->setObjectName(QStringLiteral("proxyChoiceGroup"));
    auto* column = new QVBoxLayout(choices);
    for (MCheckBox* choice : { m_systemCheckBox, m_directCheckBox, m_customCheckBox })
        column->addWidget(choice);
    page->addWidget(choices);
    page->addWidget(m_serverGroupBox);
    page->addStretch(1);

    watchForChange({ m_systemCheckBox, m_directCheckBox, m_customCheckBox });
    connect(m_serverGroupBox, &ProxyServerSettingsGroupBox::changed, this, &OptionsPage::onOptionChanged);
    // Goes to adjustControls() and not to onOptionChanged(), so a change of the system's proxy
    // renews the label without being reported as an edit.
    connect(m_watcher, &SystemNetworkProxySettingsWatcher::changed, this, &NetworkProxyOptionsPage::adjustControls);
    adjustControls();
}

void NetworkProxyOptionsPage::showEvent(QShowEvent* event)
{
    OptionsPage::showEvent(event);
    m_watcher->start();
}

void NetworkProxyOptionsPage::hideEvent(QHideEvent* event)
{
    OptionsPage::hideEvent(event);
    m_watcher->stop();
}

void NetworkProxyOptionsPage::adjustControls()
{
    auto* systemLabel = new MLabel(Msg::use_system_proxy_settings() + QStringLiteral(" - ") + m_watcher->info(), this);
    systemLabel->setObjectName(QStringLiteral("systemProxyLabel"));
    systemLabel->setTextElidingEnabled(true);
    m_systemCheckBox->setBuddy(systemLabel);
    // The fields keep their text while disabled and save() writes them whatever the choice is, so
    // a custom server's data survives a switch to a direct connection.
    m_serverGroupBox->setEnabled(m_customCheckBox->isChecked());
}

void NetworkProxyOptionsPage::load(bool useDefaults)
{
    const NetworkProxyConfig& config
        = useDefaults ? NetworkProxyConfig::getDefault() : NetworkProxyConfig::getFrom(ApplicationConfig::global());
    const QList<MCheckBox*> choices { m_systemCheckBox, m_directCheckBox, m_customCheckBox };
    // The access type serves as an index, so the list must follow its numeric values: 1 checks the
    // direct choice. A value outside 0 to 2 leaves the buttons as they were.
    const int index = config.m_accessType.value();
    if (index >= 0 && index < choices.size())
        choices.at(index)->setChecked(true);
    m_serverGroupBox->load(config);
}

void NetworkProxyOptionsPage::save()
{
    // Starts from a new config, not the stored one: a field that neither this method nor the group
    // box sets is stored with its initial value.
    NetworkProxyConfig config;
    // If no button is checked, the last branch falls back to the system settings.
    if (m_systemCheckBox->isChecked())
        config.m_accessType = NetworkProxySettingsSource::SystemSettings;
    else if (m_directCheckBox->isChecked())
        config.m_accessType = NetworkProxySettingsSource::DirectConnection;
    else if (m_customCheckBox->isChecked())
        config.m_accessType = NetworkProxySettingsSource::CustomProxyServer;
    else
        config.m_accessType = NetworkProxySettingsSource::SystemSettings;
    m_serverGroupBox->save(&config);
    config.saveTo(ApplicationConfig::global());
}

} // namespace options_dialog_impl
