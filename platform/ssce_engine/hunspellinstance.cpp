#include "ssce_engine/hunspellinstance.h"

#include <hunspell.hxx>

#include <mutex>

namespace {

std::mutex& lifetimeMutex()
{
    // Never destroyed: dictionaries may still be freed while static objects
    // are torn down at process exit.
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
}

} // namespace

void HunspellDeleter::operator()(Hunspell* hunspell) const
{
    const std::lock_guard<std::mutex> lock(lifetimeMutex());
    delete hunspell;
}

HunspellInstance makeHunspellInstance(const char* affixPath, const char* dictionaryPath)
{
    const std::lock_guard<std::mutex> lock(lifetimeMutex());
    return HunspellInstance(new Hunspell(affixPath, dictionaryPath));
}
