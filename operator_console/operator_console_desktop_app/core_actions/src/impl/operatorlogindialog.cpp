/*
 * Shows the login form and turns its contents into a saved login section and a connection attempt.
 * The fields are filled from the profile, and each edit is copied into a scratch LoginConfig whose
 * validity decides whether Login is enabled. Logging in saves the section to the profile first,
 * then connects and closes the dialog on a later event loop turn. While the dialog is open, a
 * change to the login section elsewhere is loaded back into the fields.
 */
#include "core_actions/src/impl/operatorlogindialog.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/loginconfig.h"
#include "core_actions/src/impl/loginnamesinputvalidator.h"
#include "core_actions/src/impl/msg.h"
#include "network_core/network.h"
#include "qtaux_core_middle/distributionchannel.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/mtextfield.h"
#include "service_urls/serviceurls.h"
#include "view_commons/msg.h"
#include "view_context/viewcontext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace core_actions_impl {

namespace {

/// The form's scroll area: as tall as the form wants at its width while there
/// is room, and shorter, scrolling, where there is not. It does not pass the
/// form's height for width on, which would make the dialog as tall as the form.
class FormArea : public MScrollArea
{
public:
    using MScrollArea::MScrollArea;

    // Takes the width from the base hint and asks the form how tall it is at that width. The real
    // width counts only once the area is visible, because a widget that has not been laid out
    // still reports Qt's default size.
    QSize sizeHint() const override
    {
        QSize size = MScrollArea::sizeHint();
        const QWidget* form = widget();
        if (form != nullptr && form->hasHeightForWidth())
            size.setHeight(form->heightForWidth(width() > 0 && isVisible() ? width() : size.width()));
        return size;
    }

