/*
 * Picks the engine that serves the process and converts between QString and zero-terminated UTF-16
 * buffers for the engines. An installed engine takes precedence; otherwise global() falls back to
 * one built on first use.
 */
#include "ssce_engine/ssceengine.h"

#include "ssce_engine/hunspellssceengine.h"

#include <atomic>

namespace {

std::atomic<SsceEngine*> s_installedEngine { nullptr };

} // namespace

SsceEngine::~SsceEngine() = default;

SsceEngine* SsceEngine::global()
{
    if (SsceEngine* installed = s_installedEngine.load())
        return installed;
    // Initialised once even when several threads arrive here first together.
    static HunspellSsceEngine linuxEngine;
    return &linuxEngine;
}

void SsceEngine::setGlobal(SsceEngine* engine)
{
    s_installedEngine.store(engine);
}

int SsceEngine::writeSuggestionList(const QList<QString>& list, std::uint16_t* buffer, std::int32_t bufferSize)
{
    if (buffer == nullptr || bufferSize < 1)
        return 0;
    qint64 position = 0;
    int written = 0;
    for (const QString& suggestion : list) {
        // An empty string would end the list early.
        if (suggestion.isEmpty())
            continue;
        // The string, its zero unit and the closing empty string must fit.
        if (position + suggestion.size() + 2 > bufferSize)
            break;
        for (QChar ch : suggestion)
            buffer[position++] = ch.unicode();
        buffer[position++] = 0;
        ++written;
    }
    // The fit test above reserves this unit: "color" in 7 units takes 0 to 5, and the end lands at
    // 6.
    buffer[position] = 0;
    return written;
}

QString SsceEngine::wordFromBuffer(const std::uint16_t* word)
{
    if (word == nullptr)
        return QString();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(word));
}
