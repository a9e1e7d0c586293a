#pragma once

#include "visitor_navigations_view/src/impl/visitornavigationtable.h"
#include "visitor_navigations_view/src/impl/visitornavigationtablemodel.h"

#include "model_core/visitorpool.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QHeaderView>

// A profile's navigation table on a visitor pool fed by hand.
namespace navigation_test {

/// Page i (0-based index) entered at i minutes, staying i seconds.
inline WebPage page(int index, qint64 durationMillis = -1, const QString& url = QString())
{
    const qint64 enter = 60000LL * index;
    return WebPage(index, url.isEmpty() ? QStringLiteral("https://shop.example/p%1").arg(index) : url, enter,
        enter + (durationMillis < 0 ? 1000LL * index : durationMillis));
}

inline QList<WebPage> pages(int count)
{
    QList<WebPage> list;
    for (int i = 0; i < count; ++i)
        list.append(page(i));
    return list;
}

struct Fixture : view_context_test::ViewContextFixture
{
    explicit Fixture(const QString& profileName)
        : ViewContextFixture(profileName)
    {
        model->visitorPool->m_isVisitorMonitoringOn = true;
    }

    void addVisitor(qint64 id, const QList<WebPage>& webPages)
    {
        model->visitorPool->addOrUpdateVisitor(
            VisitorSnapshot(id, 1, QStringLiteral("s%1").arg(id), QStringLiteral("Mozilla/5.0"), QStringLiteral("192.0.2.1"), QString(),
                QString(), webPages, VisitorCustomFields(), GeoLocationInfo(), 1000, UserAgentInfo(), ReferrerInfo()));
    }

    /// Out of the pool, as an expiry reports it.
    void deleteVisitor(qint64 id)
    {
        Visitor* visitor = model->visitorPool->m_visitors.take(id);
        const Visitor copy = *visitor;
        delete visitor;
        model->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, { copy }));
    }

    /// A table on this profile, watched by the model tester.
    visitor_navigations_view_impl::VisitorNavigationTable* makeTable()
    {
        table.reset(new visitor_navigations_view_impl::VisitorNavigationTable(profile, model, nullptr));
        table->resize(700, 400);
        tester.reset(new QAbstractItemModelTester(table->tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        return table.get();
    }

    visitor_navigations_view_impl::VisitorNavigationTableModel* tableModel() const { return table->tableModel(); }

    /// The page numbers (index + 1) of the rows, top to bottom.
    QList<int> numbers() const
    {
        QList<int> result;
        for (int row = 0; row < tableModel()->rowCount(); ++row)
            result.append(tableModel()->index(row, 0).data().toInt());
        return result;
    }

    std::unique_ptr<visitor_navigations_view_impl::VisitorNavigationTable> table;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace navigation_test
