#pragma once

#include "qtaux_gui/svgicon.h"

namespace left_tool_bar_impl {

/// The tool bar's icons, loaded once and kept until exit.
class Resources
{
public:
    static const Resources& global();

    SvgIcon chats;
    SvgIcon team;
    SvgIcon visitors;
    SvgIcon geoLocationMap;
    SvgIcon events;
    SvgIcon options;
    SvgIcon billing;
    SvgIcon online;
    SvgIcon offline;
    SvgIcon away;
    SvgIcon connecting1;
    SvgIcon connecting2;

private:
    Resources();
};

} // namespace left_tool_bar_impl
