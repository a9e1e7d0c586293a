/*
 * Asks whether the downloaded version is to be installed now. The constructor builds the whole
 * window from the product name and the update information, both copied into members before any
 * control is made. The answer leaves only as the dialog's result code: both button slots end in
 * done(), and installing is left to whoever opened the dialog. The icon is no widget: the layout
 * is given its image and offset, and the paint handler draws it.
 */
#include "live_update/src/impl/updateisreadytoinstalldialog.h"

#include "live_update/src/impl/icondialoglayout.h"
#include "live_update/src/impl/msg.h"
#include "live_update/src/impl/resources.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace live_update_impl {

UpdateIsReadyToInstallDialog::UpdateIsReadyToInstallDialog(
    const QString& productName, const LiveUpdateInfo& liveUpdateInfo, QWidget* parent)
    : QDialog(parent)
    , m_productName(productName)
    , m_liveUpdateInfo(liveUpdateInfo)
{
    setObjectName(QStringLiteral("updateIsReadyToInstallDialog"));
    setWindowFlags(WidgetUtil::defaultDialogWindowFlags());
    // A window of its own: the main window's colours do not reach it by themselves.
    MPaletteWatcher::forWindow(this);
    // The order matters: the layout and the connections use the widget pointers, which are null
    // until createControls() has run.
    createControls();
    layoutControls();
    connectControls();
    setWindowTitle(Msg::new_placeholder_is_ready_to_install().arg(m_productName));
}

void UpdateIsReadyToInstallDialog::createControls()
{
    m_descriptionLabel = new QLabel(this);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setWordWrap(true);
    // Set explicitly, so that Qt does not have to guess from the text whether it is markup.
    m_descriptionLabel->setTextFormat(Qt::RichText);
    m_descriptionLabel->setText(createDescription());
    m_descriptionLabel->setMinimumWidth(DpiInfo(this).dipToLogicalX(MinTextWidthDip));
    m_continueButton = new MButton(Msg::continue_string(), this);
    m_continueButton->setObjectName(QStringLiteral("continueButton"));
    // Enter presses this button. Escape ends a QDialog as rejected, the same result as Cancel.
    m_continueButton->setDefault(true);
    m_cancelButton = new MButton(Msg::cancel(), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
}

void UpdateIsReadyToInstallDialog::layoutControls()
{
    QVBoxLayout* textColumn = IconDialogLayout::createTextColumn();
    textColumn->addWidget(m_descriptionLabel);

    QHBoxLayout* buttonRow = IconDialogLayout::createButtonRow(24);
    buttonRow->addWidget(m_continueButton);
    buttonRow->addWidget(m_cancelButton);

    // The image and the offset have to be the same as in paintEvent(), or the icon is drawn
    // elsewhere than the layout was told. Index 1 is the ready dialog's icon in the shared array.
    IconDialogLayout::install(this, Resources::global()[1], IconOffsetDip, textColumn, buttonRow);
}

void UpdateIsReadyToInstallDialog::connectControls()
{
    connect(m_continueButton, &QPushButton::clicked, this, &UpdateIsReadyToInstallDialog::onContinueButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateIsReadyToInstallDialog::onCancelButtonClicked);
}

QString UpdateIsReadyToInstallDialog::createDescription() const
{
    // The product name is escaped because the label reads this string as markup: a name such as
    // "A&B" goes in as "A&amp;B". The window title is plain text and takes the name as it is.
    return QStringLiteral("<b>")
        + Msg::the_placeholder_version_placeholder_downloaded()
              .arg(m_productName.toHtmlEscaped())
              .arg(m_liveUpdateInfo.m_version.toMajorMinorPatchString())
        + QStringLiteral("</b><br><br>") + Msg::when_you_click_continue_button_the_currently() + QStringLiteral("<br><br>")
        + Msg::if_you_have_other_operator_consoles_running_on_this_computer();
}

void UpdateIsReadyToInstallDialog::onContinueButtonClicked()
{
    done(QDialog::Accepted);
}

void UpdateIsReadyToInstallDialog::onCancelButtonClicked()
{
    done(QDialog::Rejected);
}

void UpdateIsReadyToInstallDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the icon ends up on top of what it draws.
    QDialog::paintEvent(event);
    IconDialogLayout::paintIcon(this, Resources::global()[1], IconOffsetDip);
}

} // namespace live_update_impl
