/*
 * Collects the gallery's states in one process-wide list, filled by registerStateOf() and read
 * through states(), and supplies the layout and style helpers.
 */
#include "screenshot_gallery/gallery.h"

#include "qtaux_mstyle/mstyle.h"

#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWidget>

namespace {

std::vector<gallery::State>& registry()
{
    // Built on first call, so static initialisers in other sources can register in whatever order
    // they run.
    static std::vector<gallery::State> all;
    return all;
}

} // namespace

bool gallery::registerStateOf(const char* gallery, const char* component, const char* state, Factory factory)
{
    registry().push_back(State { component, state, std::move(factory), gallery });
    return true;
}

const std::vector<gallery::State>& gallery::states()
{
    return registry();
}

QVBoxLayout* gallery::layoutOf(QWidget* host)
{
    return static_cast<QVBoxLayout*>(host->layout());
}

QStyle* gallery::consoleStyle()
{
    static QStyle* const style = MStyle::createInstance(QStyleFactory::create(QStringLiteral("Fusion")));
    return style;
}
