#include "options_dialog/impl/proxyserversettingsgroupbox.h"

#include "config/networkproxyconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagelayout.h"
#include "qtaux_core_base/scalars.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace options_dialog_impl {

namespace {

/// Lets only a port number from 0 to 65535 be typed. QIntValidator takes a
/// larger number of as many digits as "intermediate", which would be saved as 0.
class PortValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        quint16 port = 0;
        const bool isDigits = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return isDigits && Scalars::fromString(input, &port, 10) ? Acceptable : Invalid;
    }
};

QLineEdit* createProxyLineEdit(const char* objectName, QWidget* box)
{
    auto* edit = new QLineEdit(box);
    edit->setObjectName(QLatin1String(objectName));
    return edit;
}

// A field with room for that many average characters of text, and at least
// for the widest value it takes, inside its frame and the style's padding.
void setFixedWidthInCharacters(QLineEdit* edit, int characters, const QString& widestValue = QString())
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // The line edit keeps a margin of 2 pixels on either side of its text.
    const int textWidth = std::max(characters * edit->fontMetrics().averageCharWidth(), edit->fontMetrics().horizontalAdvance(widestValue));
    const QSize text(textWidth + 4, edit->fontMetrics().height());
    edit->setFixedWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width());
}

} // namespace

ProxyServerSettingsGroupBox::ProxyServerSettingsGroupBox(QWidget* parent)
    : MGroupBox(paddedTitle(Msg::custom_proxy_server_settings()), parent)
    , m_addressLineEdit(createProxyLineEdit("proxyAddress", this))
    , m_portLineEdit(createProxyLineEdit("proxyPort", this))
    , m_userNameLineEdit(createProxyLineEdit("proxyUserName", this))
    , m_passwordLineEdit(createProxyLineEdit("proxyPassword", this))
    , m_showPasswordCheckBox(createCheckBox("showProxyPassword", Msg::show_password(), this))
{
    setObjectName(QStringLiteral("customProxyGroup"));
    // Only a port number can be typed, so none is lost to 0 when saved.
    m_portLineEdit->setValidator(new PortValidator(m_portLineEdit));
    setFixedWidthInCharacters(m_addressLineEdit, 26);
    // Five digits are wider than six average characters.
    setFixedWidthInCharacters(m_portLineEdit, 6, QStringLiteral("65535"));
    setFixedWidthInCharacters(m_userNameLineEdit, 26);

    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->addWidget(new MLabel(Msg::proxy_address_colon(), this), 0, 0, Qt::AlignVCenter);
    grid->addWidget(m_addressLineEdit, 0, 1);
    grid->addWidget(new MLabel(QStringLiteral("     ") + Msg::proxy_port_colon(), this), 0, 2, Qt::AlignVCenter);
    grid->addWidget(m_portLineEdit, 0, 3);
    grid->addWidget(new MLabel(Msg::proxy_user_name_colon(), this), 1, 0, Qt::AlignVCenter);
    grid->addWidget(m_userNameLineEdit, 1, 1);
    grid->addWidget(new MLabel(Msg::proxy_password_colon(), this), 2, 0, Qt::AlignVCenter);
    grid->addWidget(m_passwordLineEdit, 2, 1);
    grid->addWidget(m_showPasswordCheckBox, 3, 1);
    grid->setColumnStretch(4, 1);

    for (QLineEdit* edit : { m_addressLineEdit, m_portLineEdit, m_userNameLineEdit, m_passwordLineEdit })
        connect(edit, &QLineEdit::textChanged, this, &ProxyServerSettingsGroupBox::changed);
    connect(m_showPasswordCheckBox, &MCheckBox::toggled, this, &ProxyServerSettingsGroupBox::adjustControls);
    adjustControls();
}

void ProxyServerSettingsGroupBox::adjustControls()
{
    m_passwordLineEdit->setEchoMode(m_showPasswordCheckBox->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void ProxyServerSettingsGroupBox::load(const NetworkProxyConfig& config)
{
    m_addressLineEdit->setText(config.m_proxyServerAddress);
    m_portLineEdit->setText(QString::number(config.m_proxyServerPort));
    m_userNameLineEdit->setText(config.m_proxyUserName);
    m_passwordLineEdit->setText(config.m_proxyUserPasswd);
}

void ProxyServerSettingsGroupBox::save(NetworkProxyConfig* config) const
{
    config->m_proxyServerAddress = m_addressLineEdit->text();
    quint16 port = 0;
    if (!Scalars::fromString(m_portLineEdit->text(), &port, 10))
        port = 0;
    config->m_proxyServerPort = port;
    config->m_proxyUserName = m_userNameLineEdit->text();
    config->m_proxyUserPasswd = m_passwordLineEdit->text();
}

} // namespace options_dialog_impl
