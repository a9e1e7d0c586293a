/*
 * Supplies the labels, section headings, button texts and window title of the visitor details in
 * six languages. Each method has the same shape: a function-local static table of translations,
 * from which text() gives the one to show. The table lives until the program ends, which the
 * returned reference relies on. The texts are plain, without a colon or HTML escaping, because the
 * HTML generator escapes them and adds the colon to row labels. The generator asks for them on
 * each run, while the window reads its title and button texts once, in its constructor.
 */
#include "visitor_details_view/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace visitor_details_view_impl {

// Heading of the first section of the general page. It goes through generateSectionHeader(), which
// adds no colon and lets it span the label and value columns.
const QString& Msg::location()
{
    // Built on the first call, not at program start, and the language guarantees a single build
    // even if several threads call at once. The literals hold non-ASCII letters, so the compiler
    // has to read this source as UTF-8.
    static const Tr m {
        { Tr::English, QStringLiteral("Location") },
        { Tr::Russian, QStringLiteral("Расположение") },
        { Tr::Chinese, QStringLiteral("位置") },
        { Tr::German, QStringLiteral("Standort") },
        { Tr::French, QStringLiteral("Emplacement") },
        { Tr::Vietnamese, QStringLiteral("Vị trí") },
    };
    // The text is picked anew on every call; only the table is kept between calls.
    return m.text();
}

// The row beside this label shows the country's name, or the bare country code when CountryInfo
// has no entry for it.
const QString& Msg::country()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Country") },
        { Tr::Russian, QStringLiteral("Страна") },
        { Tr::Chinese, QStringLiteral("国家/地区") },
        { Tr::German, QStringLiteral("Land") },
        { Tr::French, QStringLiteral("Pays") },
        { Tr::Vietnamese, QStringLiteral("Quốc gia") },
    };
    return m.text();
}

// Like the other plain text rows of the section, this label is shown only with a value:
// generatePairHtml() returns nothing for an empty region.
const QString& Msg::region()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Region") },
        { Tr::Russian, QStringLiteral("Регион") },
        { Tr::Chinese, QStringLiteral("区域") },
        { Tr::German, QStringLiteral("Gebiet") },
        { Tr::French, QStringLiteral("Région") },
        { Tr::Vietnamese, QStringLiteral("Vùng/Miền") },
    };
    return m.text();
}

const QString& Msg::city()
{
    static const Tr m {
        { Tr::English, QStringLiteral("City") },
        { Tr::Russian, QStringLiteral("Город") },
        { Tr::Chinese, QStringLiteral("城市") },
        { Tr::German, QStringLiteral("Stadt") },
        { Tr::French, QStringLiteral("Ville") },
        { Tr::Vietnamese, QStringLiteral("Thành phố") },
    };
    return m.text();
}

// The value is printed as the text it came as, so a code with leading zeros or letters keeps them.
const QString& Msg::zip_code()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Zip Code") },
        { Tr::Russian, QStringLiteral("Индекс") },
        { Tr::Chinese, QStringLiteral("邮政编码") },
        { Tr::German, QStringLiteral("PLZ") },
        { Tr::French, QStringLiteral("Code postal") },
        { Tr::Vietnamese, QStringLiteral("Mã bưu chính") },
    };
    return m.text();
}

// The address is read from the visitor itself, not from its geographic data, so this row can stand
// alone when the location fields are empty.
const QString& Msg::ip_address()
{
    static const Tr m {
        { Tr::English, QStringLiteral("IP Address") },
        { Tr::Russian, QStringLiteral("IP адрес") },
        { Tr::Chinese, QStringLiteral("IP 地址") },
        { Tr::German, QStringLiteral("IP Adresse") },
        { Tr::French, QStringLiteral("Adresse IP") },
        { Tr::Vietnamese, QStringLiteral("Địa chỉ IP") },
    };
    return m.text();
}

// Closes the location section. As with the address, the value is a field of the visitor and the
// row goes when it is empty.
const QString& Msg::host_name()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Host Name") },
        { Tr::Russian, QStringLiteral("Сервер") },
        { Tr::Chinese, QStringLiteral("主机名称") },
        { Tr::German, QStringLiteral("Hostname") },
        { Tr::French, QStringLiteral("Hébergement") },
        { Tr::Vietnamese, QStringLiteral("Tên Host") },
    };
    return m.text();
}

