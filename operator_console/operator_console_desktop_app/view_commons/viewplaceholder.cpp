/*
 * Puts one centred label showing the view's name into a widget, which becomes parent of both label
 * and layout.
 */
#include "view_commons/viewplaceholder.h"

#include "qtaux_widgets_base/mlabel.h"

#include <QVBoxLayout>

void ViewPlaceholder::fill(QWidget* widget, const QString& viewName)
{
    auto* layout = new QVBoxLayout(widget);
    auto* label = new MLabel(viewName, widget);
    label->setObjectName(QStringLiteral("viewPlaceholderLabel"));
    label->setTextContrastLevel(3);
    layout->addWidget(label, 0, Qt::AlignCenter);
}
