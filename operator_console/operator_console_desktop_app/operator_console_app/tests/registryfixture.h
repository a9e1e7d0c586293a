#pragma once

#include "config/generalconfig.h"
#include "main_window/src/impl/mainwindowintervals.h"
#include "main_window/tests/mainwindowfixture.h"
#include "operator_console_app/src/impl/mainwindowregistry.h"

#include <QList>
#include <QSignalBlocker>

// A registry whose windows' connections record what they are asked and never
// connect by themselves.
namespace operator_console_app_test {

struct RegistryFixture : main_window_test::ShortIntervals
{
    RegistryFixture()
        : registry(nullptr, nullptr)
    {
        registry.setNetworkFactory([this](NetworkNeeds* needs, QObject* parent) {
            auto* network = new FakeNetwork(parent);
            needs->setParent(network);
            networks.append(network);
            return network;
        });
    }
    ~RegistryFixture()
    {
        const QList<MainWindow*> windows = registry.mainWindows();
        for (MainWindow* window : windows)
            delete window;
    }

    /// A fresh profile without automatic login, made without the registry
    /// hearing of it.
    static Profile* profile(const QString& name)
    {
        const QSignalBlocker unheard(Config::global());
        Profile* created = view_context_test::freshProfile(name);
        GeneralConfig general = GeneralConfig::getFrom(created);
        general.m_bAutologin = false;
        general.saveTo(created);
        return created;
    }

    /// Leaves only `kept` in the settings registry, unheard by any registry.
    static void keepOnlyProfiles(const QList<Profile*>& kept)
    {
        const QSignalBlocker unheard(Config::global());
        // A copy: deleting changes the registry's own list.
        const QList<Profile*> all = Config::global()->profiles();
        for (Profile* profile : all) {
            if (!kept.contains(profile))
                Config::global()->deleteProfile(profile->profileName());
        }
    }

    operator_console_app_impl::MainWindowRegistry registry;
    QList<FakeNetwork*> networks;
};

} // namespace operator_console_app_test
