#pragma once

#include <QString>

/// A room's automatic translation.
class RoomTranslationSettings
{
public:
    /// Not available, not enabled, no language.
    RoomTranslationSettings();
    RoomTranslationSettings(bool isTranslationAvailable, bool isTranslationEnabled, const QString& languageCode);

    /// When false, translation cannot be changed for the room.
    bool m_isTranslationAvailable;
    bool m_isTranslationEnabled;
    /// Empty while no language is known.
    QString m_languageCode;
};
