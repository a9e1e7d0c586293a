/*
 * Shows the eight flags of the operator list's config section as check boxes, two in a general
 * group and six in a group for the columns. Boxes and flags are matched by position alone: load()
 * and save() walk both with the same index through flagAt(). The texts, the boxes and the key
 * table in the config must therefore keep one common order.
 */
#include "operator_list_view/src/impl/operatorlistviewoptionspage.h"

#include "operator_list_view/src/impl/msg.h"
#include "operator_list_view/src/impl/operatorlistviewconfig.h"
#include "operator_list_view/src/impl/resources.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_middle/mgroupbox.h"

#include <QVBoxLayout>

namespace operator_list_view_impl {

namespace {

constexpr int SpacingDip = 10;
// The first two boxes are general, the other six the columns.
constexpr int GeneralBoxCount = 2;

} // namespace

OperatorListViewOptionsPage::OperatorListViewOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
{
    setIcon(Resources::global().optionsPage);
    setTitle(Msg::operators());

    // Text i labels the flag flagAt(i) returns; swapping two texts would make a box switch
    // something other than it says.
    const std::array<QString, 8> texts { Msg::show_tool_bar(), Msg::hide_operators_who_are_offline(), Msg::show_status_column(),
        Msg::show_nick_name_column(), Msg::show_full_name_column(), Msg::show_department_column(), Msg::show_email_address_column(),
        Msg::show_rooms_column() };
    auto* general = new MGroupBox(Msg::general(), this);
    auto* columns = new MGroupBox(Msg::operator_list_columns_visibility(), this);
    auto* generalLayout = new QVBoxLayout(general);
    auto* columnsLayout = new QVBoxLayout(columns);
    for (size_t i = 0; i < checkBoxes.size(); ++i) {
        QWidget* group = i < GeneralBoxCount ? general : columns;
        // Boxes 0 and 1 go to the general group, 2 to 7 to the columns, so box 2 is the Status
        // column.
        checkBoxes[i] = new MCheckBox(texts[i], group);
        checkBoxes[i]->setObjectName(QStringLiteral("checkBox%1").arg(i));
        (i < GeneralBoxCount ? generalLayout : columnsLayout)->addWidget(checkBoxes[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).dipToLogicalY(SpacingDip));
    layout->addWidget(general);
    layout->addWidget(columns);
    layout->addStretch(1);

    // Comes after the loop, since the array holds null pointers until the boxes are made.
    watchForChange(QList<QWidget*>(checkBoxes.begin(), checkBoxes.end()));
}

void OperatorListViewOptionsPage::load(bool useDefaults)
{
    const OperatorListViewConfig& config = useDefaults ? OperatorListViewConfig::getDefault() : OperatorListViewConfig::getFrom(profile());
    for (size_t i = 0; i < checkBoxes.size(); ++i)
        checkBoxes[i]->setChecked(config.*OperatorListViewConfig::flagAt(int(i)));
}

void OperatorListViewOptionsPage::save()
{
    // Starts with the defaults, but the loop overwrites all eight flags. A flag added without a
    // box would be reset to its default by each save.
    OperatorListViewConfig config;
    for (size_t i = 0; i < checkBoxes.size(); ++i)
        config.*OperatorListViewConfig::flagAt(int(i)) = checkBoxes[i]->isChecked();
    config.saveTo(profile());
}

} // namespace operator_list_view_impl
