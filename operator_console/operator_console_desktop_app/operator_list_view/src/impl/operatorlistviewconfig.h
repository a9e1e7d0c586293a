#pragma once

#include "config/configsectiontemplate.h"

class Profile;

namespace operator_list_view_impl {

/// Per profile, group "operatorTable": the operator list's tool bar, whether
/// offline colleagues are listed, and which of the table's six columns show.
class OperatorListViewConfig : public config_impl::ConfigSectionTemplate<OperatorListViewConfig>
{
public:
    static const QString ClassName;
    static constexpr int FlagCount = 8;

    /// The flags in the section's key order, 0 to FlagCount - 1.
    static bool OperatorListViewConfig::*flagAt(int i);

    OperatorListViewConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const OperatorListViewConfig& getFrom(const Profile* profile);

    /// The flag of a table column, 0 (Status) to 5 (Rooms); null outside.
    bool* columnFlag(int column);
    bool isColumnShown(int column) const;

    bool operator==(const OperatorListViewConfig& other) const;
    bool operator!=(const OperatorListViewConfig& other) const { return !(*this == other); }

    bool m_showToolBar = true;
    bool m_hideOfflineOperators = false;
    bool m_showStatusColumn = true;
    bool m_showNickNameColumn = true;
    bool m_showFullNameColumn = true;
    bool m_showDepartmentsColumn = true;
    bool m_showEmailAddressColumn = true;
    bool m_showRoomsColumn = true;
};

} // namespace operator_list_view_impl
