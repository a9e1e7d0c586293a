/*
 * Assembles the complete configuration of the update check and hands it to LiveUpdate in one
 * piece. Nothing is patched: at start and after each of the three profile signals, the list of
 * accounts is gathered again from all profiles, so no state is kept here between calls.
 */
#include "operator_console_app/src/impl/liveupdateconfigurator.h"

#include "config/config.h"
#include "config/loginconfig.h"
#include "live_update/liveupdate.h"
#include "service_urls/serviceurls.h"

#include <QMap>
#include <QStringList>

namespace operator_console_app_impl {

LiveUpdateConfigurator::LiveUpdateConfigurator(QObject* parent)
    : QObject(parent)
{
    Config* config = Config::global();
    connect(config, &ApplicationConfig::profileCreated, this, &LiveUpdateConfigurator::configure);
    connect(config, &ApplicationConfig::profileUpdated, this, &LiveUpdateConfigurator::configure);
    connect(config, &ApplicationConfig::profileDeleted, this, &LiveUpdateConfigurator::configure);
    configure();
}

void LiveUpdateConfigurator::configure()
{
    LiveUpdate::globalInstance()->setConfig(createConfig());
}

LiveUpdateConfig LiveUpdateConfigurator::createConfig()
{
    const Config* config = Config::global();
    QUrl baseUrl = ServiceUrls::updateUrl();
    // Appended to the server's own path, because setPath() alone would replace it.
    baseUrl.setPath(baseUrl.path() + QStringLiteral("/operator-console-update"));
    return LiveUpdateConfig(QStringLiteral("Operator Console"), config->version(), config->platformId(), baseUrl.toString(),
        { { QStringLiteral("accounts"), accountsParam() } }, CheckIntervalSecs, NotifyIntervalSecs);
}

QString LiveUpdateConfigurator::accountsParam()
{
    // The map sorts the accounts by its keys. Profiles with the logins acme/zoe, acme/bob and beta
    // without an operator give "acme:bob,zoe;beta"; with no profiles the result is empty.
    QMap<QString, QStringList> operatorsByAccount;
    for (const Profile* profile : Config::global()->profiles()) {
        const LoginConfig& login = LoginConfig::getFrom(profile);
        const QString account = login.companyLogin().trimmed();
        // Without an account the profile adds nothing, even if it names an operator.
        if (account.isEmpty())
            continue;
        // This access creates the entry, so an account is listed even when none of its profiles
        // has an operator.
        QStringList& operators = operatorsByAccount[account];
        const QString operatorLogin = login.operatorLogin().trimmed();
        // Compared after trimming but with case, so "Bob" and "bob" both stay.
        if (!operatorLogin.isEmpty() && !operators.contains(operatorLogin)) {
            operators.append(operatorLogin);
            operators.sort();
        }
    }
    QStringList entries;
    for (auto it = operatorsByAccount.cbegin(); it != operatorsByAccount.cend(); ++it)
        entries.append(it.value().isEmpty() ? it.key() : it.key() + QLatin1Char(':') + it.value().join(QLatin1Char(',')));
    return entries.join(QLatin1Char(';'));
}

} // namespace operator_console_app_impl
