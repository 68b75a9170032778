// The opponent search overlay as the content builds it: the trophy draw around the player's count,
// the whole-second wait, the circling glass, cancelling, the player's card, and the match that
// starts after "OPPONENT FOUND!" on the real level scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>

#include "content/SocialScreens.h"
#include "data/LevelDatabase.h"
#include "data/PlayerName.h"
#include "data/ProfileDatabase.h"
#include "data/RankHelpers.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "menus/MainMenuController.h"
#include "menus/TabManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAutomation.h"
#include "social/PseudoPool.h"
#include "social/SearchOpponentsController.h"
#include "social/SearchUIContainer.h"
#include "support/EngineFixture.h"

using namespace platform;
using State = SearchOpponentsController::SearchState;

namespace {

// A draw is one of 20 equally likely values, from player - 10 to player + 9. For 0 trophies that
// is -10 to 9, where the 11 values up to 0 all show 0; for 5 it is -5 to 14, where 6 of them do.
TEST(OpponentTrophies, UniformAroundThePlayerWithEveryNegativeDrawShownAsZero) {
    const struct {
        std::int32_t player, highest;
        double zeroShare;  // draws from player - 10 to 0 all show 0
    } cases[] = {{0, 9, 11.0 / 20.0}, {5, 14, 6.0 / 20.0}};
    // Each value comes up about 300 times. The zero share then strays by about 0.006 as a standard
    // deviation, so the tolerance of 0.03 below is wide, yet far narrower than the gap between the
    // two cases.
    constexpr int kDraws = 6000;
    for (const auto& c : cases) {
        SCOPED_TRACE("player trophies " + std::to_string(c.player));
        // A fixed seed makes the draws the same on each run, so the statistical checks cannot fail
        // now and then.
        Random::InitState(7);
        std::map<std::int32_t, int> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[SearchOpponentsController::DrawOpponentTrophies(c.player)];
        // The map is ordered, so its first key is the lowest count and its last the highest. With
        // both ends right, a size of highest + 1 leaves no gap: 0 to 9 are 10 keys.
        EXPECT_EQ(counts.begin()->first, 0);
        EXPECT_EQ(counts.rbegin()->first, c.highest);
        EXPECT_EQ(static_cast<std::int32_t>(counts.size()), c.highest + 1) << "every count in range comes up";
        for (const auto& [value, n] : counts) {
            if (value == 0) continue;
            // Zero gathers about 3300 or 1800 draws against about 300 for another value, so even
            // three times that value stays well below it.
            EXPECT_GT(counts[0], 3 * n) << value;
        }
        EXPECT_NEAR(counts[0] / double(kDraws), c.zeroShare, 0.03);
    }
    // At the top of the range the draw saturates instead of wrapping to a negative count.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Nine of the 20 offsets pass the largest 32-bit value, so 200 draws meet the limit many
    // times; a wrapped sum would be negative and fail at once.
    for (int i = 0; i < 200; ++i) EXPECT_GE(SearchOpponentsController::DrawOpponentTrophies(kMax), kMax - 10);
}

// The made-up names are stored on the leaderboard, which reads back only valid names.
TEST(NamePool, EveryMadeUpNameIsAValidName) {
    // An expectation, not an assertion, so one run lists each bad name.
    for (const std::string& name : PseudoPool::Default()->GetPseudos()) EXPECT_TRUE(player_name::IsValid(name)) << name;
}

// Builds only a canvas, a tab bar and the overlay, without the level scene or a main menu, so the
// tests call StartSearch directly and step the frames themselves.
class Search : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        {
            // The block closes the construction scope before the overlay is looked up and the
            // first frame runs.
            Scene::ConstructionScope building(scene());
            canvas = content::CanvasObject("Canvas");
            tabBar = content::UIObject("Tab Bar", &canvas->transform(), {0, 0}, {1, 0}, {0, 0}, {0, 230});
            // The search hides the object that carries the TabManager and brings it back at the
            // end, which the tests follow through tabBar.
            tabBar->AddComponent<TabManager>();
            content::BuildSearchOverlay(&canvas->transform());
        }
        search = FindObjectOfType<SearchOpponentsController>(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use search
        // without checking it.
        ASSERT_NE(search, nullptr);
        Frames(1);
    }
    // Runs frames until the opponent is found (or `limit` seconds pass); the time it took.
    double RunUntilFound(double limit = 6.0) {
        // Game time, so the result does not depend on how fast the machine runs. The longest
        // search lasts 4.45 s, within the default limit; on a timeout the caller sees about the
        // limit itself and must check the state.
        const double start = Time::timeAsDouble();
        while (search->GetState() != State::FOUND && Time::timeAsDouble() - start < limit) Frames(1);
        return Time::timeAsDouble() - start;
    }
    // In the parent's space, like GetGlassInitialPosition, so the two can be subtracted.
    Vector3 GlassLocal() const { return search->glass->localPosition(); }

