/*
 * Creates the one settings object on first use, without a parent.
 */
#include "emoticonconfig.h"

EmoticonConfig* EmoticonConfig::instance()
{
    static EmoticonConfig config;
    return &config;
}

EmoticonConfig::EmoticonConfig()
    : QObject(nullptr)
{ }
