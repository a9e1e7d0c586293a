/*
 * Gives a test a real main window and view context on a fresh profile, with a FakeNetwork in place
 * of the connection. The base struct shortens the window's static delays before the members are
 * built and puts fixed values back after the window is deleted, so only one fixture should be
 * alive at a time. Tests reach the window, model and network through the public members.
 */
#pragma once

#include "main_window/mainwindow.h"
#include "main_window/src/impl/mainwindowimpl.h"
#include "main_window/src/impl/mainwindowintervals.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QPointer>

// A main window on a profile whose connection records what it is asked.
namespace main_window_test {

/// Short delays for a test's life.
struct ShortIntervals
{
    ShortIntervals()
    {
        main_window_impl::MainWindowIntervals::autoLoginDelayMillis = 60;
        main_window_impl::MainWindowIntervals::signedInDeletionDelayMillis = 150;
        main_window_impl::MainWindowIntervals::disconnectingDeletionDelayMillis = 50;
        main_window_impl::MainWindowIntervals::firstUsePreparationDelayMillis = 100;
    }
    ~ShortIntervals()
    {
        main_window_impl::MainWindowIntervals::autoLoginDelayMillis = 1000;
        main_window_impl::MainWindowIntervals::signedInDeletionDelayMillis = 1500;
        main_window_impl::MainWindowIntervals::disconnectingDeletionDelayMillis = 500;
        main_window_impl::MainWindowIntervals::firstUsePreparationDelayMillis = 1000;
    }
};

/// The window owns the context, as the registry arranges it.
struct MainWindowFixture : ShortIntervals
{
    explicit MainWindowFixture(const QString& profileName, const std::function<void(Profile*)>& setUp = {})
        : profile(view_context_test::freshProfile(profileName))
    {
        // Runs before the context and window exist, so settings saved here are in place when they
        // are built.
        if (setUp)
            setUp(profile);
        auto* context = new ViewContext(profile, nullptr, [this](NetworkNeeds* needs, QObject* parent) {
            network = new FakeNetwork(parent);
            // The needs object becomes a child of the network and is deleted with it.
            needs->setParent(network);
            return network;
        });
        window = MainWindow::createImpl(context);
        context->setParent(window);
        viewContext = context;
        model = context->model;
    }
    // The QPointer is null if the test has already destroyed the window, and deleting null does
    // nothing.
    ~MainWindowFixture() { delete window.data(); }

    main_window_impl::MainWindowImpl* impl() const { return static_cast<main_window_impl::MainWindowImpl*>(window.data()); }

    Profile* profile;
    FakeNetwork* network = nullptr;
    QPointer<MainWindow> window;
    ViewContext* viewContext = nullptr;
    Model* model = nullptr;
};

} // namespace main_window_test