    GameObject* canvas = nullptr;
    GameObject* tabBar = nullptr;
    SearchOpponentsController* search = nullptr;
};

TEST_F(Search, TheOpponentComesAfterAWholeNumberOfSecondsWithACardDrawnAroundThePlayer) {
    ProfileDatabase::SetTrophiesCount(40);
    const auto& pool = PseudoPool::Default()->GetPseudos();
    ASSERT_GE(pool.size(), 200u);
    std::set<std::int32_t> waits;
    // Tries seeds in order until waits of 2, 3 and 4 seconds have all come up, and gives up after
    // 59. Seeding each round anew lets the seed named in a failure be replayed by itself.
    for (std::uint64_t seed = 1; waits.size() < 3 && seed < 60; ++seed) {
        Random::InitState(seed);
        search->StartSearch();
        EXPECT_EQ(search->GetState(), State::SEARCHING);
        EXPECT_FALSE(tabBar->activeSelf());
        EXPECT_EQ(search->titleText->text, "SEARCHING FOR OPPONENT...");
        const double found = RunUntilFound();
        const std::int32_t wait = search->GetSearchSeconds();
        ASSERT_GE(wait, 2);
        ASSERT_LE(wait, 4);
        // The opponent comes 0.45 s after the drawn wait, so a wait of 3 gives 3.45 s. Time moves
        // in whole frames, hence the tolerance of one and a half frames at 60 per second, 0.025 s.
        EXPECT_NEAR(found, wait + 0.45, 1.5 / 60.0) << "seed " << seed;
        waits.insert(wait);

        EXPECT_EQ(search->titleText->text, "OPPONENT FOUND!");
        EXPECT_FALSE(search->cancelButton->gameObject()->activeSelf());
        // This container is put away by its scale, not by being switched off.
        EXPECT_EQ(search->opponentNotFoundContainer->localScale().x, 0.f);
        const auto& opponent = search->GetSearchContainerDataOpponent();
        ASSERT_TRUE(opponent.has_value());
        // 40 - 10 and 40 + 9, the ends of the trophy draw.
        EXPECT_GE(opponent->trophyCount, 30);
        EXPECT_LE(opponent->trophyCount, 49);
        EXPECT_GE(opponent->iconIndex, 0);
        EXPECT_LE(opponent->iconIndex, 8);
        EXPECT_NE(std::find(pool.begin(), pool.end(), opponent->pseudo), pool.end()) << opponent->pseudo;
        EXPECT_EQ(search->opponentFoundContainer->GetSearchContainerData(), *opponent);
        EXPECT_EQ(search->opponentFoundContainer->pseudo->text, opponent->pseudo);
        // Cancelled before the found overlay closes by itself, so the next round starts from a
        // hidden one.
        search->CancelSearch();
    }
    // Also catches the loop running out of seeds before all three waits were seen.
    EXPECT_EQ(waits, (std::set<std::int32_t>{2, 3, 4}));
}

TEST_F(Search, AfterTheOpponentIsFoundTheOverlayClosesAndTheTabBarComesBack) {
    search->StartSearch();
    RunUntilFound();
    // The overlay stays for 1.5 s after the find: still there at 1.4 s, gone at 1.6 s. This canvas
    // has no main menu, so it must also close when there is no match to start.
    Seconds(1.4);
    EXPECT_EQ(search->GetState(), State::FOUND);
    Seconds(0.2);
    EXPECT_EQ(search->GetState(), State::HIDDEN);
    EXPECT_TRUE(tabBar->activeSelf());
    EXPECT_FALSE(search->glass->gameObject()->activeSelf());
}

