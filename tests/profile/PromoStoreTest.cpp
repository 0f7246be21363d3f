// The promotion store and button: the file, the pick among promotions not yet followed, and
// following one, which opens only web addresses.
#include "StoreFixture.h"

#include "ads/OrvoAnalyticsScript.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/os/Application.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/ui/Image.h"
#include "profile/ProfileCodec.h"
#include "profile/PromoClickController.h"
#include "profile/SaveFile.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <gtest/gtest.h>
#include <thread>

namespace vd::test {
namespace {

// Tests of the promotion store run against a real Promodata.Gd in the test's own folder, with the
// holder's list as the starting data. Each test writes a file or none, starts the store, then
// checks its list, the file and the log. The fixture adds a scripted page opener and a button
// assembled in code, so a followed promotion can be traced from the pick through the opened page
// to the mark in the file. The opener has to be recorded before anything is followed.
class PromoStoreTest : public StoreTest {
protected:
    // The opener is set through a static call and outlives the fixture, so it is reset here, even
    // when an ASSERT ends a test early.
    ~PromoStoreTest() override { Application::setUrlOpener(""); }

    // A stand-in for the desktop's opener that writes down the address it was given.
    std::string recordOpenedPages() {
        // Appending lets several openers add their lines to one file. The script finds that file
        // beside itself through $0, which is the path returned below.
        const std::string opener = dir.write("opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
        // The script is run as a program, so it needs the execute bit.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        Application::setUrlOpener(opener);
        return dir.file("opened");
    }
    // The pages opened so far, once there are `count` of them; each opener runs on its own, so
    // they may finish in any order.
    static std::multiset<std::string> waitForPages(const std::string& file, std::size_t count) {
        std::multiset<std::string> pages;
        // Polls for up to 300 x 10 ms, about three seconds. On a timeout it returns the pages
        // found so far, and the caller's comparison fails.
        for (int i = 0; i < 300 && pages.size() < count; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            // Each round reads the whole file again; without clearing, earlier lines would be
            // counted twice.
            pages.clear();
            std::istringstream lines(readFile(file));
            for (std::string line; std::getline(lines, line);) pages.insert(line);
        }
        return pages;
    }

    // The button: an image with an icon per promotion.
    PromoClickController& button() {
        GameObject& object = this->object("PromoButton");
        // The object stays inactive until the sprites and image are set, so that the controller
        // finds them when it is activated.
        object.setActive(false);
        Image& image = this->object("Icon", &object.transform()).addComponent<Image>();
        auto& controller = object.addComponent<PromoClickController>();
        // Icons follow the promotion Ids, which start at 1: Id 1 shows the sprite at index 0.
        for (const char* icon : {"icon1", "icon2", "icon3"}) controller.promoSpriteList.push_back(makeSprite(icon, nullptr));
        controller.promoImage = &image;
        object.setActive(true);
        return controller;
    }
    static bool shown(const PromoClickController& c) { return c.promoImage->gameObject().activeSelf(); }
    static std::string icon(const PromoClickController& c) { return c.promoImage->sprite->name; }
};

TEST_F(PromoStoreTest, FirstStartWritesTheHolderListAndLaterStartsReadIt) {
    {
        Log::Capture log;
        startPromoStore();
        EXPECT_EQ(readFile(promoPath()), fixtureBytes("promotions.Gd"));
        EXPECT_FALSE(log.contains("Path "));
    }
    Log::Capture log;
    // A different holder link makes the source visible: had the holder been used again, the list
    // would differ from the fixture.
    const PromoDataController& again = startPromoStore({"https://example.com/other-holder"});
    EXPECT_TRUE(log.contains("Path " + dir.path().string() + "/Promodata.Gd"));
    EXPECT_EQ(again.playerData, decodePromotions(fixtureBytes("promotions.Gd"))); // no migration from the holder
}

TEST_F(PromoStoreTest, TheFollowedMarksOfTheFileAreRead) {
    dir.write("Promodata.Gd", fixtureBytes("promotions_followed.Gd"));
    const auto& list = *startPromoStore().playerData.PromoListList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[0].isPromoClicked && list[2].isPromoClicked);
    EXPECT_FALSE(list[1].isPromoClicked);
    // Compares the link objects themselves, as equal text alone would not show that they are
    // shared.
    EXPECT_EQ(list[0].gameLink.identity(), list[2].gameLink.identity()); // one link object, as in the file
}

TEST_F(PromoStoreTest, ADamagedFileIsKeptBesideAndTheHolderListReturns) {
    dir.write("Promodata.Gd", "not a save file");
    Log::Capture log;
    startPromoStore();
    EXPECT_EQ(readFile(promoPath()), fixtureBytes("promotions.Gd"));
    const std::vector<std::string> copies = SaveFile::damagedCopies(promoPath());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(copies[0]), "not a save file");
    EXPECT_TRUE(log.contains("kept it as " + copies[0]));
}

TEST_F(PromoStoreTest, PicksOnlyPromotionsNotYetFollowed) {
    PromoDataController& store = startPromoStore();
    auto& list = *store.playerData.PromoListList;
    list[0].isPromoClicked = list[1].isPromoClicked = true;
    // A fixed seed repeats the same draws on each run, so the miss count does not vary.
    Random::seed(99);
    int missed = 0;
    // At 0.77 % about 39 of 5000 picks miss; the bounds below allow 15 to 75.
    constexpr int kPicks = 5000;
    for (int i = 0; i < kPicks; ++i) {
        const auto pick = store.pickUnfollowed();
        if (!pick) ++missed;
        else EXPECT_EQ(pick->Id, 3);
    }
    // The third is missed only when 12 draws in a row hit the followed two: (2/3)^12, about 0.8 %.
    EXPECT_GT(missed, kPicks * 0.003);
    EXPECT_LT(missed, kPicks * 0.015);
    list[2].isPromoClicked = true;
    EXPECT_FALSE(store.pickUnfollowed());
}

TEST_F(PromoStoreTest, FollowingOpensThePageSavesTheMarkAndShowsAnother) {
    const std::string opened = recordOpenedPages();
    const AnalyticsSdk& analytics = AnalyticsSdk::start(engine);
    object("OrvoAnalytics").addComponent<OrvoAnalyticsScript>();
    startPromoStore();
    PromoClickController& promo = button();
    ASSERT_TRUE(promo.promo);
    EXPECT_TRUE(shown(promo));
    EXPECT_EQ(icon(promo), "icon" + std::to_string(promo.promo->Id));

    std::vector<int> followed;
    std::multiset<std::string> pages;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(promo.promo);
        followed.push_back(promo.promo->Id);
        // Id and link are noted before PromoteGame(), which replaces the promotion on show.
        pages.insert(promo.promo->gameLink.str());
        promo.PromoteGame();
        // After the third round nothing is left, so there is no Id to compare.
        if (promo.promo) {
            EXPECT_EQ(std::count(followed.begin(), followed.end(), promo.promo->Id), 0);
        }
    }
    EXPECT_FALSE(promo.promo);
    EXPECT_FALSE(shown(promo)); // nothing left to offer
    ASSERT_EQ(analytics.eventsThisRun().size(), 3u);
    for (const auto& event : analytics.eventsThisRun()) {
        EXPECT_EQ(event.name, "PromoClicked");
        EXPECT_TRUE(event.parameters.empty());
    }
    EXPECT_EQ(waitForPages(opened, 3), pages);
    // Decodes the file rather than looking at the store, so marks held only in memory would fail.
    const PromoDataSrialized saved = decodePromotions(readFile(promoPath()));
    for (const auto& entry : *saved.PromoListList) EXPECT_TRUE(entry.isPromoClicked);

