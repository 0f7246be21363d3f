// The profile store on real files: first start, damaged files, older files, and saves that are
// killed or cannot be written.
#include "StoreFixture.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/os/AtomicFile.h"
#include "profile/ProfileCodec.h"
#include "profile/SaveFile.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vd::test {
namespace {

using ProfileStoreTest = StoreTest;

TEST_F(ProfileStoreTest, FirstStartWritesTheFreshProfileAsTheReferenceFormatterWould) {
    const PlayerDataController& store = startProfileStore();
    EXPECT_EQ(PlayerDataController::Instance.get(), &store);
    EXPECT_EQ(readFile(profilePath()), fixtureBytes("fresh_profile.Gd"));
    const PlayerDataSerializeable& p = store.playerData;
    EXPECT_EQ(p.PlayerGold, TestHolder::kGold);
    EXPECT_EQ(p.PlayerCash, TestHolder::kCash);
    EXPECT_EQ(p.StarsList->items(), std::vector<std::int32_t>(TestHolder::kTotalLevels, 0));
    ASSERT_EQ(p.CarsList->size(), std::size_t{TestHolder::kCars});
    for (int i = 0; i < TestHolder::kCars; ++i) EXPECT_EQ((*p.CarsList)[i], TestHolder::car(i));
    ASSERT_EQ(p.envioronmentList->size(), std::size_t{TestHolder::kEnvironments});
    EXPECT_EQ((*p.envioronmentList)[1], TestHolder::environment(1));
    // The constructor's values where the holder has none.
    EXPECT_EQ(p.SelectedControl, 0);
    EXPECT_FALSE(p.isHighQuality);
    EXPECT_TRUE(p.isSoundOn);
}

TEST_F(ProfileStoreTest, UnreadableFilesGiveTheDamagedFileProfileAndAreKeptBeside) {
    std::mt19937 random(7);
    std::string noise(300, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string played = fixtureBytes("played_profile.Gd");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"zero bytes", ""},
        {"random bytes", noise},
        {"a save interrupted half-way", played.substr(0, played.size() / 2)},
        {"another root class", fixtureBytes("promotions.Gd")},
        {"no StarsList", fixtureBytes("no_stars_profile.Gd")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("GameState.Gd", c.bytes);
        Log::Capture log;
        const PlayerDataController& store = startProfileStore();
        EXPECT_EQ(store.playerData.PlayerGold, TestHolder::kGold + 15000);
        EXPECT_EQ(store.playerData.LastUnlockedLevel, 10);
        EXPECT_EQ(store.playerData.LastUnlockedLevelCampaign, 1);
        EXPECT_EQ(readFile(profilePath()), fixtureBytes("damaged_reset_profile.Gd"));
        EXPECT_EQ(readFile(SaveFile::damagedPath(profilePath())), c.bytes);
        EXPECT_TRUE(log.contains(SaveFile::damagedPath(profilePath())));
    }
}

TEST_F(ProfileStoreTest, OlderFileIsMigratedInMemoryAndReachesTheFileWithTheNextSave) {
    const std::string old = fixtureBytes("old_profile.Gd");
    dir.write("GameState.Gd", old);
    PlayerDataController& store = startProfileStore(30);
    const auto& stars = store.playerData.StarsList->items();
    ASSERT_EQ(stars.size(), 30u);
    EXPECT_EQ(std::vector<std::int32_t>(stars.begin(), stars.begin() + 5), (std::vector<std::int32_t>{3, 3, 3, 3, 0}));
    EXPECT_EQ(std::count(stars.begin() + 15, stars.end(), 0), 15);
    EXPECT_EQ(store.playerData.LastUnlockedLevelCampaign, 1);
    EXPECT_EQ(store.playerData.currentSelectLevelCampaign, 1);
    EXPECT_EQ(store.playerData.LastUnlockedLevelCartoon, 0); // the menu repairs this one
    EXPECT_EQ(store.playerData.PlayerGold, 5000);
    EXPECT_EQ(readFile(profilePath()), old);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(decodeProfile(readFile(profilePath())), store.playerData);
}

TEST_F(ProfileStoreTest, KnownFilesReadBackUnchanged) {
    // Longer star lists than the game's levels stay; spare and exact capacity both survive.
    for (const char* name : {"played_profile.Gd", "exact_capacity_profile.Gd", "long_stars_profile.Gd"}) {
        SCOPED_TRACE(name);
        dir.write("GameState.Gd", fixtureBytes(name));
        PlayerDataController& store = startProfileStore();
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(readFile(profilePath()), fixtureBytes(name));
    }
}

TEST_F(ProfileStoreTest, TheStoreOutlivesSceneLoadsAndTheLastOneCreatedWins) {
    PlayerDataController& first = startProfileStore();
    first.playerData.PlayerGold = 4242;
    ASSERT_TRUE(first.Save());
    engine.scenes().loadScene("Other");
    frames(2);
    ASSERT_TRUE(PlayerDataController::Instance);
    EXPECT_EQ(PlayerDataController::Instance.get(), &first);
    const PlayerDataController& second = startProfileStore();
    EXPECT_EQ(PlayerDataController::Instance.get(), &second);
    EXPECT_EQ(second.playerData.PlayerGold, 4242);
}

TEST_F(ProfileStoreTest, WithoutAHolderTheGameStillHasAProfile) {
    Log::Capture log;
    GameObject& store = object("PlayerDataController");
    const auto& controller = store.addComponent<PlayerDataController>();
    EXPECT_TRUE(controller.playerData.CarsList && controller.playerData.StarsList && controller.playerData.envioronmentList);
    EXPECT_TRUE(log.contains("PlayerData holder"));
}

// A save killed after the new bytes are written but before they replace the profile.
TEST_F(ProfileStoreTest, ASaveKilledBeforeTheRenameLeavesThePreviousProfile) {
    PlayerDataController& store = startProfileStore();
    store.playerData.PlayerGold = 1111;
    ASSERT_TRUE(store.Save());
    const std::string saved = readFile(profilePath());

    store.playerData.PlayerGold = 2222;
    const std::string next = encodeProfile(store.playerData);
    const pid_t child = fork();
    if (child == 0) {
        AtomicFile file(profilePath());
        file.write(next);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(readFile(profilePath()), saved);
    EXPECT_EQ(readFile(AtomicFile::temporaryPath(profilePath())), next); // the dead save's leftovers
    EXPECT_EQ(startProfileStore().playerData.PlayerGold, 1111);
    ASSERT_TRUE(PlayerDataController::Instance->Save());
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryPath(profilePath())));
}

