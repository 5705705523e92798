// Replacing the card's folder: earlier cards go, read-only parts and all; anything else is left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "DemoCardSetup.h"
#include "tools/demo/OutputFolder.h"

namespace fs = std::filesystem;

namespace {

// Tests BeginCardFolder, FinishCardFolder, HoldsCardOfPlan and RemoveTree inside a fresh temporary
// folder for each test, which TearDown removes again. A card is begun as a staging folder, filled,
// and then put in place by FinishCardFolder, after which no path with ".building" appended to the
// output remains. An earlier folder carrying kDemoCardMarker is replaced whole, read-only parts
// included. BeginCardFolder throws on a folder without the marker or on a plain file, and leaves
// either one untouched. The Write and ReadOnly helpers set up those earlier folders.
class OutputFolder : public ::testing::Test {
protected:
    void SetUp() override { m_root = MakeTemporaryFolder("out"); }
    void TearDown() override { RemoveTree(m_root); }

    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // Removes every write bit; on a folder this also stops entries inside it from being added or
    // deleted, so replacing the card has to get past that.
    static void ReadOnly(const fs::path& p) {
        fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    // Begins a card in `out`, writes one file into it and finishes it.
    static void ReplaceWithNewCard(const std::string& out) {
        const std::string staging = BeginCardFolder(out);
        Write(fs::path(staging) / "DCIM" / "NEW.txt", "new");
        FinishCardFolder(staging, out);
    }

    std::string m_root;
};

// The marker makes the old folder a card, so it is replaced whole: the read-only EVENT folder is
// gone, the new file and the marker are present, and no staging folder remains.
TEST_F(OutputFolder, ReplacesAnEarlierCardWithReadOnlyFilesAndFolders) {
    const fs::path out = m_root + "card";
    Write(out / kDemoCardMarker, "");
    Write(out / "DCIM" / "EVENT" / "EVGS0001.MOV", "old");
    ReadOnly(out / "DCIM" / "EVENT" / "EVGS0001.MOV");
    ReadOnly(out / "DCIM" / "EVENT");
    ReplaceWithNewCard(out.string());
    EXPECT_FALSE(fs::exists(out / "DCIM" / "EVENT"));
    EXPECT_TRUE(fs::exists(out / "DCIM" / "NEW.txt"));
    EXPECT_TRUE(fs::exists(out / kDemoCardMarker));
    EXPECT_FALSE(fs::exists(m_root + "card.building"));
}

// A finished card is known by the plan in its marker; a half-built one beside it is not a card yet.
TEST_F(OutputFolder, AFinishedCardHoldsExactlyThePlanItWasBegunWith) {
    const std::string out = m_root + "card";
    // The plan is plain text here. The card must match only after FinishCardFolder, with or
    // without a trailing slash, and never for a longer plan, a different plan or an empty one.
    const std::string plan = "revision 2\nDCIM/MOVIE/NORM0001.MOV 0 1779000000 25\n";
    EXPECT_FALSE(HoldsCardOfPlan(out, plan)) << "missing";
    const std::string staging = BeginCardFolder(out, plan);
    EXPECT_FALSE(HoldsCardOfPlan(out, plan)) << "still being built";
    FinishCardFolder(staging, out);
    EXPECT_TRUE(HoldsCardOfPlan(out, plan));
    EXPECT_TRUE(HoldsCardOfPlan(out + "/", plan));
    EXPECT_FALSE(HoldsCardOfPlan(out, plan + "DCIM/MOVIE/NORM0002.MOV 0 1779000025 25\n"));
    EXPECT_FALSE(HoldsCardOfPlan(out, "revision 3\n"));
    EXPECT_FALSE(HoldsCardOfPlan(out, ""));
}

TEST_F(OutputFolder, TakesAMissingOrEmptyFolderAndATrailingSlash) {
    // Each name is built from the const char* list. "empty/" names an existing empty folder with a
    // trailing slash, and "nested/deeper" needs parents that do not exist yet.
    for (const std::string name : {"missing", "empty/", "nested/deeper"}) {
        SCOPED_TRACE(name);
        if (name == "empty/") fs::create_directories(m_root + name);
        ReplaceWithNewCard(m_root + name);
        EXPECT_TRUE(fs::exists(fs::path(m_root + name) / "DCIM" / "NEW.txt"));
    }
}

TEST_F(OutputFolder, RefusesAFolderThatIsNotACardAndLeavesItAlone) {
    const fs::path out = m_root + "photos";
    Write(out / "holiday.jpg", "keep me");
    const fs::path file = m_root + "notes.txt";
    Write(file, "keep me too");
    for (const fs::path& p : {out, file}) {
        SCOPED_TRACE(p.string());
        // Neither a folder without the marker nor a plain file may be begun, and no staging folder
        // may appear for either; the root and the empty path are refused as well.
        EXPECT_THROW(BeginCardFolder(p.string()), std::runtime_error);
        EXPECT_FALSE(fs::exists(p.string() + ".building"));
    }
    EXPECT_TRUE(fs::exists(out / "holiday.jpg"));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_THROW(BeginCardFolder("/"), std::runtime_error);
    EXPECT_THROW(BeginCardFolder(""), std::runtime_error);
}

// RemoveTree must delete the directory symlink itself without following it, so the file in the
// target survives.
TEST_F(OutputFolder, RemoveTreeRemovesALinkButNotWhatItPointsTo) {
    const fs::path target = m_root + "elsewhere";
    Write(target / "precious.txt", "keep");
    const fs::path tree = m_root + "tree";
    fs::create_directories(tree);
    fs::create_directory_symlink(target, tree / "link");
    RemoveTree(tree.string());
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_TRUE(fs::exists(target / "precious.txt"));
}

}  // namespace
