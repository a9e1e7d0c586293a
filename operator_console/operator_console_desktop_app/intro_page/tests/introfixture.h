#pragma once

#include "intro_page/tests/timednetwork.h"
#include "network_core/networkneeds.h"
#include "view_context/tests/fakeactionsets.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QString>

#include <memory>

// A profile's view context whose network tells how long its state lasts, with
// the login and update actions of a main window.
namespace intro_page_test {

struct IntroFixture
{
    explicit IntroFixture(const QString& profileName)
        : profile(view_context_test::freshProfile(profileName))
        , context(new ViewContext(profile, nullptr,
              [this](NetworkNeeds* needs, QObject* parent) {
                  network = new TimedNetwork(parent);
                  needs->setParent(network);
                  return network;
              }))
        , actions(new view_context_test::FakeCoreActions(context.get()))
    {
        context->setCoreActions(actions);
    }

    Profile* profile;
    TimedNetwork* network = nullptr;
    std::unique_ptr<ViewContext> context;
    view_context_test::FakeCoreActions* actions;
};

} // namespace intro_page_test
