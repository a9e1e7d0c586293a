#pragma once

#include "network_profile/networkprofileintervals.h"

#include "test_support/testservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

/// The account every service-backed test of this suite works with, on a
/// freshly reset local test service.
struct ServiceFixture
{
    static constexpr const char* Account = "acme";

    /// Null when the service cannot be started (the caller fails the test).
    static TestService* prepare()
    {
        TestService* service = TestService::shared();
        if (!service)
            return nullptr;
        const TestServiceControl control = service->control();
        if (!control.reset() || !control.createAccount(QJsonObject { { "company", QLatin1String(Account) } }))
            return nullptr;
        return service;
    }

    /// The query items of a recorded request, in order.
    static QList<QPair<QString, QString>> queryOf(const QJsonObject& request)
    {
        QList<QPair<QString, QString>> items;
        for (const QJsonValue& pair : request.value(QStringLiteral("query")).toArray())
            items.append({ pair.toArray().at(0).toString(), pair.toArray().at(1).toString() });
        return items;
    }

    static QString queryValue(const QJsonObject& request, const QString& name)
    {
        for (const auto& item : queryOf(request)) {
            if (item.first == name)
                return item.second;
        }
        return QString();
    }
};

#define PREPARE_SERVICE(service)                                                                                                           \
    TestService* service = ServiceFixture::prepare();                                                                                      \
    QVERIFY2(service, "the local test service could not be started")
