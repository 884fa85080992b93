// The Windows build's count: the working set, the pages of the process that are in memory now. (Under Wine,
// /proc/self would name the Wine server, which opens files for the program.)
#include "resident_memory.h"

#include <windows.h>
#include <psapi.h>

long residentKiB()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return long(counters.WorkingSetSize / 1024);
}
