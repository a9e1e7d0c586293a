#pragma once

#include <memory>

class Hunspell;

/// Hunspell shares tables between its objects (the UTF-8 character table
/// among them) and counts their users without a lock: two objects made at
/// once on different threads can both build the table (one is lost), and two
/// freed at once can free it while a third still reads it. Every Hunspell
/// object of the process is therefore made and freed through these, under
/// one process-wide lock. Checking words needs no lock.
struct HunspellDeleter
{
    void operator()(Hunspell* hunspell) const;
};

using HunspellInstance = std::unique_ptr<Hunspell, HunspellDeleter>;

/// Reads the affix and dictionary files (paths in the file system's
/// encoding). Throws what Hunspell throws (std::bad_alloc).
HunspellInstance makeHunspellInstance(const char* affixPath, const char* dictionaryPath);
