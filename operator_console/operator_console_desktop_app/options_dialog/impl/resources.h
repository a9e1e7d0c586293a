#pragma once

#include "qtaux_gui/svgicon.h"

#include <QList>

namespace options_dialog_impl {

/// The page icons of the console's options dialog, read once per process.
/// Single-colour line art that the tabs recolour with the palette.
class Resources
{
public:
    enum Icon : int
    {
        EventsIcon = 0,
        GeneralIcon = 1,
        ViewIcon = 2,
        RoomsIcon = 3,
        LoginIcon = 4,
        DiagnosticsIcon = 5,
        NetworkProxyIcon = 6,
        RegionalIcon = 7,
        TextMessagePaneIcon = 8,
        MessageInputAreaIcon = 9,
    };

    static const Resources& global();

    const SvgIcon& icon(Icon index) const { return m_icons.at(index); }

private:
    Resources();

    QList<SvgIcon> m_icons;
};

} // namespace options_dialog_impl