TEST_F(Search, CancellingDuringTheWaitHidesEverythingAndNoOpponentIsEverMade) {
    search->StartSearch();
    Seconds(1.0);  // the cancel button has popped in
    ASSERT_TRUE(search->glass->gameObject()->activeSelf());
    ASSERT_TRUE(UIAutomation::Click(*search->cancelButton->gameObject()));
    Frames(2);
    EXPECT_EQ(search->GetState(), State::HIDDEN);
    EXPECT_TRUE(tabBar->activeSelf());
    EXPECT_FALSE(search->glass->gameObject()->activeSelf());
    EXPECT_EQ(GlassLocal(), search->GetGlassInitialPosition());
    // Longer than the longest search of 4.45 s even when counted from the cancel, so a wait left
    // running would have produced its opponent by now.
    Seconds(5.0);
    EXPECT_FALSE(search->GetSearchContainerDataOpponent().has_value());
    EXPECT_EQ(search->GetState(), State::HIDDEN);
    // A listener added again by starting or cancelling would show as a higher count, and one tap
    // would then cancel more than once.
    EXPECT_EQ(search->cancelButton->onClick.listenerCount(), 1);

    // A new search starts from the authored place of the glass.
    search->StartSearch();
    // Circling begins at 0.45 s, so the glass is then on its first chord.
    Seconds(0.5);
    // On its circle round the authored place: within a chord of it.
    const float d = glm::length(GlassLocal() - search->GetGlassInitialPosition());
    EXPECT_LE(d, search->GetCircleRadius() + 0.01f);
    // A chord comes nearest the centre at its middle. For a 36-degree chord that is r times the
    // cosine of 18 degrees, about 0.95 r.
    EXPECT_GE(d, search->GetCircleRadius() * std::cos(18.f * math::Deg2Rad) - 0.01f);
}

TEST_F(Search, TheGlassCirclesItsPlaceOnceEveryTwoSeconds) {
    search->StartSearch();
    const Vector3 centre = search->GetGlassInitialPosition();
    const float r = search->GetCircleRadius();
    // Skips the lead-in before the circling, so the measured lap starts on the path and not at the
    // centre.
    Seconds(0.45);
    Frames(1);
    const Vector3 lapStart = GlassLocal();
    // A closed polygon of 36-degree chords (and one 72-degree chord) inside the circle.
    float lowestX = centre.x, highestY = centre.y, lowestY = centre.y;
    // 120 frames at 60 per second are the 2 s of one lap.
    for (int frame = 0; frame < 120; ++frame) {
        const Vector3 p = GlassLocal();
        const float d = glm::length(p - centre);
        EXPECT_LE(d, r + 0.01f);
        // The bound follows the longest chord: eight of 36 degrees and one of 72 make 360, and the
        // middle of the long one lies at r times the cosine of 36 degrees, about 0.81 r.
        EXPECT_GE(d, r * std::cos(36.f * math::Deg2Rad) - 0.01f);
        lowestX = std::min(lowestX, p.x);
        highestY = std::max(highestY, p.y);
        lowestY = std::min(lowestY, p.y);
        Frames(1);
    }
    // The distance checks alone would pass for a glass that stood still on the circle. Chords of
    // 36 degrees reach at least 0.95 r in the directions they cover, so 0.9 r leaves some room.
    EXPECT_LT(lowestX, centre.x - 0.9f * r) << "the glass goes all the way round";
    EXPECT_GT(highestY, centre.y + 0.9f * r);
    EXPECT_LT(lowestY, centre.y - 0.9f * r);
    EXPECT_NEAR(glm::length(GlassLocal() - lapStart), 0.f, 0.01f) << "a lap takes 2 s";
}

TEST_F(Search, ThePlayersCardShowsTheNameInUpperCaseAsPlainText) {
    // Raising only ASCII letters would leave the accented, Cyrillic and Greek ones small. Nor is
    // it enough to change the last byte of a letter: ё is D1 91 and its capital is D0 81. The tags
    // are raised like other text, since they are part of the name.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"zed <b>the</b>", "ZED <B>THE</B>"},
        {"\xC3\x89lo\xC3\xAFse", "\xC3\x89LO\xC3\x8FSE"},  // Éloïse -> ÉLOÏSE, not ÉLOïSE
        {"\xD1\x91\xD0\xB6 \xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1",  // ёж σοφία
         "\xD0\x81\xD0\x96 \xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8A\xCE\x91"},
    };
    ProfileDatabase::SetTrophiesCount(180);
    ProfileDatabase::SetProfileIcon(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileDatabase::SetProfileName(c.name);
        // No frame runs before the checks, so StartSearch itself must fill the card. It is also
        // called again while the previous search still runs, and must then show the new name.
        search->StartSearch();
        const SearchUIContainer& card = *search->playerContainer;
        EXPECT_EQ(card.GetSearchContainerData(), SearchContainerData(180, c.shown, 4));
        EXPECT_EQ(card.pseudo->text, c.shown);
        EXPECT_FALSE(card.pseudo->richText);
        EXPECT_EQ(card.trophy->text, "180");
        EXPECT_EQ(card.titleRank->text, "VIII. Silver");
        EXPECT_EQ(card.badgeRank->sprite, RankHelpers::GetSpriteByRankType(RankType::SILVER));
        ASSERT_NE(card.icon->sprite, nullptr);
        EXPECT_EQ(card.icon->sprite->path, "Images/ProfileIcon/4");
    }
}