    bool hasHeightForWidth() const override { return false; }
};

// All three values go into one arg() call, which replaces the markers in a single pass. With
// chained calls, an encoded slash "%2F" in the address could be mistaken for the marker %2. The
// address and the text are HTML-escaped, so '&' becomes "&amp;" and a quote cannot end the href.
QString linkHtml(const MPalette* palette, const QUrl& url, const QString& text)
{
    // The bullet and the link in the link's colour, which reads on the window.
    return QStringLiteral("<b style=\"color: %1\">&#149;</b> <a style=\"text-decoration: none; color: %1\" href=\"%2\">%3</a>")
        .arg(palette->link.name(QColor::HexRgb), url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
}

// Replaces only the path, so the scheme, host and any query of the browser console address are
// kept.
QUrl passwordRecoveryUrl()
{
    QUrl url = ServiceUrls::browserConsoleUrl();
    url.setPath(QStringLiteral("/password-recovery"));
    return url;
}

} // namespace

OperatorLoginDialog::OperatorLoginDialog(ViewContext* viewContext)
    : QWidget(viewContext->mainWindow())
    , m_viewContext(viewContext)
    , m_companyLoginField(new MTextField(this))
    , m_operatorLoginField(new MTextField(this))
    , m_operatorPasswordField(new MTextField(this))
    , m_showPasswordCheckBox(new MCheckBox(Msg::show_password(), this))
    , m_rememberPasswordCheckBox(new MCheckBox(Msg::remember_my_operator_password_on_this_computer(), this))
    , m_newAccountLabel(new QLabel(this))
    , m_passwordRecoveryLabel(new QLabel(this))
    , m_loginButton(new MButton(::Msg::login(), this))
    , m_cancelButton(new MButton(::Msg::cancel(), this))
{
    // Closing destroys the dialog, so Cancel and a completed login both end its life. Deferred
    // code must therefore hold it through a guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Msg::login_to_the_chat_server());
    setObjectName(QStringLiteral("OperatorLoginDialog"));
    m_companyLoginField->setObjectName(QStringLiteral("companyLoginField"));
    m_operatorLoginField->setObjectName(QStringLiteral("operatorLoginField"));
    m_operatorPasswordField->setObjectName(QStringLiteral("operatorPasswordField"));
    m_showPasswordCheckBox->setObjectName(QStringLiteral("showPasswordCheckBox"));
    m_rememberPasswordCheckBox->setObjectName(QStringLiteral("rememberPasswordCheckBox"));
    m_newAccountLabel->setObjectName(QStringLiteral("newAccountLabel"));
    m_passwordRecoveryLabel->setObjectName(QStringLiteral("passwordRecoveryLabel"));
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    // The dialog's action stands out against Cancel.
    m_loginButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

    m_companyLoginField->setLabelText(Msg::account_name_colon());
    m_operatorLoginField->setLabelText(Msg::operator_login_colon());
    m_operatorPasswordField->setLabelText(Msg::operator_password_colon());
    // Each name field gets a validator of its own. The password field gets none here, so its case
    // and characters are not restricted by the login name rules.
    m_companyLoginField->setInputValidator(new LoginNamesInputValidator(nullptr));
    m_operatorLoginField->setInputValidator(new LoginNamesInputValidator(nullptr));
    m_showPasswordCheckBox->setWordWrapEnabled(true);
    m_rememberPasswordCheckBox->setWordWrapEnabled(true);
    for (QLabel* label : { m_newAccountLabel, m_passwordRecoveryLabel }) {
        // With external links off, QLabel emits linkActivated instead of opening the address
        // itself, and that signal is what reaches onLabelLinkActivated().
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        label->setOpenExternalLinks(false);
    }

    // The fields are loaded before the signals are connected, so filling them does not call
    // adjustControls() for half-loaded data. The layout has to exist before resize(), because
    // sizeHint() takes its height from it.
    loadControls(LoginConfig::getFrom(viewContext->profile));
    adjustControls();
    layoutControls();
    connectControls();
    adjustControls();

    resize(sizeHint());
    updateAppearance();
    connect(MPalette::instance(this), &MPalette::changed, this, &OperatorLoginDialog::updateAppearance);

    // Complete data: Login is one key away. Otherwise typing starts in the first field.
    QPointer<QWidget> focus = m_loginButton->isEnabled() ? static_cast<QWidget*>(m_loginButton) : m_companyLoginField->editor();
    // Waits one event loop turn, so the code creating the dialog can finish showing it before the
    // focus is set. The timer is dropped if the dialog dies first, and the guarded pointer covers
    // the target widget going away alone.
    QTimer::singleShot(0, this, [focus] {
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    });
    // The App Store channel shows no link to the web site for new accounts; password recovery
    // stays available.
    if (DistributionChannel::isAppStore())
        m_newAccountLabel->hide();
}

// The width is fixed at 250 device-independent pixels and only the height follows the contents.
QSize OperatorLoginDialog::sizeHint() const
{
    return QSize(DpiInfo(this).dipToLogicalX(250), QWidget::sizeHint().height());
}

void OperatorLoginDialog::layoutControls()
{
    // The base unit for all spacing: with a at 8, the side margins are 16 and the gap between rows
    // is 8.
    const int a = DpiInfo(this).dipToLogicalX(8);
    // The form scrolls when the window is too short for it; Login and Cancel
    // stay in view below it.
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("loginForm"));
    auto* fields = new QVBoxLayout(form);
    fields->setContentsMargins(2 * a, 2 * a, 2 * a, 0);
    fields->setSpacing(a);
    // Adding a widget to this layout moves it from the dialog to the form, which is what makes it
    // scroll with the rest.
    fields->addWidget(m_companyLoginField);
    fields->addWidget(m_operatorLoginField);
    fields->addWidget(m_operatorPasswordField);
    fields->addWidget(m_showPasswordCheckBox);
    fields->addSpacing(a);
    fields->addWidget(m_rememberPasswordCheckBox);
    fields->addSpacing(a);
    fields->addWidget(m_newAccountLabel);
    fields->addWidget(m_passwordRecoveryLabel);
    fields->addSpacing(2 * a);
    // Takes up spare height, so the rows stay together at the top of a tall window.
    fields->addStretch(1);
    m_formArea = new FormArea(form, this);
    m_formArea->setObjectName(QStringLiteral("loginFormArea"));
    // Without sideways scrolling, long captions have to wrap, which is why both check boxes enable
    // word wrap.
    m_formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Any shorter than the first field and the dialog would only show its buttons.
    m_formArea->setMinimumHeight(m_companyLoginField->sizeHint().height() + 2 * a);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(2 * a, 0, 2 * a, 0);
    buttons->setSpacing(a);
    buttons->addStretch(1);
    buttons->addWidget(m_loginButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, a);
    layout->setSpacing(a);
    // The stretch factor gives extra height to the form area, while the button row keeps its own.
    layout->addWidget(m_formArea, 1);
    layout->addLayout(buttons);
}

