#pragma once

#include "config/loginconfig.h"
#include "core_actions/abstractcoreactions.h"
#include "palette_settings/paletteconfig.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A profile's actions over a bare window on a recording network.
namespace core_actions_test {

struct CoreActionsFixture : view_context_test::ViewContextFixture
{
    explicit CoreActionsFixture(const QString& profileName, NetworkState::Value state = NetworkState::SteadyOffline)
        : ViewContextFixture(profileName)
        , window(std::make_unique<QMainWindow>())
    {
        network->setStateSilently(state);
        window->resize(800, 600);
        context->setMainWindow(window.get());
        actions = AbstractCoreActions::createImpl(context.get(), context.get());
        context->setCoreActions(actions);
    }

    /// Fills the profile's login section and waits for its announcement, which comes a turn later.
    void setLogins(const QString& company, const QString& login, const QString& password, bool remember = false)
    {
        QSignalSpy updated(profile, &Profile::profileUpdated);
        LoginConfig config = LoginConfig::getFrom(profile);
        config.setCompanyLogin(company);
        config.setOperatorLogin(login);
        config.setOperatorPassword(password);
        config.m_bRememberPassword = remember;
        config.saveTo(profile);
        QVERIFY(updated.wait(test_time::scaled(5000)));
    }

    /// The class has no meta-object of its own: found by its object name.
    QList<QWidget*> loginDialogs() const { return window->findChildren<QWidget*>(QStringLiteral("OperatorLoginDialog")); }

    // Destroyed before the context, as the main window goes before its context.
    std::unique_ptr<QMainWindow> window;
    CoreActions* actions = nullptr;
};

} // namespace core_actions_test