    // After a restart the marks stay.
    startPromoStore();
    EXPECT_FALSE(button().promo);
}

TEST_F(PromoStoreTest, LinksThatAreNotWebAddressesAreNeverOpened) {
    const std::string opened = recordOpenedPages();
    const std::vector<std::string> links = {"file:///etc/passwd", "javascript:alert(1)", "sh -c 'touch /tmp/x'"};
    const PromoDataController& store = startPromoStore(links);
    // Goes straight to the store without a button. Id 1 ties each link to the first entry, whose
    // mark is checked below.
    const auto follow = [](const std::string& link) {
        PromoDataSerializeableScript promo;
        promo.Id = 1;
        promo.gameLink = link;
        PromoDataController::Instance->follow(promo);
    };
    for (const std::string& link : links) {
        SCOPED_TRACE(link);
        // A new capture per link keeps one link's refusal from satisfying the check for the next.
        Log::Capture log;
        follow(link);
        EXPECT_TRUE(log.contains("Refused to open"));
        EXPECT_FALSE(log.contains("Opening ")) << "no opener was started";
    }
    // A refused link still marks its promotion as followed, so it is not offered again.
    EXPECT_TRUE(store.playerData.PromoListList->at(0).isPromoClicked);
    // A web address after them is the only page the opener ever sees.
    follow("https://example.com/game");
    EXPECT_EQ(waitForPages(opened, 1), std::multiset<std::string>{"https://example.com/game"});
}

} // namespace
} // namespace vd::test
