/*
 * Builds titled groups for the option pages and appends check boxes to them; the caller still has
 * to add the group to its page's layout.
 */
#include "options_dialog/impl/pagegroup.h"

#include "options_dialog/impl/pagelayout.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

MGroupBox* createGroup(const QString& title, const QList<QWidget*>& widgets, QWidget* page)
{
    auto* group = new MGroupBox(title, page);
    auto* column = new QVBoxLayout(group);
    for (QWidget* widget : widgets) {
        widget->setParent(group);
        column->addWidget(widget);
    }
    return group;
}

// Needs a group that already has a layout, as createGroup() gives even for an empty widget list.
MCheckBox* addCheckBox(MGroupBox* group, const char* objectName, const QString& text, MCheckBox::Mode mode)
{
    MCheckBox* box = createCheckBox(objectName, text, group, mode);
    group->layout()->addWidget(box);
    return box;
}

} // namespace options_dialog_impl
