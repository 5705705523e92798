// The C library's pools as the player sets them: first in main, before any thread exists.
#include <gtest/gtest.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "common/MallocArenas.h"

namespace {

int g_applied = -1;

TEST(MallocArenas, BoundFollowsTheEnvironment) {
    struct Case {
        const char* norvik;
        const char* glibc;
        int bound;
    };
    const Case cases[] = {
        {nullptr, nullptr, kPlayerMallocArenas},
        {"", "", kPlayerMallocArenas},
        {"4", nullptr, 4},
        {"0", nullptr, 0},              // the C library's own
        {nullptr, "8", 0},              // MALLOC_ARENA_MAX stands
        {"3", "8", 3},
        {"-1", nullptr, kPlayerMallocArenas},
        {"two", nullptr, kPlayerMallocArenas},
        {"2x", "8", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MallocArenaBound(c.norvik, c.glibc), c.bound)
            << (c.norvik ? c.norvik : "(unset)") << " / " << (c.glibc ? c.glibc : "(unset)");
}

#if defined(__GLIBC__)
// The arenas glibc holds, as malloc_info lists them.
int ArenaCount() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (!out) return -1;
    malloc_info(0, out);
    std::fclose(out);
    const std::string info(text, size);
    std::free(text);
    int count = 0;
    for (std::size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1))
        ++count;
    return count;
}
#endif

TEST(MallocArenas, ThreadsAllocatingTogetherShareTheBoundedArenas) {
#if defined(__GLIBC__)
    ASSERT_EQ(g_applied, kPlayerMallocArenas);
    // Unbounded, each of these threads, alive together, would get an arena of its own.
    constexpr int kThreads = 8;
    std::barrier allAllocated(kThreads + 1);
    std::barrier counted(kThreads + 1);
    std::vector<void*> blocks(kThreads);  // kept past the threads, so that no allocation is left out
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            blocks[i] = std::malloc(4096);
            allAllocated.arrive_and_wait();
            counted.arrive_and_wait();
        });
    allAllocated.arrive_and_wait();
    const int arenas = ArenaCount();
    counted.arrive_and_wait();
    for (std::thread& t : threads) t.join();
    for (void* block : blocks) std::free(block);
    EXPECT_GE(arenas, 1);
    EXPECT_LE(arenas, kPlayerMallocArenas);
#else
    GTEST_SKIP() << "not glibc";
#endif
}

TEST(MallocArenas, LargeBlocksStayOutOfTheArenasAfterOneIsFreed) {
#if defined(__GLIBC__)
    ASSERT_EQ(g_applied, kPlayerMallocArenas);
    // A picture-sized block, freed; glibc's own threshold would then rise past the next one's size.
    constexpr std::size_t kPicture = 1280 * 720 * 3 / 2;
    static void* volatile sink = nullptr;
    sink = std::malloc(kPicture);
    std::free(sink);
    const std::size_t mappedBefore = mallinfo2().hblks;
    sink = std::malloc(kPicture);
    const std::size_t mappedAfter = mallinfo2().hblks;
    std::free(sink);
    EXPECT_EQ(mappedAfter, mappedBefore + 1);
#else
    GTEST_SKIP() << "not glibc";
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // As the player starts, without a bound asked for by the environment.
#if defined(__GLIBC__)
    unsetenv("NORVIK_MALLOC_ARENAS");
    unsetenv("MALLOC_ARENA_MAX");
#endif
    g_applied = LimitMallocArenas();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
