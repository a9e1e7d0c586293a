/*
 * Ties four check boxes to four flags of the profile's ViewConfig. The constructor lays the boxes
 * out in a column and hands them to watchForChange; load() sets them from the profile or the
 * defaults, and save() writes them back.
 */
#include "options_dialog/impl/viewoptionspage.h"

#include "config/viewconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/resources.h"
#include "qtaux_widgets_base/mcheckbox.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

ViewOptionsPage::ViewOptionsPage(OptionsWidget* widget)
    : OptionsPage(widget)
    , m_menuBarCheckBox(createCheckBox("showMenuBar", Msg::show_menu_bar(), this))
    , m_statusBarCheckBox(createCheckBox("showStatusBar", Msg::show_status_bar(), this))
    , m_sideBarCheckBox(createCheckBox("showSideBar", Msg::show_side_bar(), this))
    , m_splitModeCheckBox(createCheckBox("splitMode", Msg::split_mode(), this))
{
    setIcon(Resources::global().icon(Resources::ViewIcon));
    setTitle(Msg::view());
    // A box added to the page belongs in this list as well as in the column below, in load() and
    // in save().
    watchForChange({ m_menuBarCheckBox, m_statusBarCheckBox, m_sideBarCheckBox, m_splitModeCheckBox });
    auto* column = new QVBoxLayout(this);
    for (MCheckBox* box : { m_menuBarCheckBox, m_statusBarCheckBox, m_sideBarCheckBox, m_splitModeCheckBox })
        column->addWidget(box);
    column->addStretch(1);
    // The menu bar is always shown on this platform.
    m_menuBarCheckBox->setVisible(!ViewConfig::isMenuBarAlwaysVisible());
}

void ViewOptionsPage::load(bool useDefaults)
{
    const ViewConfig& config = useDefaults ? ViewConfig::getDefault() : ViewConfig::getFrom(profile());
    // Set even where the box is hidden, so that save() writes the loaded menu bar flag back and
    // not the box's initial state.
    m_menuBarCheckBox->setChecked(config.m_isMenuBarVisible);
    m_statusBarCheckBox->setChecked(config.m_isStatusBarVisible);
    m_sideBarCheckBox->setChecked(config.m_isSideBarVisible);
    m_splitModeCheckBox->setChecked(config.m_isSplitModeEnabled);
}

void ViewOptionsPage::save()
{
    // Starts from the stored section and replaces the four flags, so other values that the config
    // read from the profile go back unchanged.
    ViewConfig config = ViewConfig::getFrom(profile());
    config.m_isMenuBarVisible = m_menuBarCheckBox->isChecked();
    config.m_isStatusBarVisible = m_statusBarCheckBox->isChecked();
    config.m_isSideBarVisible = m_sideBarCheckBox->isChecked();
    config.m_isSplitModeEnabled = m_splitModeCheckBox->isChecked();
    config.saveTo(profile());
}

} // namespace options_dialog_impl
