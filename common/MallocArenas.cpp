/*
 * Chooses glibc's arena bound from the environment and applies it together with a fixed mmap
 * threshold.
 */
#include "common/MallocArenas.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

int MallocArenaBound(const char* norvikArenas, const char* mallocArenaMax) {
    if (norvikArenas && *norvikArenas) {
        try {
            std::size_t used = 0;
            const int asked = std::stoi(norvikArenas, &used);
            // The whole string must parse: "3" gives 3, while "3x", "-1" and values stoi cannot
            // hold fall through.
            if (used == std::string(norvikArenas).size() && asked >= 0) return asked;
        } catch (const std::exception&) {
        }
    }
    if (mallocArenaMax && *mallocArenaMax) return 0;
    return kPlayerMallocArenas;
}

int LimitMallocArenas() {
#if defined(__GLIBC__)
    const int bound = MallocArenaBound(std::getenv("NORVIK_MALLOC_ARENAS"), std::getenv("MALLOC_ARENA_MAX"));
    // mallopt returns 1 on success, and the threshold is set only when the bound was applied.
    if (bound > 0 && mallopt(M_ARENA_MAX, bound) == 1) {
        mallopt(M_MMAP_THRESHOLD, int(kPlayerMmapThreshold));
        return bound;
    }
#endif
    return 0;
}
