// The profile store on real files: first start, damaged files, older files, and saves that are
// killed or cannot be written.
#include "StoreFixture.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Notice.h"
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

class ProfileStoreTest : public StoreTest {
protected:
    ~ProfileStoreTest() override { AtomicFile::setFolderSync(nullptr); }

    std::string newestDamagedCopy() const {
        const std::vector<std::string> copies = SaveFile::damagedCopies(profilePath());
        return copies.empty() ? "(none)" : copies.back();
    }
    // A valid profile file that lacks one of its lists.
    template <typename List> static std::string encodeWithout(List PlayerDataSerializeable::*list) {
        PlayerDataSerializeable profile = decodeProfile(fixtureBytes("played_profile.Gd"));
        (profile.*list).reset();
        return encodeProfile(profile);
    }
};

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
        {"no CarsList", encodeWithout(&PlayerDataSerializeable::CarsList)},
        {"no envioronmentList", encodeWithout(&PlayerDataSerializeable::envioronmentList)},
        {"a folder", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool folder = c.what == std::string("a folder");
        std::filesystem::remove(profilePath());
        if (folder) std::filesystem::create_directory(profilePath());
        else dir.write("GameState.Gd", c.bytes);
        Log::Capture log;
        const PlayerDataController& store = startProfileStore();
        EXPECT_EQ(store.playerData.PlayerGold, TestHolder::kGold + 15000);
        EXPECT_EQ(store.playerData.LastUnlockedLevel, 10);
        EXPECT_EQ(store.playerData.LastUnlockedLevelCampaign, 1);
        EXPECT_EQ(readFile(profilePath()), fixtureBytes("damaged_reset_profile.Gd"));
        const std::string kept = newestDamagedCopy();
        if (folder) EXPECT_TRUE(std::filesystem::is_directory(kept)); // moved aside, as it cannot be copied
        else EXPECT_EQ(readFile(kept), c.bytes);
        EXPECT_TRUE(log.contains("kept it as " + kept));
        EXPECT_EQ(store.replacedFile().keptAs(), kept);
    }
    // The player is told once, naming where the old file is kept.
    PlayerDataController& store = *PlayerDataController::Instance;
    const std::optional<std::string> notice = store.takeReplacedFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("as " + std::filesystem::path(newestDamagedCopy()).filename().string()), std::string::npos) << *notice;
    EXPECT_FALSE(store.takeReplacedFileNotice());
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

TEST_F(ProfileStoreTest, WithoutAHolderTheGameStillHasAProfileAndNeverSavesAStandIn) {
    Log::Capture log;
    GameObject& store = object("PlayerDataController");
    auto& controller = store.addComponent<PlayerDataController>();
    EXPECT_TRUE(controller.playerData.CarsList && controller.playerData.StarsList && controller.playerData.envioronmentList);
    EXPECT_TRUE(log.contains("PlayerData holder"));
    EXPECT_FALSE(controller.Save());
    EXPECT_FALSE(std::filesystem::exists(profilePath()));
    EXPECT_TRUE(SaveFile::unsaved());

    // A store built with its holder saves the file, and nothing is left unsaved.
    startProfileStore();
    EXPECT_FALSE(SaveFile::unsaved());
}

// A scene fault is not a damaged file: the player's progress is read and left as it is.
TEST_F(ProfileStoreTest, WithoutAHolderAReadableProfileIsUsedAndLeftUnchanged) {
    const std::string played = fixtureBytes("played_profile.Gd");
    dir.write("GameState.Gd", played);
    Log::Capture log;
    GameObject& store = object("PlayerDataController");
    auto& controller = store.addComponent<PlayerDataController>();
    EXPECT_TRUE(log.contains("PlayerData holder"));
    EXPECT_EQ(encodeProfile(controller.playerData), played) << "read, not migrated nor replaced";
    EXPECT_EQ(readFile(profilePath()), played);
    EXPECT_TRUE(SaveFile::damagedCopies(profilePath()).empty());
    ASSERT_TRUE(controller.Save());
    EXPECT_EQ(readFile(profilePath()), played);
}

// Some file systems refuse to open or flush a folder; the renamed file is in place all the same.
TEST_F(ProfileStoreTest, AFolderThatCannotBeFlushedAfterTheRenameIsASavedFile) {
    AtomicFile::setFolderSync([](const std::string&, std::string& why) {
        why = "Invalid argument";
        return false;
    });
    Log::Capture log;
    PlayerDataController& store = startProfileStore();
    EXPECT_EQ(store.playerData.PlayerGold, TestHolder::kGold) << "a fresh profile, not the damaged-file one";
    EXPECT_EQ(readFile(profilePath()), fixtureBytes("fresh_profile.Gd"));
    EXPECT_TRUE(SaveFile::damagedCopies(profilePath()).empty());
    EXPECT_TRUE(log.contains("could not flush the folder"));
    EXPECT_FALSE(log.contains("Could not save"));
    store.playerData.PlayerGold = 4321;
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(startProfileStore().playerData.PlayerGold, 4321);
}

TEST_F(ProfileStoreTest, EachDamagedFileIsKeptUnderItsOwnNameTheFiveNewest) {
    const std::vector<std::string> damaged = {"one", "two", "three", "four", "five", "six", "seven"};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        dir.write("GameState.Gd", damaged[i]);
        startProfileStore();
        const std::vector<std::string> copies = SaveFile::damagedCopies(profilePath());
        ASSERT_EQ(copies.size(), std::min<std::size_t>(i + 1, SaveFile::kKeptDamagedCopies));
        // Oldest first: the copies hold the latest damaged files in the order they came.
        for (std::size_t k = 0; k < copies.size(); ++k) EXPECT_EQ(readFile(copies[k]), damaged[i + 1 - copies.size() + k]);
    }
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