TEST_F(Search, AHugeStoredNameIsOnThePlayersCardCutAndAtOnce) {
    // Here the letters before the run of e take 8 bytes but are only 6 characters, so a cut by
    // bytes would give a different result from a cut by characters.
    KeyValueStore::Current().SetString("profile-name", "\xC3\xA9lo\xC3\xAFse" + std::string(4u << 20, 'e'));
    const auto start = std::chrono::steady_clock::now();
    search->StartSearch();
    Frames(2);  // drawn
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // 6 characters and 10 more make 16, cut by characters and raised to capitals.
    EXPECT_EQ(search->playerContainer->pseudo->text, "\xC3\x89LO\xC3\x8FSE" + std::string(10, 'E'));
}

TEST_F(Search, AnEmptyNamePoolGivesAnOpponentWithoutAName) {
    // Replaced before the search starts, so the opponent's name is drawn from a pool of none: the
    // search must still finish, with an empty name instead of a failed pick.
    search->pseudosPool = std::make_shared<const PseudoPool>();
    search->StartSearch();
    RunUntilFound();
    ASSERT_TRUE(search->GetSearchContainerDataOpponent().has_value());
    EXPECT_EQ(search->GetSearchContainerDataOpponent()->pseudo, "");
    EXPECT_EQ(search->opponentFoundContainer->pseudo->text, "");
}

// The overlay in the real main menu: the match that follows is the play button's own.
class SearchInMenu : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The instance outlives a scene, so it is reset before the test as well as after, and
        // neither an earlier test nor this one leaves its level state to the next.
        LevelHelpers::ResetInstance();
    }
    void TearDown() override {
        EngineTest::TearDown();
        LevelHelpers::ResetInstance();
    }
};

TEST_F(SearchInMenu, OneAndAHalfSecondsAfterTheOpponentIsFoundTheMatchStarts) {
    // The stored progress and the game state are set before Load, so the scene starts from them in
    // the main menu.
    LevelDatabase::SetCurrentLevel(12);
    ProfileDatabase::SetUnlockPopupLevel(12);
    ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FINISHED);
    DataState::gameState = GameState::MAIN_MENU;
    Load("Level1");
    Frames(1);
    auto* menu = FindObjectOfType<MainMenuController>(true);
    ASSERT_NE(menu, nullptr);
    // Built only when the loaded scene has no overlay of its own, so the lookup below cannot meet
    // two.
    if (!FindObjectOfType<SearchOpponentsController>(true)) content::BuildSearchOverlay(menu->content.get());
    auto* search = FindObjectOfType<SearchOpponentsController>(true);
    auto* tabs = FindObjectOfType<TabManager>(true);
    ASSERT_NE(search, nullptr);
    ASSERT_NE(tabs, nullptr);
    Frames(1);
    // Not zero, so that the 0 checked at the end shows the match start cleared it.
    ProfileDatabase::SetMoneyInGameCount(40);

    search->StartSearch();
    EXPECT_FALSE(tabs->gameObject()->activeSelf());
    while (search->GetState() != State::FOUND && Time::timeAsDouble() < 10) Frames(1);
    // The loop also ends at 10 s of game time, so the state is checked before the 1.5 s are
    // measured from it.
    ASSERT_EQ(search->GetState(), State::FOUND);
    // The match is due 1.5 s after the find, so the menu must still be up at 1.4 s and the game
    // running at 1.6 s.
    Seconds(1.4);
    EXPECT_EQ(DataState::gameState, GameState::MAIN_MENU);
    Seconds(0.2);
    EXPECT_EQ(DataState::gameState, GameState::IN_GAME);
    EXPECT_EQ(ProfileDatabase::GetMoneyInGameCount(), 0);
    EXPECT_EQ(search->GetState(), State::HIDDEN);
    EXPECT_TRUE(tabs->gameObject()->activeSelf());
}

}  // namespace
