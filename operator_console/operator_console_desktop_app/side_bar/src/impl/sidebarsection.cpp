#include "side_bar/src/impl/sidebarsection.h"

#include "side_bar/src/impl/headerswitch.h"

#include "qtaux_widgets_base/uiprefs.h"

#include <QVBoxLayout>

namespace side_bar_impl::sidebar_section {

const QString& isCheckedKey()
{
    static const QString key = QStringLiteral("IsChecked");
    return key;
}

void layOut(QWidget* section, HeaderSwitch* header, QWidget* target)
{
    header->setChecked(true);
    header->setMarginsInDip(QMargins(8, 8, 8, 8));
    header->setTargetWidget(target);

    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // No vertical alignment: an aligned layout keeps the height of its hint,
    // short of what a wrapped caption of the target needs. The section is
    // given just its height.
    layout->addWidget(header);
    layout->addWidget(target);
}

void loadExpanded(HeaderSwitch* header, const QString& profileName, const QString& uiPrefsGroup)
{
    header->setChecked(UiPrefs(profileName, uiPrefsGroup).getBool(isCheckedKey(), true));
}

void saveExpanded(const HeaderSwitch* header, const QString& profileName, const QString& uiPrefsGroup)
{
    UiPrefs(profileName, uiPrefsGroup).setBool(isCheckedKey(), header->isChecked());
}

} // namespace side_bar_impl::sidebar_section
