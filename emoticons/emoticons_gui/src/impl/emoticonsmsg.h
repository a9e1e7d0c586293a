/*
 * Offers the translated category labels that EmoticonListImpl looks up by category name when it
 * builds its categories.
 */
#pragma once

#include <QString>

namespace emoticons_impl {

/// Display names of the emoticon categories.
class Msg
{
public:
    static const QString& smiles();
    static const QString& hand_signs();
    static const QString& animals_and_nature();
    static const QString& food_and_drink();
    static const QString& travel_and_places();
    static const QString& activities();
    static const QString& objects();
    static const QString& symbols();
};

} // namespace emoticons_impl
