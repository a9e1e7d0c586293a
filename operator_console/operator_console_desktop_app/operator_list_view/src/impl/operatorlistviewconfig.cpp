/*
 * Keeps the eight switches of one profile section in a table that pairs each key name with a
 * member pointer, so that writing, reading, comparing and column look-up all run over the same
 * list. The order of that table is a contract: flagAt() hands it to callers by position, and the
 * column methods reach a column by adding an offset to its number. A new switch needs an entry
 * there, or it is neither stored nor compared.
 */
#include "operator_list_view/src/impl/operatorlistviewconfig.h"

#include "application_config_core/profile.h"

#include <array>

namespace operator_list_view_impl {

namespace {

// The keys in the order they are written and read.
struct Key
{
    const char* name;
    bool OperatorListViewConfig::*flag;
};

constexpr std::array<Key, OperatorListViewConfig::FlagCount> Keys { {
    { "m_showToolBar", &OperatorListViewConfig::m_showToolBar },
    { "m_hideOfflineOperators", &OperatorListViewConfig::m_hideOfflineOperators },
    { "m_showStatusColumn", &OperatorListViewConfig::m_showStatusColumn },
    { "m_showNickNameColumn", &OperatorListViewConfig::m_showNickNameColumn },
    { "m_showFullNameColumn", &OperatorListViewConfig::m_showFullNameColumn },
    { "m_showDepartmentsColumn", &OperatorListViewConfig::m_showDepartmentsColumn },
    { "m_showEmailAddressColumn", &OperatorListViewConfig::m_showEmailAddressColumn },
    { "m_showRoomsColumn", &OperatorListViewConfig::m_showRoomsColumn },
} };

// Only m_hideOfflineOperators is off by default.
constexpr bool defaultOf(const Key& key)
{
    return key.flag != &OperatorListViewConfig::m_hideOfflineOperators;
}

// The column flags follow the first two keys.
constexpr int FirstColumnKey = 2;
// Together with the two general keys this makes 2 + 6 = 8, the FlagCount, so a column that passes
// the range test stays inside Keys.
constexpr int ColumnCount = 6;

} // namespace

const QString OperatorListViewConfig::ClassName = QStringLiteral("operator_list_view_impl::OperatorListViewConfig");

OperatorListViewConfig::OperatorListViewConfig()
    : ConfigSectionTemplate(QStringLiteral("operatorTable"))
{
    // An empty Opts has none of the keys, so each flag gets what defaultOf() gives.
    fromOpts(Opts());
}

Opts OperatorListViewConfig::toOpts() const
{
    Opts opts;
    for (const Key& key : Keys)
        opts.putBool(QString::fromLatin1(key.name), this->*key.flag);
    return opts;
}

void OperatorListViewConfig::fromOpts(const Opts& opts)
{
    for (const Key& key : Keys)
        this->*key.flag = opts.getBool(QString::fromLatin1(key.name), defaultOf(key));
}

bool OperatorListViewConfig::onSubclassEquals(const ConfigSection& other) const
{
    // The cast is unchecked: the caller must pass a section of this same class.
    return *this == static_cast<const OperatorListViewConfig&>(other);
}

const OperatorListViewConfig& OperatorListViewConfig::getFrom(const Profile* profile)
{
    return getFrom(profile->configSections());
}

bool OperatorListViewConfig::*OperatorListViewConfig::flagAt(int i)
{
    // at() throws for an index outside the table, while columnFlag() answers null.
    return Keys.at(i).flag;
}

bool* OperatorListViewConfig::columnFlag(int column)
{
    if (column < 0 || column >= ColumnCount)
        return nullptr;
    // Column 3 is entry 2 + 3 = 5, m_showDepartmentsColumn.
    return &(this->*Keys[FirstColumnKey + column].flag);
}

bool OperatorListViewConfig::isColumnShown(int column) const
{
    return column >= 0 && column < ColumnCount && this->*Keys[FirstColumnKey + column].flag;
}

bool OperatorListViewConfig::operator==(const OperatorListViewConfig& other) const
{
    for (const Key& key : Keys) {
        if (this->*key.flag != other.*key.flag)
            return false;
    }
    return true;
}

} // namespace operator_list_view_impl
