/*
 * Builds the visitor table on a real model and profile, with no server behind it. A test describes
 * visitors as VisitorSeed values, the fixture turns them into snapshots for the visitor pool, and
 * the table made by makeView follows the pool, the room relations and the profile's config.
 * Visitors, relations and config can change before or after the view is made, but the helpers that
 * look up rows or cells need the view.
 */
#pragma once

#include "visitor_list_view/src/impl/visitortablemodel.h"
#include "visitor_list_view/src/impl/visitortablesortfiltermodel.h"
#include "visitor_list_view/src/impl/visitortableview.h"

#include "config/visitortableconfig.h"
#include "model_core/visitortoroomrelations.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "qtaux_gui/mpalette.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>

// A profile's visitor table on a model fed by hand: visitors arrive, browse,
// leave and enter rooms as the server would report them.
namespace visitor_table_test {

// Defaults describe a complete visitor with one page, so a test sets just the fields it is about.
// Seeds for more than one visitor need different ids, because the pool adds or updates by id.
struct VisitorSeed
{
    qint64 id = 1;
    QString ipAddress = QStringLiteral("192.0.2.1");
    QString hostName = QStringLiteral("host.example");
    QString referrer;
    QString userAgent = QStringLiteral("Mozilla/5.0");
    QList<WebPage> pages = { WebPage(1, QStringLiteral("https://shop.example/start"), 1000, 2000) };
    VisitorCustomFields customFields;
    GeoLocationInfo location;
    UserAgentInfo userAgentInfo;
    ReferrerInfo referrerInfo;
    int presenceStatus = 1;
    qint64 createdMillis = 1000;
};

inline VisitorSnapshot snapshotOf(const VisitorSeed& seed)
{
    return VisitorSnapshot(seed.id, seed.presenceStatus, QStringLiteral("session%1").arg(seed.id), seed.userAgent, seed.ipAddress,
        seed.hostName, seed.referrer, seed.pages, seed.customFields, seed.location, seed.createdMillis, seed.userAgentInfo,
        seed.referrerInfo);
}

// Page i lasts from 1000 * i to 1000 * i + 500, so page 3 runs from 3000 to 3500 and no two pages
// overlap. A count of 0 gives an empty list.
inline QList<WebPage> pages(int count, const QString& prefix = QStringLiteral("https://shop.example/p"))
{
    QList<WebPage> list;
    for (int i = 1; i <= count; ++i)
        list.append(WebPage(i, prefix + QString::number(i), 1000 * i, 1000 * i + 500));
    return list;
}

// Lets a test name the parts it needs from the country code on; the two leading numbers stay 0.
inline GeoLocationInfo location(const QString& countryCode, const QString& region = QString(), const QString& city = QString(),
    const QString& zip = QString(), int offsetMins = 0, int dstMins = 0, const QString& isp = QString(),
    const QString& ispDomain = QString())
{
    return GeoLocationInfo(0, 0, countryCode, region, city, zip, offsetMins, dstMins, isp, ispDomain);
}

struct Fixture : view_context_test::ViewContextFixture
{
    explicit Fixture(const QString& profileName, const VisitorTableConfig& config = VisitorTableConfig())
        : ViewContextFixture(profileName)
    {
        // Saved before a view can exist, so the first makeView already starts with this config.
        config.saveTo(profile);
        QCoreApplication::processEvents();
        model->visitorPool->m_isVisitorMonitoringOn = true;
        palette.setLightColors(QColor(0x80, 0x80, 0x80));
        palette.setInstanceOn(&host);
    }

    /// The table, made after the visitors the test wants already on the site.
    visitor_list_view_impl::VisitorTableView* makeView(int headerWatcherDelayMillis = 60000)
    {
        // The previous pointer is overwritten, so a test that wants a second table deletes the
        // first one itself. The long default delay keeps header changes from being stored during
        // an ordinary test.
        view = new visitor_list_view_impl::VisitorTableView(context.get(), &host, headerWatcherDelayMillis);
        host.resize(1300, 500);
        view->resize(1300, 500);
        QCoreApplication::processEvents();
        return view;
    }

    void addVisitor(const VisitorSeed& seed) { model->visitorPool->addOrUpdateVisitor(snapshotOf(seed)); }

    void addVisitors(const QList<qint64>& ids)
    {
        for (qint64 id : ids) {
            VisitorSeed seed;
            seed.id = id;
            addVisitor(seed);
        }
    }

    /// Out of the pool, as an expiry reports it.
    void deleteVisitor(qint64 id)
    {
        // The id must be in the pool, as the pointer is used unchecked.
        Visitor* visitor = model->visitorPool->m_visitors.take(id);
        // The event carries the visitor by value, so the copy is taken before the delete. The
        // event goes out last, when the pool no longer holds the visitor.
        const Visitor copy = *visitor;
        delete visitor;
        model->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, { copy }));
    }

    void setRelations(const QHash<qint64, qint64>& visitorIdToRoomId) { model->visitorToRoomRelations->update(visitorIdToRoomId); }

    void saveConfig(const std::function<void(VisitorTableConfig&)>& change)
    {
        // Starts from the config in the profile, so a change touches only the fields it sets.
        VisitorTableConfig config = VisitorTableConfig::getFrom(profile);
        change(config);
        config.saveTo(profile);
        // Lets the reactions to the save run, so callers can check the view right away.
        QCoreApplication::processEvents();
    }

    visitor_list_view_impl::VisitorTableModel* tableModel() const { return view->tableModel(); }
    int rowOf(qint64 visitorId) const { return tableModel()->rowByVisitorId(visitorId); }
    QString cell(qint64 visitorId, int column) const { return tableModel()->index(rowOf(visitorId), column).data().toString(); }

    // Serves as the table's parent and so deletes it. As a member it goes before the base class,
    // which means that the table is gone while its context still exists.
    QWidget host;
    MPalette palette;
    visitor_list_view_impl::VisitorTableView* view = nullptr;
};

} // namespace visitor_table_test
