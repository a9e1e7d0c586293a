/*
 * Keeps one options dialog for the application behind a QPointer, which turns null when the dialog
 * is deleted. instance() builds the dialog when there is none.
 */
#include "options_dialog/optionsdialog.h"

#include "options_dialog/impl/operatorconsoleoptionswidget.h"

namespace {

QPointer<OptionsDialog>& theInstance()
{
    static QPointer<OptionsDialog> instance;
    return instance;
}

} // namespace

OptionsDialog::OptionsDialog()
{
    setObjectName(QStringLiteral("optionsDialog"));
    resize(730, 512);
}

OptionsDialog* OptionsDialog::instance()
{
    if (theInstance().isNull())
        theInstance() = new OptionsDialog();
    return theInstance();
}

void OptionsDialog::onDisplayLanguageChanged()
{
    // deleteLater() leaves the old dialog alive until the event loop runs again. Clearing the
    // pointer at once keeps instance() from returning it in the meantime.
    if (OptionsDialog* dialog = theInstance().data())
        dialog->deleteLater();
    theInstance().clear();
}

OptionsWidget* OptionsDialog::createOptionsWidget(Profile* profile)
{
    return createOptionsWidget(profile, this);
}

OptionsWidget* OptionsDialog::createOptionsWidget(Profile* profile, QWidget* parent)
{
    return new options_dialog_impl::OperatorConsoleOptionsWidget(profile, parent);
}