// Heading of the section to the right of the location. The section is built only for a country
// code that CountryInfo knows; otherwise neither this heading nor the rows under it appear.
const QString& Msg::country_info()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Country Info") },
        { Tr::Russian, QStringLiteral("Информация о стране") },
        { Tr::Chinese, QStringLiteral("国家/地区信息") },
        { Tr::German, QStringLiteral("Länderinfos") },
        { Tr::French, QStringLiteral("Informations sur le pays") },
        { Tr::Vietnamese, QStringLiteral("Thông tin quốc gia") },
    };
    return m.text();
}

// Labels a picture instead of a text: the row is made by the generatePairHtml() overload for
// images and is dropped when the flag is a null image.
const QString& Msg::country_flag()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Country Flag") },
        { Tr::Russian, QStringLiteral("Флаг") },
        { Tr::Chinese, QStringLiteral("国旗/区旗") },
        { Tr::German, QStringLiteral("Landesflagge") },
        { Tr::French, QStringLiteral("Drapeau du pays") },
        { Tr::Vietnamese, QStringLiteral("Quốc kỳ") },
    };
    return m.text();
}

// This and the next labels of the country section stand beside data taken from CountryInfo, not
// from the visitor.
const QString& Msg::capital()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Capital") },
        { Tr::Russian, QStringLiteral("Столица") },
        { Tr::Chinese, QStringLiteral("首都") },
        { Tr::German, QStringLiteral("Hauptstadt") },
        { Tr::French, QStringLiteral("Capitale") },
        { Tr::Vietnamese, QStringLiteral("Thủ đô") },
    };
    return m.text();
}

const QString& Msg::subcontinent()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Subcontinent") },
        { Tr::Russian, QStringLiteral("Субконтинент") },
        { Tr::Chinese, QStringLiteral("次大陆") },
        { Tr::German, QStringLiteral("Subkontinent") },
        { Tr::French, QStringLiteral("Sous-continent") },
        { Tr::Vietnamese, QStringLiteral("Tiểu lục địa") },
    };
    return m.text();
}

const QString& Msg::currency()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Currency") },
        { Tr::Russian, QStringLiteral("Валюта") },
        { Tr::Chinese, QStringLiteral("货币") },
        { Tr::German, QStringLiteral("Währung") },
        { Tr::French, QStringLiteral("Devise") },
        { Tr::Vietnamese, QStringLiteral("Tiền tệ") },
    };
    return m.text();
}

// Only the label follows the language. The number beside it is always grouped in the English way,
// so 1234567 reads 1,234,567 under each of the six translations.
const QString& Msg::population()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Population") },
        { Tr::Russian, QStringLiteral("Население") },
        { Tr::Chinese, QStringLiteral("人口") },
        { Tr::German, QStringLiteral("Bevölkerung") },
        { Tr::French, QStringLiteral("Population") },
        { Tr::Vietnamese, QStringLiteral("Dân số") },
    };
    return m.text();
}

// Heading of the fields a site attaches to its visitor. The names of the rows below come from the
// site and have no translations here; with no fields the heading is not shown either.
const QString& Msg::custom_fields()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Custom Fields") },
        { Tr::Russian, QStringLiteral("Пользовательские поля") },
        { Tr::Chinese, QStringLiteral("自定义字段") },
        { Tr::German, QStringLiteral("Benutzerdefinierte Felder") },
        { Tr::French, QStringLiteral("Champs personnalisés") },
        { Tr::Vietnamese, QStringLiteral("Trường tùy chỉnh") },
    };
    return m.text();
}

// Heading of the last section. It spans three columns where the other headings span two, because
// the rows below it have room for an icon between label and text.
const QString& Msg::other_details()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Other Details") },
        { Tr::Russian, QStringLiteral("Другие данные") },
        { Tr::Chinese, QStringLiteral("其他详细信息") },
        { Tr::German, QStringLiteral("Sonstige Details") },
        { Tr::French, QStringLiteral("Autres détails") },
        { Tr::Vietnamese, QStringLiteral("Chi tiết khác") },
    };
    return m.text();
}

