/*
 * Loads the print library at run time and fills a table of its calls once per process. All callers
 * share that table, or its absence.
 */
#include "CupsLibrary.h"

#include <dlfcn.h>

namespace {
const CupsCalls* opened()
{
    // Thread-safe once: the first print's worker opens it.
    static const CupsCalls* const calls = []() -> const CupsCalls* {
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static CupsCalls found;
// A missing call leaves the whole table unavailable, so a library without one of the calls counts
// as absent.
#define VELNOR_CUPS_FIND(name)                                                         \
    found.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));           \
    if (!found.name)                                                                   \
        return nullptr;
        VELNOR_CUPS_CALLS(VELNOR_CUPS_FIND)
#undef VELNOR_CUPS_FIND
        return &found;
    }();
    return calls;
}
}

bool cupsAvailable() { return opened() != nullptr; }

const CupsCalls& cups() { return *opened(); }
