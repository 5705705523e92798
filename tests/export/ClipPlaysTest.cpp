// The clip plays in the player's engine (libVLC) from its first picture to its end, across the join.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "export/ClipExport.h"
#include "tests/engine/EventRecorder.h"
#include "tests/engine/TestEngine.h"
#include "tests/export/ClipFixture.h"
#include "tests/safety/CardSnapshot.h"

namespace {

namespace fs = std::filesystem;

TEST(ClipPlays, InTheEngineToItsEnd) {
    const std::string root = TemporaryFolder("clip-plays");
    const cliptest::FixtureCard card = cliptest::BuildFixtureCard(root + "card/");
    // 2.5 s .. 6.5 s of the atom drive: the join falls 1.5 s into the clip (from the key frame at 2 s).
    const ClipExportResult r =
        ExportClip(card.entries, card.atomsStartMs + 2500, card.atomsStartMs + 6500, root + "out");
    ASSERT_EQ(r.outcome, ClipOutcome::Written) << r.error;

    CVlcPlayer player(HeadlessOptions());
    ASSERT_TRUE(player.IsLoaded());
    EventRecorder events;
    events.Attach(player);
    ASSERT_EQ(player.OpenFile(r.folder + "/clip.mp4"), 1);
    player.Play();
    EXPECT_GE(events.WaitFor(vlc::kMediaPlayerEndReached, 0, std::chrono::milliseconds(20000)), 0)
        << "never ended";
    EXPECT_EQ(events.CountOf(vlc::kMediaPlayerEncounteredError), 0u);
    int64_t latest = 0;
    for (const RecordedEvent& e : events.Events())
        if (e.type == vlc::kMediaPlayerTimeChanged) latest = std::max(latest, e.newTime);
    EXPECT_GT(latest, 2500) << "playback stopped at the join";
    player.Stop();
    fs::remove_all(root);
}

}  // namespace
