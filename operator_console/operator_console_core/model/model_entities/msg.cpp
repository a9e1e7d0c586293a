/*
 * Supplies the words for the presence states in five languages. Each function keeps its own table
 * and asks it for the text on every call.
 */
#include "model_entities/msg.h"

#include "qtaux_core_base/tr.h"

namespace model_entities_impl {

const QString& Msg::online()
{
    // Static, so the table is built once, on the first call, and outlives the call; the function
    // returns a reference, which must not point into a destroyed local.
    static const Tr m {
        { Tr::English, "Online" },
        { Tr::Russian, "В сети" },
        { Tr::Chinese, "在线" },
        { Tr::German, "Online" },
        { Tr::French, "En ligne" },
    };
    return m.text();
}

const QString& Msg::offline()
{
    static const Tr m {
        { Tr::English, "Offline" },
        { Tr::Russian, "Не в сети" },
        { Tr::Chinese, "离线" },
        { Tr::German, "Offline" },
        { Tr::French, "Hors ligne" },
    };
    return m.text();
}

const QString& Msg::away()
{
    static const Tr m {
        { Tr::English, "Away" },
        { Tr::Russian, "Отошёл" },
        { Tr::Chinese, "离开" },
        { Tr::German, "Abwesend" },
        { Tr::French, "Absent" },
    };
    return m.text();
}

} // namespace model_entities_impl
