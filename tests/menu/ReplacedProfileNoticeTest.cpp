// A profile file that cannot be read is replaced by a fresh profile: the first menu says so once,
// and where the old file is kept.
#include "MenuSceneFixture.h"

#include "platform/os/Notice.h"
#include "profile/SaveFile.h"

namespace vd {
namespace {

using test::MenuSceneTest;

TEST_F(MenuSceneTest, TheFirstMenuAfterADamagedProfileSaysWhereTheOldFileIsKept) {
    dir.write("GameState.Gd", "a profile cut short");
    openMenu();
    const std::vector<std::string> copies = SaveFile::damagedCopies(profilePath());
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_TRUE(Notice::current());
    const std::string text = Notice::current()->text;
    EXPECT_EQ(text.rfind("Your profile could not be read, so a new one was started.\n", 0), 0u) << text;
    EXPECT_NE(text.find("kept in " + dir.path().string() + "\nas " + std::filesystem::path(copies[0]).filename().string()), std::string::npos)
        << text;

    Notice::show("", 0.0f);
    reopenMenu();
    EXPECT_FALSE(Notice::current()) << "said once";
}

TEST_F(MenuSceneTest, AFirstStartWithoutAProfileShowsNoNotice) {
    openMenu();
    EXPECT_FALSE(Notice::current());
}

} // namespace
} // namespace vd
