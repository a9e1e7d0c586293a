#include "countryinfolist.h"

#include "qtaux_core_middle/xmlconfig.h"
#include "qtaux_gui/imageresource.h"
#include "qtaux_gui/screendpiinfo.h"

#include <QDebug>
#include <QPainter>
#include <QThreadPool>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initCountryInfoResources()
{
    Q_INIT_RESOURCE(country_info);
}

namespace {

// A faint edge inside the flag's border, one pixel wide, so that a flag with a
// white field keeps its shape on a white row (Japan's would be a lone dot).
QImage withEdge(QImage flag)
{
    if (flag.isNull())
        return flag;
    const qreal ratio = flag.devicePixelRatio();
    flag = flag.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    flag.setDevicePixelRatio(1);
    {
        QPainter painter(&flag);
        painter.setPen(QPen(QColor(0, 0, 0, 64), 1));
        painter.drawRect(QRectF(0.5, 0.5, flag.width() - 1, flag.height() - 1));
    }
    flag.setDevicePixelRatio(ratio);
    return flag;
}

} // namespace

namespace country_info_impl {

const CountryInfo NullCountryInfo;

const CountryInfoList& CountryInfoList::instance()
{
    static const CountryInfoList instance;
    return instance;
}

void CountryInfoList::startPreloading()
{
    // The screen belongs to the GUI thread; the table is built on a pool thread.
    ScreenDpiInfo::capture();
    QThreadPool::globalInstance()->start([] { CountryInfoList::instance(); }, 0);
}

CountryInfoList::CountryInfoList(const QString& xmlPath)
{
    loadFromResource(xmlPath);
    fillHashTables();
}

const CountryInfo& CountryInfoList::findCountryInfoByCountryCode(const QString& code) const
{
    const CountryInfo* info = m_countryInfoByCode.value(code, nullptr);
    return info != nullptr ? *info : NullCountryInfo;
}

void CountryInfoList::loadFromResource(const QString& xmlPath)
{
    initCountryInfoResources();
    const XmlConfig root = XmlConfig::fromXmlFile(xmlPath, nullptr);
    const DpiInfo dpiInfo = ScreenDpiInfo::current();
    for (const XmlConfig* element : root.children(QStringLiteral("country"))) {
        // A record with a missing or unreadable attribute is left out; the
        // rest of the table still loads.
        QString code, name, capital, subcontinent, currency, currencyCode;
        int population = 0;
        double latitude = 0, longitude = 0;
        if (!element->attr(QStringLiteral("code"), &code) || !element->attr(QStringLiteral("name"), &name)
            || !element->attr(QStringLiteral("capital"), &capital) || !element->attrAsInt32(QStringLiteral("population"), &population)
            || !element->attr(QStringLiteral("subcontinent"), &subcontinent) || !element->attr(QStringLiteral("currency"), &currency)
            || !element->attr(QStringLiteral("currency-code"), &currencyCode)
            || !element->attrAsDouble(QStringLiteral("center-latitude"), &latitude)
            || !element->attrAsDouble(QStringLiteral("center-longitude"), &longitude))
            continue;
        append(code, name, capital, subcontinent, currency, currencyCode, population, dpiInfo);
    }
}

void CountryInfoList::append(const QString& code, const QString& name, const QString& capital, const QString& subcontinent,
    const QString& currency, const QString& currencyCode, qint32 population, const DpiInfo& dpiInfo)
{
    const QString flagPath = QStringLiteral(":/country_info/flags/") + code.toLower() + QStringLiteral(".png");
    ImageResource imageResource;
    if (!imageResource.load(flagPath))
        qCritical() << "Resource not found by path:" << flagPath << ", for country:" << name << ".";
    m_countryInfoList.append(CountryInfo(
        code, name, flagPath, withEdge(imageResource.image(dpiInfo)), capital, subcontinent, currency, currencyCode, population));
}

void CountryInfoList::fillHashTables()
{
    for (const CountryInfo& info : std::as_const(m_countryInfoList))
        m_countryInfoByCode.insert(info.code(), &info);
}

} // namespace country_info_impl
