/*
 * Stores a room's translation state as given. The two flags are independent here: nothing stops a
 * caller from setting enabled without available.
 */
#include "model_entities/roomtranslationsettings.h"

RoomTranslationSettings::RoomTranslationSettings()
    : m_isTranslationAvailable(false)
    , m_isTranslationEnabled(false)
{ }

RoomTranslationSettings::RoomTranslationSettings(bool isTranslationAvailable, bool isTranslationEnabled, const QString& languageCode)
    : m_isTranslationAvailable(isTranslationAvailable)
    , m_isTranslationEnabled(isTranslationEnabled)
    , m_languageCode(languageCode)
{ }
