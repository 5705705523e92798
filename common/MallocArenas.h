// The C library's memory pools in a process whose libraries start threads of their own. glibc gives
// a thread that allocates while the others hold the pools an arena of its own, up to eight per core,
// and keeps what is freed in each; the engine's and the decoder's threads, started anew for every
// recording, grow the player by hundreds of MiB over an hour of play. A few arenas bound that, and
// a fixed mmap threshold keeps the decoders' picture buffers out of them: glibc otherwise raises the
// threshold to the size of each large block freed, and later pictures fill the arenas for good.
#pragma once

#include <cstddef>

constexpr int kPlayerMallocArenas = 2;
constexpr std::size_t kPlayerMmapThreshold = 128 * 1024;  // glibc's own start value

// The bound to apply: NORVIK_MALLOC_ARENAS=N asks for N (0: the C library's own), an explicit
// MALLOC_ARENA_MAX stands as it is (0 returned); anything else gives kPlayerMallocArenas.
// Either argument is null when its variable is not set.
int MallocArenaBound(const char* norvikArenas, const char* mallocArenaMax);

// Applies the bound the environment asks for and, with it, the fixed mmap threshold; call first in
// main, before any thread exists (a thread's arena is chosen at its first allocation). Returns the
// bound applied, 0 when none was (not glibc, or the environment's choice).
int LimitMallocArenas();