// Labels the last page in the visitor's list and is left out when that page is null.
const QString& Msg::current_page()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Current Page") },
        { Tr::Russian, QStringLiteral("Текущая страница") },
        { Tr::Chinese, QStringLiteral("当前页面") },
        { Tr::German, QStringLiteral("Aktuelle Seite") },
        { Tr::French, QStringLiteral("Page actuelle") },
        { Tr::Vietnamese, QStringLiteral("Trang hiện tại") },
    };
    return m.text();
}

// The text beside this label is the referring address, or the search phrase when one was
// recognised in the referrer data.
const QString& Msg::referrer()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Referrer") },
        { Tr::Russian, QStringLiteral("Реферер") },
        { Tr::Chinese, QStringLiteral("引荐来源网址") },
        { Tr::German, QStringLiteral("Referrer") },
        { Tr::French, QStringLiteral("Référent") },
        { Tr::Vietnamese, QStringLiteral("Referrer") },
    };
    return m.text();
}

// Labels the analysed browser name with its icon. The raw string it is told apart from has a row
// of its own, user_agent().
const QString& Msg::browser()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Browser") },
        { Tr::Russian, QStringLiteral("Браузер") },
        { Tr::Chinese, QStringLiteral("浏览器") },
        { Tr::German, QStringLiteral("Browser") },
        { Tr::French, QStringLiteral("Navigateur") },
        { Tr::Vietnamese, QStringLiteral("Trình duyệt") },
    };
    return m.text();
}

// Stands in the same narrow label column as the others, with the analysed system's icon and name
// beside it.
const QString& Msg::os()
{
    static const Tr m {
        { Tr::English, QStringLiteral("OS") },
        { Tr::Russian, QStringLiteral("ОС") },
        { Tr::Chinese, QStringLiteral("操作系统") },
        { Tr::German, QStringLiteral("BS") },
        { Tr::French, QStringLiteral("OS") },
        { Tr::Vietnamese, QStringLiteral("Hệ điều hành") },
    };
    return m.text();
}

const QString& Msg::user_agent()
{
    static const Tr m {
        { Tr::English, QStringLiteral("User Agent") },
        { Tr::Russian, QStringLiteral("Строка User Agent") },
        { Tr::Chinese, QStringLiteral("用户代理") },
        { Tr::German, QStringLiteral("User Agent") },
        { Tr::French, QStringLiteral("Agent utilisateur") },
        { Tr::Vietnamese, QStringLiteral("User agent") },
    };
    return m.text();
}

// Text of the button for the page the window opens on. A longer translation widens the button, as
// the row gives it no fixed width.
const QString& Msg::general_info()
{
    static const Tr m {
        { Tr::English, QStringLiteral("General Info") },
        { Tr::Russian, QStringLiteral("Общая информация") },
        { Tr::Chinese, QStringLiteral("一般信息") },
        { Tr::German, QStringLiteral("Allgemeine Infos") },
        { Tr::French, QStringLiteral("Informations générales") },
        { Tr::Vietnamese, QStringLiteral("Thông tin chung") },
    };
    return m.text();
}

const QString& Msg::navigations()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Navigations") },
        { Tr::Russian, QStringLiteral("Навигация") },
        { Tr::Chinese, QStringLiteral("导航") },
        { Tr::German, QStringLiteral("Navigationen") },
        { Tr::French, QStringLiteral("Navigation") },
        { Tr::Vietnamese, QStringLiteral("Lịch sử duyệt") },
    };
    return m.text();
}

// Text of the button that is disabled while the visitor has no room; the label itself stays the
// same in both states.
const QString& Msg::room_details()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Room Details") },
        { Tr::Russian, QStringLiteral("Данные чата") },
        { Tr::Chinese, QStringLiteral("房间详细信息") },
        { Tr::German, QStringLiteral("Details des Chatraums") },
        { Tr::French, QStringLiteral("Détails du chat") },
        { Tr::Vietnamese, QStringLiteral("Chi tiết phòng") },
    };
    return m.text();
}

// Title of the whole window, in contrast to the three page names above, which are button texts.
const QString& Msg::visitor_details()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitor Details") },
        { Tr::Russian, QStringLiteral("Данные посетителя") },
        { Tr::Chinese, QStringLiteral("访问者详细信息") },
        { Tr::German, QStringLiteral("Details des Besuchers") },
        { Tr::French, QStringLiteral("Données du visiteur") },
        { Tr::Vietnamese, QStringLiteral("Chi tiết khách truy cập") },
    };
    return m.text();
}

} // namespace visitor_details_view_impl
