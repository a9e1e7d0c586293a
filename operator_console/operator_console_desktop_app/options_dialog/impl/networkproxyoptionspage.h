#pragma once

#include "options_gui_kit/optionspage.h"

class MCheckBox;

namespace options_dialog_impl {

class ProxyServerSettingsGroupBox;
class SystemNetworkProxySettingsWatcher;

/// "Proxy Settings": how the console reaches the network, in the
/// application-wide "connection" section. Edits wait for OK or Apply. While
/// shown, the system choice names the system's current proxy.
class NetworkProxyOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit NetworkProxyOptionsPage(OptionsWidget* widget);

    SystemNetworkProxySettingsWatcher* watcher() const { return m_watcher; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

public:
    void adjustControls() override;
    void load(bool useDefaults) override;
    void save() override;

private:
    MCheckBox* m_systemCheckBox; // Owned through the parent chain.
    MCheckBox* m_directCheckBox;
    MCheckBox* m_customCheckBox;
    ProxyServerSettingsGroupBox* m_serverGroupBox;
    SystemNetworkProxySettingsWatcher* m_watcher;
};

} // namespace options_dialog_impl
