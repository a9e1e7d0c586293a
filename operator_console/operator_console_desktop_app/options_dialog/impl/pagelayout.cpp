/*
 * Small helpers that give option pages the same title padding, column layout and named check
 * boxes.
 */
#include "options_dialog/impl/pagelayout.h"

#include "qtaux_gui/dpiinfo.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

QString paddedTitle(const QString& text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

QVBoxLayout* createPageLayout(QWidget* page)
{
    // The constructor installs the layout on the page, so the page must not have one yet.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(page).dipToLogicalY(10));
    return layout;
}

MCheckBox* createCheckBox(const char* objectName, const QString& text, QWidget* parent, MCheckBox::Mode mode)
{
    auto* box = new MCheckBox(mode, text, parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

} // namespace options_dialog_impl
