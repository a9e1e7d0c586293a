/*
 * Lays out and runs the options page from two static tables instead of code for each setting.
 * boxTable gives each box its text, its config field and the box it depends on; columnPageTable
 * groups boxes into one page per column. Boxes are known by their 1-based position in boxTable,
 * and that number ties together the tables, the constants and the box() lookup. The constructor
 * creates the boxes before laying them out, since the layout looks them up by number. After that,
 * load copies the config into the boxes, save builds a config from them, and adjustControls greys
 * out dependents.
 */
#include "visitor_list_view/src/impl/visitorlistoptionspage.h"

#include "visitor_list_view/src/impl/msg.h"
#include "visitor_list_view/src/impl/resources.h"

#include "config/visitortableconfig.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "view_commons/msg.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QListWidget>
#include <QStackedWidget>

namespace visitor_list_view_impl {

namespace {

using Key = bool VisitorTableConfig::*;

// One row of boxTable. The key is a pointer to a bool member of the config, which lets load and
// save copy such settings in a loop without naming them.
struct BoxEntry
{
    // A function rather than a string, so the text is fetched when a box is created and not when
    // the table is.
    const QString& (*text)();
    const char* objectName;
    // Null for the three page URL modes.
    Key key;
    // The box (1-based) that must be checked for this one to be enabled; 0 for none.
    int dependsOn;
};

// The order is the numbering. Inserting or moving an entry shifts the numbers after it, so the
// dependsOn values, the three URL mode constants, columnPageTable, the first group's range of 1 to
// 3 and CheckBoxCount must be changed with it. For example, the city box is the eighth entry, at
// index 7, and depends on box 4, the location column.
const QList<BoxEntry>& boxTable()
{
    static const QList<BoxEntry> entries {
        { &Msg::show_tool_bar, "m_showToolBar", &VisitorTableConfig::m_showToolBar, 0 },
        { &Msg::show_only_visitors_who_are_currently_in_chat, "m_showOnlyVisitorsInChat", &VisitorTableConfig::m_showOnlyVisitorsInChat,
            0 },
        { &Msg::show_visitors_general_info_in_tooltip, "m_showGeneralInfoTooltip", &VisitorTableConfig::m_showGeneralInfoTooltip, 0 },
        { &Msg::show_location_column, "m_showLocationColumn", &VisitorTableConfig::m_showLocationColumn, 0 },
        { &Msg::show_country_flag, "m_showCountryFlag", &VisitorTableConfig::m_showCountryFlag, 4 },
        { &Msg::show_country_name, "m_showCountryName", &VisitorTableConfig::m_showCountryName, 4 },
        { &Msg::show_region, "m_showRegion", &VisitorTableConfig::m_showRegion, 4 },
        { &Msg::show_city, "m_showCity", &VisitorTableConfig::m_showCity, 4 },
        { &Msg::show_zip_code, "m_showZipCode", &VisitorTableConfig::m_showZipCode, 4 },
        { &Msg::show_local_time_column, "m_showLocalTimeColumn", &VisitorTableConfig::m_showLocalTimeColumn, 0 },
        { &Msg::show_ip_address_column, "m_showIpAddressColumn", &VisitorTableConfig::m_showIpAddressColumn, 0 },
        { &Msg::show_host_column, "m_showHostColumn", &VisitorTableConfig::m_showHostColumn, 0 },
        { &Msg::show_isp_column, "m_showIspColumn", &VisitorTableConfig::m_showIspColumn, 0 },
        { &Msg::show_chat_status_column, "m_showChatStatusColumn", &VisitorTableConfig::m_showChatStatusColumn, 0 },
        { &Msg::show_chat_status_icon, "m_showChatStatusIcon", &VisitorTableConfig::m_showChatStatusIcon, 14 },
        { &Msg::show_chat_status_text, "m_showChatStatusText", &VisitorTableConfig::m_showChatStatusText, 14 },
        { &Msg::show_hits_column, "m_showHitsColumn", &VisitorTableConfig::m_showHitsColumn, 0 },
        { &Msg::show_duration_column, "m_showDurationColumn", &VisitorTableConfig::m_showDurationColumn, 0 },
        { &Msg::show_current_page_column, "m_showCurrentPageColumn", &VisitorTableConfig::m_showCurrentPageColumn, 0 },
        { &Msg::show_full_page_url, "showFullUrl", nullptr, 19 },
        { &Msg::remove_protocol_from_page_url, "removeProtocol", nullptr, 19 },
        { &Msg::remove_protocol_and_host_from_page_url, "removeProtocolAndHost", nullptr, 19 },
        { &Msg::show_custom_fields_column, "m_showCustomFieldsColumn", &VisitorTableConfig::m_showCustomFieldsColumn, 0 },
        { &Msg::show_referrer_column, "m_showReferrerColumn", &VisitorTableConfig::m_showReferrerColumn, 0 },
        { &Msg::show_referrer_icon, "m_showReferrerIcon", &VisitorTableConfig::m_showReferrerIcon, 24 },
        { &Msg::extract_search_phrase, "m_extractSearchPhrase", &VisitorTableConfig::m_extractSearchPhrase, 24 },
        { &Msg::show_browser_column, "m_showBrowserColumn", &VisitorTableConfig::m_showBrowserColumn, 0 },
        { &Msg::show_browser_icon, "m_showBrowserIcon", &VisitorTableConfig::m_showBrowserIcon, 27 },
        { &Msg::show_browser_name, "m_showBrowserName", &VisitorTableConfig::m_showBrowserName, 27 },
        { &Msg::show_os_column, "m_showOsColumn", &VisitorTableConfig::m_showOsColumn, 0 },
        { &Msg::show_os_icon, "m_showOsIcon", &VisitorTableConfig::m_showOsIcon, 30 },
        { &Msg::show_os_name, "m_showOsName", &VisitorTableConfig::m_showOsName, 30 },
        { &Msg::show_user_agent_column, "m_showUserAgentColumn", &VisitorTableConfig::m_showUserAgentColumn, 0 },
    };
    return entries;
}

// Positions of the three URL mode entries in boxTable, the ones with a null key. They must stay
// consecutive, because createControls tests for them as a range.
constexpr int FullUrlBox = 20;
constexpr int RemoveProtocolBox = 21;
constexpr int RemoveProtocolAndHostBox = 22;

/// A column's page: its column box, then the boxes that depend on it (first to last).
struct ColumnPage
{
    const QString& (*name)();
    int columnBox;
    // Zero marks a column without dependents; box numbers start at 1, so it cannot be mistaken for
    // a box. The -1 that goes with it leaves the range empty.
    int firstDependent;
    int lastDependent;
};

// The order here is both the row order of the column list and the index order of the stacked
// pages, which is why a row number can be used directly as a page index.
const QList<ColumnPage>& columnPageTable()
{
    static const QList<ColumnPage> pages {
        { &::Msg::location, 4, 5, 9 },
        { &Msg::local_time, 10, 0, -1 },
        { &Msg::ip_address, 11, 0, -1 },
        { &Msg::host, 12, 0, -1 },
        { &Msg::isp, 13, 0, -1 },
        { &Msg::chat, 14, 15, 16 },
        { &Msg::hits, 17, 0, -1 },
        { &Msg::duration, 18, 0, -1 },
        { &Msg::current_page, 19, 20, 22 },
        { &Msg::custom_fields, 23, 0, -1 },
        { &Msg::referrer, 24, 25, 26 },
        { &Msg::browser, 27, 28, 29 },
        { &Msg::os, 30, 31, 32 },
        { &Msg::user_agent, 33, 0, -1 },
    };
    return pages;
}

} // namespace

VisitorListOptionsPage::VisitorListOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_columnList(new QListWidget(this))
    , m_columnPages(new QStackedWidget(this))
{
    setIcon(Resources::global()->optionsPageIcon());
    setTitle(Msg::visitors());
    // The order matters: layoutControls and watchForChange both need m_boxes to be filled.
    createControls();
    layoutControls();
    watchForChange(QList<QWidget*>(m_boxes.cbegin(), m_boxes.cend()));
    // Connected after row 0 was selected during layout. Nothing is missed, as a stacked widget
    // already shows the first page added to it.
    connect(m_columnList, &QListWidget::currentRowChanged, m_columnPages, &QStackedWidget::setCurrentIndex);
}

void VisitorListOptionsPage::createControls()
{
    // Runs to CheckBoxCount, not to the table's size, so the two must agree: a longer table would
    // lose its last entries and a shorter one would be read past its end.
    for (int number = 1; number <= CheckBoxCount; ++number) {
        const BoxEntry& entry = boxTable().at(number - 1);
        const bool isModeBox = number >= FullUrlBox && number <= RemoveProtocolAndHostBox;
        // The page is only the first parent. Adding a box to a group's layout in layoutControls
        // reparents it to that group, so the three radio buttons end up as siblings within the
        // Current Page group.
        auto* box = new MCheckBox(isModeBox ? MCheckBox::RadioButton : MCheckBox::CheckBox, entry.text(), this);
        box->setObjectName(QLatin1String(entry.objectName));
        m_boxes.append(box);
    }
    m_columnList->setObjectName(QStringLiteral("columnList"));
    m_columnPages->setObjectName(QStringLiteral("columnPages"));
}

void VisitorListOptionsPage::layoutControls()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(DpiInfo(this).dipToLogicalY(10));
    grid->setContentsMargins(0, 0, 0, 0);