// The remember check box is not connected, because it has no effect on the other controls and is
// read when the login is saved.
void OperatorLoginDialog::connectControls()
{
    connect(m_viewContext->profile, &Profile::profileUpdated, this, &OperatorLoginDialog::onProfileUpdated);
    for (MTextField* field : { m_companyLoginField, m_operatorLoginField, m_operatorPasswordField }) {
        connect(field, &MTextField::textChanged, this, &OperatorLoginDialog::adjustControls);
        connect(field, &MTextField::returnPressed, this, &OperatorLoginDialog::login);
    }
    connect(m_showPasswordCheckBox, &MCheckBox::toggled, this, &OperatorLoginDialog::adjustControls);
    connect(m_newAccountLabel, &QLabel::linkActivated, this, &OperatorLoginDialog::onLabelLinkActivated);
    connect(m_passwordRecoveryLabel, &QLabel::linkActivated, this, &OperatorLoginDialog::onLabelLinkActivated);
    connect(m_loginButton, &MButton::clicked, this, &OperatorLoginDialog::login);
    connect(m_cancelButton, &MButton::clicked, this, &OperatorLoginDialog::close);
}

// Writes to the config it is given and leaves the profile alone, so adjustControls() can use it on
// a throwaway object.
void OperatorLoginDialog::saveControls(LoginConfig* config) const
{
    config->setCompanyLogin(m_companyLoginField->text());
    config->setOperatorLogin(m_operatorLoginField->text());
    config->setOperatorPassword(m_operatorPasswordField->text());
    config->m_bRememberPassword = m_rememberPasswordCheckBox->isChecked();
}

// Once the signals are connected, each field set here may trigger adjustControls() while the
// others still hold old values, so callers run it again at the end.
void OperatorLoginDialog::loadControls(const LoginConfig& config)
{
    m_companyLoginField->setText(config.companyLogin());
    m_operatorLoginField->setText(config.operatorLogin());
    m_operatorPasswordField->setText(config.operatorPassword());
    m_rememberPasswordCheckBox->setChecked(config.m_bRememberPassword);
}

// Checks the entered values with the same isValidForLogin() that login() uses, so the button and
// the action agree.
void OperatorLoginDialog::adjustControls()
{
    LoginConfig config;
    saveControls(&config);
    m_loginButton->setEnabled(config.isValidForLogin());
    m_operatorPasswordField->setEchoMode(m_showPasswordCheckBox->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

// The link colour is written into the label's HTML, so a palette change needs the text built
// again.
void OperatorLoginDialog::updateAppearance()
{
    const MPalette* palette = MPalette::instance(this);
    for (MTextField* field : { m_companyLoginField, m_operatorLoginField, m_operatorPasswordField })
        field->setPalette(palette->qpalette());
    m_newAccountLabel->setText(linkHtml(palette, ServiceUrls::webSiteUrl(), Msg::dont_have_an_account_yet()));
    m_passwordRecoveryLabel->setText(linkHtml(palette, passwordRecoveryUrl(), Msg::forgot_your_password()));
}

void OperatorLoginDialog::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const LoginConfig& oldConfig = LoginConfig::getFrom(event.oldConfigSections());
    const LoginConfig& newConfig = LoginConfig::getFrom(event.newConfigSections());
    // Updates to other profile sections end here. Reloading for them would overwrite what the
    // operator is typing.
    if (oldConfig == newConfig)
        return;
    loadControls(newConfig);
    adjustControls();
}

// Return in a field arrives here even while the Login button is disabled, so validity is checked
// again.
void OperatorLoginDialog::login()
{
    LoginConfig config;
    saveControls(&config);
    if (!config.isValidForLogin())
        return;
    // Saved before connecting, because connectToChatServer() is given no credentials.
    config.saveTo(m_viewContext->profile);
    QPointer<OperatorLoginDialog> self = this;
    // Runs after the handler that called login() has returned. The network is the timer's context,
    // so nothing runs if it is destroyed, and self is empty if the dialog was closed meanwhile.
    QTimer::singleShot(0, m_viewContext->network, [self] {
        if (!self)
            return;
        self->m_viewContext->network->connectToChatServer();
        self->close();
    });
}

void OperatorLoginDialog::onLabelLinkActivated(const QString& link)
{
    LinkOpener::open(QUrl(link));
}

} // namespace core_actions_impl
