#include "left_tool_bar/src/impl/resources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initLeftToolBarResources()
{
    Q_INIT_RESOURCE(left_tool_bar);
}

namespace left_tool_bar_impl {

const Resources& Resources::global()
{
    static const Resources instance;
    return instance;
}

Resources::Resources()
{
    initLeftToolBarResources();
    const auto icon = [](const char* name) { return SvgIcon::fromFile(QStringLiteral(":/left_tool_bar/") + QLatin1String(name)); };
    chats = icon("chats-icon.svg");
    team = icon("team-icon.svg");
    visitors = icon("visitors-icon.svg");
    geoLocationMap = icon("geo-location-map-icon.svg");
    events = icon("events-icon.svg");
    options = icon("options-icon.svg");
    billing = icon("billing-icon.svg");
    online = icon("online-icon.svg");
    offline = icon("offline-icon.svg");
    away = icon("away-icon.svg");
    connecting1 = icon("connecting1-icon.svg");
    connecting2 = icon("connecting2-icon.svg");
}

} // namespace left_tool_bar_impl