    auto* general = new MGroupBox(Msg::general(), this);
    auto* generalLayout = new QVBoxLayout(general);
    for (int number = 1; number <= 3; ++number)
        generalLayout->addWidget(box(number));
    // The general group and the caption span both grid columns; below them the column list and the
    // pages stand side by side.
    grid->addWidget(general, 0, 0, 1, 2);
    grid->addWidget(new MLabel(QStringLiteral("\r\n") + Msg::visitor_list_columns_options_and_visibility(), this), 1, 0, 1, 2);

    for (const ColumnPage& column : columnPageTable()) {
        m_columnList->addItem(column.name());
        auto* page = new MGroupBox(QStringLiteral(" %1 ").arg(Msg::column_name().arg(column.name())), m_columnPages);
        auto* pageGrid = new QGridLayout(page);
        // Row 50 lies far below the last box, so this empty row takes the spare height and the
        // boxes stay at the top.
        pageGrid->setRowStretch(50, 1);
        if (column.firstDependent == 0) {
            pageGrid->addWidget(box(column.columnBox), 0, 0);
        } else {
            // Column 0 serves as the indent of the dependent boxes. The column's own box spans
            // both grid columns, so its text is not squeezed into the indent.
            pageGrid->setColumnMinimumWidth(0, 13);
            pageGrid->addWidget(box(column.columnBox), 0, 0, 1, 2);
            // Dependents start in row 1, below the column's box. For the current page, box 20 goes
            // to row 1 (20 - 20 + 1) and box 22 to row 3.
            for (int number = column.firstDependent; number <= column.lastDependent; ++number)
                pageGrid->addWidget(box(number), number - column.firstDependent + 1, 1);
            // The location page has five dependents, boxes 5 to 9 in rows 1 to 5, so row 6 is its
            // first empty row.
            if (column.columnBox == 4)
                pageGrid->setRowStretch(6, 1);
        }
        m_columnPages->addWidget(page);
    }
    m_columnList->setCurrentRow(0);
    // The font has to be set before the list is measured, and both steps need all the items in
    // place; otherwise the fixed size would not match the text.
    WidgetUtil::setFontForAllItems(m_columnList, QApplication::font());
    m_columnList->setFixedSize(WidgetUtil::fitToContentSizeHint(m_columnList));
    grid->addWidget(m_columnList, 2, 0);
    grid->addWidget(m_columnPages, 2, 1);
    grid->setRowStretch(3, 1);
}