// Runs `body` with writes stopping after `bytes` bytes, as on a full disk.
void withFileSizeLimit(rlim_t bytes, const std::function<void()>& body) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    tiny.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tiny);
    body();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, SIG_DFL);
}

// Without a profile yet, a first save that fails is no damaged file: the fresh profile stands (the
// holder's gold, level 1 the only one open) and is what the next save writes.
TEST_F(ProfileStoreTest, AFailedFirstSaveKeepsTheFreshProfile) {
    const auto isFresh = [](const PlayerDataController& store) {
        return store.playerData.PlayerGold == TestHolder::kGold && store.playerData.LastUnlockedLevel == 1 && !store.replacedFile().path();
    };
    EXPECT_TRUE(inReadOnlyFolder(dir.path(), [&] { return isFresh(startProfileStore()); }));
    withFileSizeLimit(64, [&] { EXPECT_TRUE(isFresh(startProfileStore())); });
    EXPECT_FALSE(std::filesystem::exists(profilePath()));

    ASSERT_TRUE(PlayerDataController::Instance->Save());
    EXPECT_EQ(readFile(profilePath()), fixtureBytes("fresh_profile.Gd"));
    EXPECT_TRUE(SaveFile::damagedCopies(profilePath()).empty());
}

// The damaged file stays where it is until its copy and the rebuilt profile can be written.
TEST_F(ProfileStoreTest, ADamagedFileOnAFullDiskStaysUntilThereIsRoom) {
    const std::string damaged(300, 'x');
    dir.write("GameState.Gd", damaged);
    withFileSizeLimit(64, [&] {
        Log::Capture log;
        PlayerDataController& store = startProfileStore();
        EXPECT_EQ(store.playerData.PlayerGold, TestHolder::kGold + 15000);
        EXPECT_TRUE(log.contains("nor keep a copy of it"));
        EXPECT_FALSE(store.Save()) << "no save writes over a damaged file that is not kept";
    });
    EXPECT_EQ(readFile(profilePath()), damaged);
    EXPECT_TRUE(SaveFile::damagedCopies(profilePath()).empty());

    // A save once the disk has room keeps the damaged file first.
    EXPECT_TRUE(PlayerDataController::Instance->Save());
    ASSERT_EQ(SaveFile::damagedCopies(profilePath()).size(), 1u);
    EXPECT_EQ(readFile(SaveFile::damagedCopies(profilePath())[0]), damaged);

    // Or, had the game ended, the next start with room gives the damaged-file profile.
    std::filesystem::remove(SaveFile::damagedCopies(profilePath())[0]);
    dir.write("GameState.Gd", damaged);
    withFileSizeLimit(64, [&] { startProfileStore(); });
    EXPECT_EQ(readFile(profilePath()), damaged);
    EXPECT_EQ(startProfileStore().playerData.PlayerGold, TestHolder::kGold + 15000);
    EXPECT_EQ(readFile(profilePath()), fixtureBytes("damaged_reset_profile.Gd"));
    EXPECT_EQ(readFile(newestDamagedCopy()), damaged);
}

// Runs `check` in a child process that is stopped if it takes more than a few seconds, and tells
// whether it finished and passed: for code that would block for ever when it is wrong.
bool finishesAndPasses(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Opening a FIFO for reading waits for a writer; the store must neither wait nor read it.
TEST_F(ProfileStoreTest, AFifoUnderTheProfileNameIsRefusedAtOnceAndMovedAside) {
    ASSERT_EQ(mkfifo(profilePath().c_str(), 0600), 0);
    EXPECT_TRUE(finishesAndPasses([&] {
        Log::Capture log;
        const PlayerDataController& store = startProfileStore();
        return store.playerData.PlayerGold == TestHolder::kGold + 15000 && log.contains("not a regular file");
    }));
    EXPECT_EQ(readFile(profilePath()), fixtureBytes("damaged_reset_profile.Gd"));
    ASSERT_EQ(SaveFile::damagedCopies(profilePath()).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_fifo(newestDamagedCopy()));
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

    // A full disk: the write stops after a few bytes. The player is told once, and the failure
    // stands until a save succeeds.
    withFileSizeLimit(64, [&] {
        Log::Capture log;
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.contains(profilePath()));
    });
    EXPECT_EQ(readFile(profilePath()), saved);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryPath(profilePath())));
    ASSERT_TRUE(SaveFile::unsaved());
    EXPECT_NE(SaveFile::unsaved()->find("Could not save " + profilePath()), std::string::npos);
    ASSERT_TRUE(Notice::current());
    EXPECT_EQ(Notice::current()->text, "Your progress cannot be saved in " + dir.path().string());

    // The next save, once the disk has room again, writes the changes.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(decodeProfile(readFile(profilePath())).PlayerGold, 3333);
    EXPECT_FALSE(SaveFile::unsaved());

    // Once the notice is gone, a disk that fills up again is told again.
    frames(10 * 60);
    ASSERT_FALSE(Notice::current());
    withFileSizeLimit(64, [&] { EXPECT_FALSE(store.Save()); });
    EXPECT_TRUE(Notice::current());
    EXPECT_TRUE(store.Save());
}

} // namespace
} // namespace vd::test
