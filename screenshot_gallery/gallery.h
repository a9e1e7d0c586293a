#pragma once

#include <functional>
#include <utility>
#include <vector>

class QWidget;

/// States of the screenshot gallery. A component registers each state of its
/// widgets from a source in its `gallery/` folder:
///
///     static const bool registered = gallery::registerState("my_component", "empty", [](QWidget* host) {
///         auto* view = new MyView(host);
///         host->layout()->addWidget(view);
///         return host;
///     });
///
/// The factory fills `host`, a window with a vertical layout and the light or
/// dark palette attached, and returns the widget to photograph (usually the
/// host). The gallery shows it, lets it settle and writes
/// build/screenshots/<component>/<state>-light.png and -dark.png. It deletes
/// the host's widgets before the host: a fixture freed on the host's
/// destroyed() outlives every widget that uses it.
class QStyle;
class QVBoxLayout;
class QWidget;

namespace gallery {

using Factory = std::function<QWidget*(QWidget* host)>;

struct State
{
    const char* component;
    const char* state;
    Factory factory;
    /// The component whose gallery/ folder registered the state (CTest
    /// photographs each folder's states in a test of its own).
    const char* gallery;
};

bool registerStateOf(const char* gallery, const char* component, const char* state, Factory factory);

// The component whose gallery/ folder is being compiled, which
// talvora_component_gallery() passes to its sources.
#ifndef TALVORA_GALLERY
#define TALVORA_GALLERY ""
#endif

namespace {

// Each source registers with the name its own build passed.
inline bool registerState(const char* component, const char* state, Factory factory)
{
    return registerStateOf(TALVORA_GALLERY, component, state, std::move(factory));
}

} // namespace

const std::vector<State>& states();

/// The vertical layout of a state's host.
QVBoxLayout* layoutOf(QWidget* host);

/// The console's style (the toolkit's style over Fusion), which the gallery
/// installs for the whole application, as the console does: every state is
/// drawn as the console draws it, windows and pop-ups included.
QStyle* consoleStyle();

} // namespace gallery
