/*
 * Provides the options page for signing in: account, operator login, password and whether to
 * remember the password. The constructor builds and places the controls and registers the four
 * saved ones for change tracking. load fills them from the profile or the defaults, and save
 * writes them back to the profile. The show-password box stays outside that cycle and acts only on
 * how the password field is drawn.
 */
#include "options_dialog/impl/loginoptionspage.h"

#include "config/loginconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/resources.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "view_commons/msg.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace {

// Makes a line edit owned by the page and named for lookup. layoutControls later sets a font-based
// minimum width on the three fields made here.
QLineEdit* createLineEdit(const char* objectName, QWidget* page)
{
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(objectName));
    edit->setFixedWidth(160);
    return edit;
}

} // namespace

LoginOptionsPage::LoginOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_accountNameLineEdit(createLineEdit("accountName", this))
    , m_operatorLoginLineEdit(createLineEdit("operatorLogin", this))
    , m_operatorPasswordLineEdit(createLineEdit("operatorPassword", this))
    , m_showPasswordCheckBox(createCheckBox("showPassword", Msg::show_password(), this))
    , m_rememberPasswordCheckBox(createCheckBox("rememberPassword", Msg::remember_my_operator_password_on_this_computer(), this))
{
    setIcon(Resources::global().icon(Resources::LoginIcon));
    setTitle(Msg::login());
    setAutoSavePolicy(SaveOnApply);
    // Masks the field from the moment it exists, before any text is loaded into it.
    m_operatorPasswordLineEdit->setEchoMode(QLineEdit::Password);
    layoutControls();
    watchForChange({ m_accountNameLineEdit, m_operatorLoginLineEdit, m_operatorPasswordLineEdit, m_rememberPasswordCheckBox });
    // Showing the password is a view of the page, not an edit.
    connect(m_showPasswordCheckBox, &MCheckBox::toggled, this, &LoginOptionsPage::adjustControls);
    adjustControls();
}

// Sizes the fields, then puts them in a grid with captions in column 0 and inputs in column 1. The
// minimum width follows the font: with an average character of 7 pixels it is 32 * 7 = 224 pixels.
void LoginOptionsPage::layoutControls()
{
    const int minimumFieldWidth = 32 * fontMetrics().averageCharWidth();
    for (QLineEdit* edit : { m_accountNameLineEdit, m_operatorLoginLineEdit, m_operatorPasswordLineEdit })
        edit->setMinimumWidth(minimumFieldWidth);

    QVBoxLayout* page = createPageLayout(this);
    auto* fields = new MGroupBox(paddedTitle(Msg::login_fields()), this);
    fields->setObjectName(QStringLiteral("loginFieldsGroup"));
    auto* grid = new QGridLayout(fields);
    grid->addWidget(new MLabel(Msg::account_name_colon(), fields), 0, 0, Qt::AlignVCenter);
    grid->addWidget(m_accountNameLineEdit, 0, 1);
    grid->addWidget(new MLabel(Msg::operator_login_colon(), fields), 1, 0, Qt::AlignVCenter);
    grid->addWidget(m_operatorLoginLineEdit, 1, 1);
    grid->addWidget(new MLabel(Msg::operator_password_colon(), fields), 2, 0, Qt::AlignVCenter);
    grid->addWidget(m_operatorPasswordLineEdit, 2, 1);
    grid->addWidget(m_showPasswordCheckBox, 3, 1);
    // Column 2 holds nothing; it takes the spare width so that captions and inputs stay side by
    // side.
    grid->setColumnStretch(2, 1);
    page->addWidget(fields);

    // The leading :: reaches the global Msg from view_commons. A plain Msg would name the class in
    // this namespace, which hides the global one.
    auto* options = new MGroupBox(paddedTitle(::Msg::options()), this);
    options->setObjectName(QStringLiteral("optionsGroup"));
    (new QVBoxLayout(options))->addWidget(m_rememberPasswordCheckBox);
    page->addWidget(options);
    page->addStretch(1);
}

// Changes only how the password is drawn; text() returns the real characters in both modes, so
// save does not depend on it.
void LoginOptionsPage::adjustControls()
{
    m_operatorPasswordLineEdit->setEchoMode(m_showPasswordCheckBox->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

// Leaves the show-password box alone, so reloading the page keeps the current masking.
void LoginOptionsPage::load(bool useDefaults)
{
    const LoginConfig& config = useDefaults ? LoginConfig::getDefault() : LoginConfig::getFrom(profile());
    m_accountNameLineEdit->setText(config.companyLogin());
    m_operatorLoginLineEdit->setText(config.operatorLogin());
    m_operatorPasswordLineEdit->setText(config.operatorPassword());
    m_rememberPasswordCheckBox->setChecked(config.m_bRememberPassword);
}

void LoginOptionsPage::save()
{
    // Starts from a new section, not from a copy of the stored one as on the general page. A field
    // added to LoginConfig must be set here as well, or it goes to saveTo with its constructed
    // value.
    LoginConfig config;
    config.setCompanyLogin(m_accountNameLineEdit->text());
    config.setOperatorLogin(m_operatorLoginLineEdit->text());
    config.setOperatorPassword(m_operatorPasswordLineEdit->text());
    config.m_bRememberPassword = m_rememberPasswordCheckBox->isChecked();
    config.saveTo(profile());
}

} // namespace options_dialog_impl
