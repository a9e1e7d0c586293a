#pragma once

#include <QString>

class QWidget;

namespace side_bar_impl {

class HeaderSwitch;

/// The collapsible sections of the side bar's bottom pane: the header over
/// its target, expanded by default, its expanded state kept for the profile.
namespace sidebar_section {

const QString& isCheckedKey();
/// Sets the header up for its target and stacks both on the section.
void layOut(QWidget* section, HeaderSwitch* header, QWidget* target);
void loadExpanded(HeaderSwitch* header, const QString& profileName, const QString& uiPrefsGroup);
void saveExpanded(const HeaderSwitch* header, const QString& profileName, const QString& uiPrefsGroup);

} // namespace sidebar_section
} // namespace side_bar_impl