// Runs `check` where the folder cannot be written: in this process, or, for root (who may write
// anywhere), in a child that drops to an unprivileged user. Returns what the check returned.
bool inReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& check) {
    chmod(folder.c_str(), 0555);
    bool ok = false;
    if (geteuid() != 0) {
        ok = check();
    } else if (const pid_t child = fork(); child == 0) {
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        _exit(dropped && check() ? 0 : 1);
    } else {
        int status = 0;
        ok = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    chmod(folder.c_str(), 0755);
    return ok;
}

TEST_F(ProfileStoreTest, AFailedWriteKeepsThePreviousFileAndTheChanges) {
    PlayerDataController& store = startProfileStore();
    const std::string saved = readFile(profilePath());
    store.playerData.PlayerGold = 3333;

    const bool refused = inReadOnlyFolder(dir.path(), [&] {
        Log::Capture log;
        return !store.Save() && log.contains(profilePath()) && readFile(profilePath()) == saved &&
               store.playerData.PlayerGold == 3333;
    });
    EXPECT_TRUE(refused);

    // A full disk: the write stops after a few bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    tiny.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &tiny);
    {
        Log::Capture log;
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.contains(profilePath()));
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(readFile(profilePath()), saved);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryPath(profilePath())));

    // The next save, once the disk has room again, writes the changes.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(decodeProfile(readFile(profilePath())).PlayerGold, 3333);
}

} // namespace
} // namespace vd::test
