// Without a usable engine every operation is a no-op that returns at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "playback/CVlcPlayer.h"
#include "tests/engine/EventRecorder.h"
#include "tests/engine/ImageProbe.h"
#include "tests/engine/TestClips.h"
#include "tests/engine/TestEngine.h"

namespace {

// One way the engine can fail to come up: what names the case in test names and in printed output,
// and options is handed unchanged to the player's constructor.
struct Unavailable {
    const char* what;
    VlcEngineOptions options;
};

// gtest finds this PrintTo by argument-dependent lookup and uses it when it prints a parameter, so
// a failing case shows its description instead of raw bytes.
void PrintTo(const Unavailable& c, std::ostream* out) { *out << c.what; }

// The three cases fail at different stages: the library cannot be loaded, it loads but lacks the
// entry points, or the engine itself refuses to be created.
std::vector<Unavailable> Cases() {
    VlcEngineOptions missing;
    missing.library = "libvlc-missing-for-norvik.so.5";
    VlcEngineOptions notVlc;
    notVlc.library = "libz.so.1";  // loads, but has none of the entry points
    VlcEngineOptions refused = HeadlessOptions();
    refused.extraArguments.push_back("--no-such-option-for-norvik");  // libvlc_new fails on it
    return {{"missing library", missing},
            {"library without the entry points", notVlc},
            {"engine that fails to create", refused}};
}

}  // namespace

class EngineUnavailable : public ::testing::TestWithParam<Unavailable> {};

// Every call is made on the unusable player. The flags stay at not playing and paused, rate and
// volume keep their initial 1.0 and 200, and no file or event appears.
TEST_P(EngineUnavailable, EveryOperationIsANoOp) {
    const std::string clip = ClipPath(ClipKind::kPattern);
    const std::string folder = ScratchFolder() + "/unavailable";
    // The folder exists before the snapshots, so the final ListFolder checks a real, empty folder.
    std::filesystem::create_directories(folder);

    EventRecorder events;
    CVlcPlayer player(GetParam().options);
    EXPECT_EQ(player.IsLoaded(), 0);
    EXPECT_EQ(player.GetInstance(), nullptr);
    EXPECT_EQ(player.GetPlayer(), nullptr);
    EXPECT_EQ(player.GetEventManager(), nullptr);

    player.SetHwnd(0x1234);
    // Attaching must not store the callback, which the next two checks confirm.
    events.Attach(player);
    EXPECT_EQ(player.GetCallback(), nullptr);
    EXPECT_EQ(player.GetCallbackData(), nullptr);
    EXPECT_EQ(player.OpenFile(clip), 0);
    EXPECT_TRUE(player.GetPath().empty());
    EXPECT_EQ(player.GetMedia(), nullptr);
    player.Play();
    EXPECT_EQ(player.IsPlaying(), 0);
    EXPECT_EQ(player.IsPaused(), 1);
    player.Stop();
    EXPECT_EQ(player.IsPaused(), 1);
    player.Pause();
    EXPECT_EQ(player.IsPlaying(), 0);
    EXPECT_EQ(player.GetLength(), -1);
    EXPECT_EQ(player.GetTime(), -1);
    player.SetTime(1000);
    player.SetRate(4.0f);
    EXPECT_EQ(player.GetRate(), 1.0f);
    player.SetVolume(50);
    EXPECT_EQ(player.GetVolume(), 200);
    player.SetMute(true);
    EXPECT_EQ(player.TakeSnapshot(folder + "/shot.png"), 0);
    EXPECT_EQ(player.TakeSnapshot(folder + "/shot.jpg"), 0);
    EXPECT_EQ(player.SetMarquee("4.0X", 40, true), 0);
    EXPECT_EQ(player.IsLoaded(), 0);

    // Neither snapshot wrote a file, and the attached recorder received no event.
    EXPECT_TRUE(ListFolder(folder).empty());
    EXPECT_EQ(events.Count(), 0u);
}

// gtest test names allow only letters, digits and underscores, so every other character becomes
// '_'; for example, "missing library" becomes missing_library.
INSTANTIATE_TEST_SUITE_P(Cases, EngineUnavailable, ::testing::ValuesIn(Cases()),
                         [](const auto& param) {
                             std::string name = param.param.what;
                             // The cast matters because isalnum on a negative char value is
                             // undefined.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