// One pass is enough because dependencies are one level deep: a box that others depend on has a
// dependsOn of 0 itself. Only the enabled state changes, so a greyed-out box keeps its check mark
// and save still stores it.
void VisitorListOptionsPage::adjustControls()
{
    for (int number = 1; number <= CheckBoxCount; ++number) {
        const int dependsOn = boxTable().at(number - 1).dependsOn;
        if (dependsOn != 0)
            box(number)->setEnabled(box(dependsOn)->isChecked());
    }
}

void VisitorListOptionsPage::load(bool useDefaults)
{
    const VisitorTableConfig& config = useDefaults ? VisitorTableConfig::getDefault() : VisitorTableConfig::getFrom(profile());
    for (int number = 1; number <= CheckBoxCount; ++number) {
        // The URL mode boxes have a null key and are skipped here; they share one config field,
        // which is handled below.
        if (const Key key = boxTable().at(number - 1).key)
            box(number)->setChecked(config.*key);
    }
    // An unexpected value is logged and then falls through to the full URL box, so one of the
    // three modes is checked in every case.
    const int mode = config.m_currentPageUrlShowMode;
    if (mode != VisitorTableConfig::ShowFullUrl && mode != VisitorTableConfig::RemoveProtocol
        && mode != VisitorTableConfig::RemoveProtocolAndHost)
        qCritical().noquote() << "Unexpected VisitorTableConfig::CurrentPageUrlShowMode:" << mode;
    // Radio buttons: checking one unchecks its siblings.
    box(mode == VisitorTableConfig::RemoveProtocolAndHost ? RemoveProtocolAndHostBox
            : mode == VisitorTableConfig::RemoveProtocol  ? RemoveProtocolBox
                                                          : FullUrlBox)
        ->setChecked(true);
    // The enabled states depend on the check marks just loaded, so this comes last.
    adjustControls();
}

void VisitorListOptionsPage::save()
{
    // Starts from a new config, not from the profile's present one, and fills it from the boxes. A
    // new check box setting therefore needs a key in boxTable to be stored from this page.
    VisitorTableConfig config;
    for (int number = 1; number <= CheckBoxCount; ++number) {
        if (const Key key = boxTable().at(number - 1).key)
            config.*key = box(number)->isChecked();
    }
    if (box(FullUrlBox)->isChecked()) {
        config.m_currentPageUrlShowMode = VisitorTableConfig::ShowFullUrl;
    } else if (box(RemoveProtocolBox)->isChecked()) {
        config.m_currentPageUrlShowMode = VisitorTableConfig::RemoveProtocol;
    } else if (box(RemoveProtocolAndHostBox)->isChecked()) {
        config.m_currentPageUrlShowMode = VisitorTableConfig::RemoveProtocolAndHost;
    } else {
        // Reached only if none of the three mode buttons is checked, which load rules out by
        // checking one. The full URL is stored then, the same fallback that load uses.
        qCritical().noquote() << "Must never enter here.";
        config.m_currentPageUrlShowMode = VisitorTableConfig::ShowFullUrl;
    }
    config.saveTo(profile());
}

} // namespace visitor_list_view_impl
