#pragma once

#include "qtaux_widgets_middle/mgroupbox.h"

class MCheckBox;
class NetworkProxyConfig;
class QLineEdit;

namespace options_dialog_impl {

/// The custom proxy server's address, port, user name and password.
class ProxyServerSettingsGroupBox : public MGroupBox
{
    Q_OBJECT

public:
    explicit ProxyServerSettingsGroupBox(QWidget* parent);

    void load(const NetworkProxyConfig& config);
    /// Writes the four fields; a port that is no number from 0 to 65535 is 0.
    void save(NetworkProxyConfig* config) const;

Q_SIGNALS:
    void changed();

private:
    void adjustControls();

    QLineEdit* m_addressLineEdit; // Owned through the parent chain.
    QLineEdit* m_portLineEdit;
    QLineEdit* m_userNameLineEdit;
    QLineEdit* m_passwordLineEdit;
    MCheckBox* m_showPasswordCheckBox;
};

} // namespace options_dialog_impl
