#include "options_dialog/optionsdialog.h"

#include "view_commons/msg.h"
#include "view_commons/viewplaceholder.h"

#include <QPointer>

namespace {

QPointer<OptionsDialog>& theInstance()
{
    static QPointer<OptionsDialog> instance;
    return instance;
}

} // namespace

OptionsDialog::OptionsDialog()
    : QDialog(nullptr)
{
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
    if (OptionsDialog* dialog = theInstance().data())
        dialog->deleteLater();
    theInstance().clear();
}

QWidget* OptionsDialog::createOptionsWidget(Profile*, QWidget* parent)
{
    // Stands in until the options pages are built.
    auto* widget = new QWidget(parent);
    widget->setWindowTitle(Msg::options());
    ViewPlaceholder::fill(widget, Msg::options());
    return widget;
}
