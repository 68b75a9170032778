// The leaderboard: the trophy scale of a league, the window of rows, the stored board and when it
// is made again, the rows' icon and name checks, and the board as the rank tab and as the popup.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/SocialScreens.h"
#include "data/LeaderbordDatabase.h"
#include "data/ProfileDatabase.h"
#include "menus/NameLabel.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "social/LeaderboardPopupController.h"
#include "social/RowLeaderboardController.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

using Board = LeaderboardPopupController;

TEST(LeaderboardScale, PositionsFollowTrophiesOverTheLeague) {
    const struct {
        // Within a league the lowest count is place 100 and the highest is place 1. For 95 in
        // 21..170: 74 / 149 * 99 = 49.17, and 100 - 49.17 rounds to 51. Counts below 0 are held at
        // place 100 and counts above 14321 at place 1.
        std::int32_t trophies, position;
    } cases[] = {
        {10, 50},     // 100 - 49.5 = 50.5, a half going to the even 50
        {95, 51},     // BRONZE 21..170
        {0, 100},     {20, 1},   {21, 100}, {170, 1},
        {14321, 1},   {14322, 1}, {20000, 1},
        {-1, 100},    {-500, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(Board::GetPositionFromTrophies(c.trophies), c.position) << c.trophies;
}

class Leaderboard : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterSocialTemplates();
        // The list of icon texts already reported outlives a single test, so it is emptied here;
        // otherwise a text reported earlier would give no warning in a later test.
        RowLeaderboardController::ForgetReportedIcons();
        // The board shows no rows at the first onboarding step, so the tests start from the
        // finished one and lower it where they need to.
        ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FINISHED);
        canvas = content::CanvasObject("Canvas");
    }
    // The rank tab's board on a tab-sized area of the canvas.
    Board& RankTab() {
        GameObject* area = content::UIObject("Rank Content", &canvas->transform(), {0, 0}, {1, 1}, {0, -35},
                                             {0, -530});
        {
            // The inner braces end the construction scope before the first frame runs.
            Scene::ConstructionScope building(scene());
            content::BuildRankTab(&area->transform());
        }
        Frames(1);
        return *area->GetComponentInChildren<Board>(true);
    }
    // Rows in child order, which is their order in the list. Children already marked for
    // destruction are skipped, since after a rebuild the old rows could otherwise be counted
    // beside the new ones.
    static std::vector<RowLeaderboardController*> Rows(const Board& board) {
        std::vector<RowLeaderboardController*> rows;
        for (const auto& child : board.scrollRect->content->gameObject()->children())
            if (!child->isDestroying())
                if (auto* row = child->GetComponent<RowLeaderboardController>()) rows.push_back(row);
        return rows;
    }
    // Comparing this with Range checks the number of rows, their places and their order at once.
    static std::vector<std::int32_t> Positions(const Board& board) {
        std::vector<std::int32_t> out;
        for (auto* row : Rows(board)) out.push_back(row->GetLeaderboardPlayer().position);
        return out;
    }
    static std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
        std::vector<std::int32_t> out;
        for (std::int32_t p = first; p <= last; ++p) out.push_back(p);
        return out;
    }
    // The vertical distance, in canvas units, between a row's centre and its viewport's.
    static float OffCentre(const Board& board, const RowLeaderboardController& row) {
        // Corners 0 and 1 are the lower and upper end of the left edge, so half of each sum is a
        // centre. Corners are in world space, and dividing by the viewport's world height per unit
        // brings the distance back to canvas units. A positive result means the row is above the
        // middle.
        const auto r = static_cast<const RectTransform&>(row.transform()).GetWorldCorners();
        const auto& view = static_cast<const RectTransform&>(board.scrollRect->transform());
        const auto v = view.GetWorldCorners();
        const float pixelsPerUnit = (v[1].y - v[0].y) / view.rect().height;
        return ((r[0].y + r[1].y) - (v[0].y + v[1].y)) / 2.f / pixelsPerUnit;
    }

    GameObject* canvas = nullptr;
};

TEST_F(Leaderboard, APositionsTrophiesComeFromTheLeagueOfThePlayersTrophies) {
    const struct {
        // The reverse of the position scale, with the league chosen by the player's stored
        // trophies. Place 2 in 21..170 is 21 + 98 / 99 * 149 = 168.49, which gives 168. The same
        // place 1 means 20, 170 or 14321 depending on the league.
        std::int32_t player, position, trophies;
    } cases[] = {
        {95, 51, 95}, {95, 2, 168}, {95, 1, 170}, {95, 100, 21},     // BRONZE 21..170
        {10, 1, 20},  {10, 100, 0}, {10, 50, 10},                    // BEGINNER 0..20
        {20000, 1, 14321}, {20000, 100, 8231},                       // CHALLENGER 8231..14321
    };
    for (const auto& c : cases) {
        ProfileDatabase::SetTrophiesCount(c.player);
        EXPECT_EQ(Board::GetTrophiesFromPositionAndLeague(c.position), c.trophies)
            << "player " << c.player << " position " << c.position;
    }
}

TEST_F(Leaderboard, TheTabWindowHoldsTwentyOneRowsAroundThePlayer) {
    auto& board = Make("Board")->AddComponent<Board>();
    ASSERT_EQ(board.GetRowsNeeded(), 21);
    const struct {
        // Ten rows go on either side of the player, and near an end the window slides instead of
        // shrinking: place 12 gives 2..22, while place 95 can't reach 105 and gives 80..100.
        std::int32_t player, first, last;
    } cases[] = {{1, 1, 21}, {11, 1, 21}, {12, 2, 22}, {50, 40, 60}, {90, 80, 100}, {95, 80, 100}, {100, 80, 100}};
    for (const auto& c : cases) {
        std::vector<std::int32_t> seen;
        std::vector<std::int32_t> flagged;
        board.BrowseRow(c.player, [&](std::int32_t position, bool isPlayer) {
            seen.push_back(position);
            if (isPlayer) flagged.push_back(position);
        });
        EXPECT_EQ(seen, Range(c.first, c.last)) << "player at " << c.player;
        // Exactly one row is flagged as the player's, also when the window has slid and that row
        // is no longer in the middle.
        EXPECT_EQ(flagged, std::vector<std::int32_t>{c.player});
    }
}

TEST_F(Leaderboard, TheBoardIsMadeAgainOnlyWhenTheTrophiesChange) {
    ProfileDatabase::SetTrophiesCount(95);  // position 51: rows 41..61
    ProfileDatabase::SetProfileName("<i>Me</i>");
    ProfileDatabase::SetProfileIcon(6);
    Board& board = RankTab();
    // Showing the board compares the profile's trophies with those stored for the last board. They
    // differ here, so opponents are made and stored before the rows are read back.
    board.OnShow(true);
    Frames(1);
    EXPECT_EQ(LeaderbordDatabase::GetPlayerTrophies(), 95);
    EXPECT_EQ(Positions(board), Range(41, 61));
    std::vector<std::string> names;
    for (std::int32_t p = 41; p <= 61; ++p) {
        // Kept for the second showing, where place p is found at index p - 41. The player's place
        // is noted too, so the indexes stay in step, but the checks on made-up data skip it.
        names.push_back(LeaderbordDatabase::GetPseudoOpponent(p));
        if (p == 51) continue;
        EXPECT_FALSE(names.back().empty()) << p;
        EXPECT_TRUE(RowLeaderboardController::ParseIconText(LeaderbordDatabase::GetIconOpponent(p)).has_value()) << p;
    }
    EXPECT_EQ(LeaderbordDatabase::GetPseudoOpponent(51), "") << "the player's own place gets no made-up name";
    EXPECT_EQ(LeaderbordDatabase::GetPseudoOpponent(40), "") << "outside the window";
    const LeaderboardPlayer me = board.GetRowLeaderboardController(51)->GetLeaderboardPlayer();
    // The player's row is filled from the profile, not from the stored opponents: the name keeps
    // its tags as written and the icon number becomes text.
    EXPECT_EQ(me, LeaderboardPlayer("<i>Me</i>", "6", 95, 51, true));
    EXPECT_EQ(board.GetRowLeaderboardController(52)->GetLeaderboardPlayer().trophies,
              Board::GetTrophiesFromPositionAndLeague(52));

    // Shown again with the same trophies: the same board, rebuilt row by row.
    board.OnShow(true);
    Frames(1);
    EXPECT_EQ(Positions(board), Range(41, 61));
    // The rows are new objects by now, but the stored names must still be the ones noted after the
    // first showing.
    for (std::int32_t p = 41; p <= 61; ++p)
        EXPECT_EQ(LeaderbordDatabase::GetPseudoOpponent(p), names[static_cast<std::size_t>(p - 41)]) << p;
    EXPECT_EQ(board.GetRowLeaderboardController(41)->GetLeaderboardPlayer().pseudo, names[0]);

    // New trophies: made again, and the places that left the window are cleared.
    ProfileDatabase::SetTrophiesCount(21);  // position 100: rows 80..100
    // 21 is the lowest count of its league, hence place 100. The new window 80..100 shares no
    // place with 41..61, so a leftover from the old board would show up at place 50.
    board.OnShow(true);
    Frames(1);
    EXPECT_EQ(LeaderbordDatabase::GetPlayerTrophies(), 21);
    EXPECT_EQ(Positions(board), Range(80, 100));
    EXPECT_EQ(LeaderbordDatabase::GetPseudoOpponent(50), "");
    EXPECT_EQ(LeaderbordDatabase::GetIconOpponent(50), "");
    EXPECT_FALSE(LeaderbordDatabase::GetPseudoOpponent(80).empty());
}

TEST_F(Leaderboard, AFreshInstallShowsUnnamedRowsAndOnboardingStepZeroShowsNothing) {
    Board& board = RankTab();
    // Set after the tab is built and before it is shown, so it is the showing that has to respect
    // the step.
    ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_NEW);
    board.OnShow(true);
    Frames(1);
    EXPECT_TRUE(Rows(board).empty());

    // Both counts are 0: nothing is made, the rows come from empty keys.
    ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FIRST_DONE);
    board.OnShow(true);
    Frames(1);
    // Zero trophies is the bottom of the lowest league, place 100, so the window is the last 21
    // places.
    EXPECT_EQ(Positions(board), Range(80, 100));
    for (auto* row : Rows(board)) {
        // The player's row takes its name and icon from the profile, so it says nothing about
        // empty keys.
        if (row->GetLeaderboardPlayer().isPlayer) continue;
        EXPECT_EQ(row->pseudoText->text, "");
        EXPECT_FALSE(row->icon->enabled);
    }
    EXPECT_EQ(LeaderbordDatabase::GetPseudoOpponent(90), "");
}

TEST_F(Leaderboard, ARowShowsOnlyIconTextsZeroToEightAndReportsEachBadTextOnce) {
    GameObject* made = Resources::Instantiate(RowLeaderboardController::TEMPLATE_PATH, &canvas->transform());
    ASSERT_NE(made, nullptr);
    auto& row = *made->GetComponent<RowLeaderboardController>();

    row.SetData(LeaderboardPlayer("<b>Bold</b>", "3", 120, 7, false));
    EXPECT_EQ(row.positionText->text, "# 7");
    EXPECT_EQ(row.pseudoText->text, "<b>Bold</b>");
    EXPECT_FALSE(row.pseudoText->richText);
    EXPECT_EQ(row.tropheeCountText->text, "120");
    ASSERT_NE(row.icon->sprite, nullptr);
    EXPECT_EQ(row.icon->sprite->path, "Images/ProfileIcon/3");
    EXPECT_TRUE(row.icon->enabled);
    // The container's colour sets other players' rows apart from the player's own, which is
    // checked at the end of this test.
    EXPECT_EQ(row.container->color, (Color{255.f / 255.f, 50.f / 255.f, 56.f / 255.f, 1.f}));
    EXPECT_TRUE(log.entries().empty());

    // The text ends up in a sprite path, so only a plain number from 0 to 8 is accepted. The cases
    // cover an empty text, numbers outside the range, a sign, a trailing letter, path characters,
    // a leading space and a number too large for 32 bits.
    for (const char* bad : {"", "9", "-1", "3x", "../x", " 3", "+3", "99999999999"}) {
        SCOPED_TRACE(std::string("icon text \"") + bad + "\"");
        // Emptied for each text, so the single entry expected below belongs to this text alone.
        log.Clear();
        row.SetData(LeaderboardPlayer("x", bad, 1, 12, false));
        EXPECT_EQ(row.icon->sprite, nullptr);
        EXPECT_FALSE(row.icon->enabled);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.ContainsText("position 12")) << log.entries()[0].message;
        EXPECT_TRUE(log.ContainsText(std::string("\"") + bad + "\"")) << log.entries()[0].message;
        // Another position with the same text adds no entry: what has been reported is remembered
        // by text, not by row.
        row.SetData(LeaderboardPlayer("x", bad, 1, 13, false));
        EXPECT_EQ(log.entries().size(), 1u) << "the same text is reported once";
    }

    // The row last held a bad icon, so this also shows that a good text switches the image on
    // again.
    row.SetData(LeaderboardPlayer("Me", "0", 5, 9, true));
    EXPECT_TRUE(row.icon->enabled);
    EXPECT_EQ(row.container->color, (Color{13.f / 255.f, 137.f / 255.f, 229.f / 255.f, 1.f}));
}

TEST_F(Leaderboard, ALongNameShrinksToKeepWithinItsLabelAndAShortOneKeepsItsSize) {
    GameObject* made = Resources::Instantiate(RowLeaderboardController::TEMPLATE_PATH, &canvas->transform());
    auto& row = *made->GetComponent<RowLeaderboardController>();
    Text& name = *row.pseudoText;
    // Read before the first SetData, because filling the row changes the label's font size and the
    // template's own size could not be read afterwards.
    const int authored = name.fontSize;
    const float width = name.rectTransform()->rect().width;
    row.SetData(LeaderboardPlayer("Sniffles_The_Bold", "1", 1, 3, false));
    EXPECT_LT(name.fontSize, authored);
    EXPECT_LE(name.preferredWidth(), width);
    row.SetData(LeaderboardPlayer("Kip", "1", 1, 3, false));
    EXPECT_EQ(name.fontSize, authored) << "a row filled again starts from the authored size";
    // Eighty wide letters can't be shown whole, so this name presses against the lower limit on
    // the size.
    row.SetData(LeaderboardPlayer(std::string(80, 'W'), "1", 1, 3, false));
    EXPECT_GE(name.fontSize, static_cast<int>(authored * name_label::MIN_SHARE)) << "never below the smallest share";
}

TEST_F(Leaderboard, AHugeNameIsCutToANamesLengthAndFittedAtOnce) {
    GameObject* made = Resources::Instantiate(RowLeaderboardController::TEMPLATE_PATH, &canvas->transform());
    auto& row = *made->GetComponent<RowLeaderboardController>();
    Text& name = *row.pseudoText;
    const int authored = name.fontSize;
    const auto start = std::chrono::steady_clock::now();
    row.SetData(LeaderboardPlayer(std::string(16u << 20, 'W'), "1", 1, 3, false));
    Frames(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // Compared inside EXPECT_TRUE so that a failure prints the byte count rather than up to 16 MiB
    // of text.
    EXPECT_TRUE(name.text == std::string(16, 'W')) << name.text.size() << " bytes shown";
    EXPECT_GE(name.fontSize, static_cast<int>(authored * name_label::MIN_SHARE));
}

TEST_F(Leaderboard, AHugeStoredOpponentNameIsShownCut) {
    Board& board = RankTab();
    LeaderbordDatabase::SetPlayerTrophies(0);  // the board is up to date: nothing is made again
    // Written straight to the store under the opponent's key. With 0 trophies the player is at
    // place 100 and the window is 80..100, so place 90 is among the rows shown.
    KeyValueStore::Current().SetString(LeaderbordDatabase::PseudoKey(90), "Bramble" + std::string(4u << 20, 'z'));
    const auto start = std::chrono::steady_clock::now();
    board.OnShow(true);
    Frames(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    bool found = false;
    for (auto* row : Rows(board))
        if (row->GetLeaderboardPlayer().position == 90) {
            found = true;
            // The seven letters of "Bramble" and nine more make the 16 that a name may show.
            EXPECT_EQ(row->pseudoText->text, "Bramble" + std::string(9, 'z'));
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(log.ContainsText("leaderboard-pseudo-90 \"Bramblezzz")) << "reported";
}

TEST_F(Leaderboard, TheTabScrollsThePlayersRowToTheMiddleOfTheList) {
    const struct {
        std::int32_t trophies;
        // Place 50 has ten rows on either side and can be centred. Places 1 and 100 are the ends
        // of their windows; centring them would need space beyond the list, so it rests at 1 (top)
        // or 0 (bottom).
        float scroll;  // where the list must rest; < 0: the player's row is centred
    } cases[] = {{10, -1.f}, {20, 1.f}, {0, 0.f}};
    // One board serves all the cases, so each showing also has to move the list away from where
    // the last one left it.
    Board& board = RankTab();
    for (const auto& c : cases) {
        SCOPED_TRACE("trophies " + std::to_string(c.trophies));
        ProfileDatabase::SetTrophiesCount(c.trophies);
        board.OnShow(true);
        Frames(2);
        const std::int32_t position = Board::GetPositionFromTrophies(c.trophies);
        RowLeaderboardController* row = board.GetRowLeaderboardController(position);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->GetLeaderboardPlayer().isPlayer);
        EXPECT_TRUE(board.scrollRect->vertical);
        if (c.scroll < 0)
            EXPECT_NEAR(OffCentre(board, *row), 0.f, 1.f);
        else
            EXPECT_NEAR(board.scrollRect->verticalNormalizedPosition(), c.scroll, 1e-4f);
    }
}

TEST_F(Leaderboard, ThePopupLiftsThePlayersRowFromTheOldPlaceAndDropsItOnTheNewOne) {
    // Last built at 95 trophies (position 51), now 140 (position 21).
    ProfileDatabase::SetTrophiesCount(95);
    // The place the row is lifted from follows from the trophies stored with the last board, and
    // the place it lands on from the profile. Both must be set before the popup opens.
    LeaderbordDatabase::SetPlayerTrophies(95);
    ProfileDatabase::SetTrophiesCount(140);
    // 140 in 21..170 is 119 / 149 * 99 = 79.07, and 100 - 79.07 rounds to 21.
    const std::int32_t before = 51, after = Board::GetPositionFromTrophies(140);
    ASSERT_EQ(after, 21);
    GameObject* made = Resources::Instantiate(Board::TEMPLATE_PATH, &canvas->transform());
    ASSERT_NE(made, nullptr);
    Board& board = *made->GetComponent<Board>();
    EXPECT_FALSE(board.closeButton->gameObject()->activeSelf());
    board.Open();
    Seconds(0.15);
    Frames(2);  // opened, rows made and the list set at the old place
    // Unlike the tab's 21, the popup makes all 100 rows, so the old and the new place are both in
    // the list whatever the distance.
    EXPECT_EQ(board.GetRowsNeeded(), 100);
    EXPECT_EQ(Positions(board), Range(1, 100));
    EXPECT_TRUE(board.closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(board.scrollRect->vertical) << "the popup scrolls by itself";
    EXPECT_NEAR(OffCentre(board, *board.GetRowLeaderboardController(before)), 0.f, 1.f);

    GameObject* copy = board.GetFlyingRow();
    ASSERT_NE(copy, nullptr);
    // The copy hangs on the popup's container and not on the scrolled content, so the list can
    // move beneath it.
    EXPECT_EQ(copy->transform().parent(), board.container.get());
    auto* lifted = copy->GetComponent<RowLeaderboardController>();
    EXPECT_TRUE(lifted->GetLeaderboardPlayer().isPlayer);
    // The copy already shows the new trophies while the list still rests at the old place. Its
    // position badge is hidden, since the place is about to change.
    EXPECT_EQ(lifted->tropheeCountText->text, "140");
    EXPECT_FALSE(lifted->positionText->transform().parent()->gameObject()->activeSelf());
    Seconds(0.25);
    EXPECT_NEAR(copy->transform().localScale().x, 1.2f, 1e-4f);

    Seconds(1.6);  // the pause, the scroll, the drop and the settling
    // At the end the copy is gone and the list is centred on the new place. The stored trophies
    // have caught up with the profile, so the next showing would find the board up to date.
    EXPECT_EQ(board.GetFlyingRow(), nullptr);
    EXPECT_NEAR(OffCentre(board, *board.GetRowLeaderboardController(after)), 0.f, 1.f);
    EXPECT_EQ(LeaderbordDatabase::GetPlayerTrophies(), 140);
}

// A store that refuses to delete one key.
class RefusingStore : public KeyValueStore {
public:
    // Wraps a memory store that it owns and passes calls through to it, so apart from the one
    // refused key it behaves like an ordinary store.
    explicit RefusingStore(std::string refused) : _refused(std::move(refused)), _inner(MakeMemoryStore()) {}
    std::int32_t GetInt(std::string_view key, std::int32_t d) override { return _inner->GetInt(key, d); }
    void SetInt(std::string_view key, std::int32_t v) override { _inner->SetInt(key, v); }
    std::string GetString(std::string_view key, std::string_view d) override { return _inner->GetString(key, d); }
    void SetString(std::string_view key, std::string_view v) override { _inner->SetString(key, v); }
    bool HasKey(std::string_view key) override { return _inner->HasKey(key); }
    void DeleteKey(std::string_view key) override {
        // Throws before the inner store is touched, so the refused key keeps its value.
        if (key == _refused) throw std::runtime_error("refused");
        _inner->DeleteKey(key);
    }
    std::vector<StoreEntry> Entries() override { return _inner->Entries(); }

private:
    std::string _refused;
    std::unique_ptr<KeyValueStore> _inner;
};

TEST_F(Leaderboard, ClearingStopsAtARefusedDeletionAndSaysSo) {
    const struct {
        const char* refused;
        // Plain function pointers let the name and icon tables go through the same steps, each
        // with its own refused key and message.
        void (*clear)();
        std::string (*read)(std::int32_t);
        void (*write)(std::int32_t, const std::string&);
        const char* message;
    } cases[] = {
        {"leaderboard-pseudo-3", LeaderbordDatabase::ClearPseudoOpponents, LeaderbordDatabase::GetPseudoOpponent,
         LeaderbordDatabase::SetPseudoOpponent, "Unable to ClearPseudoOpponents"},
        {"leaderboard-icon-3", LeaderbordDatabase::ClearIconOpponents, LeaderbordDatabase::GetIconOpponent,
         LeaderbordDatabase::SetIconOpponent, "Unable to ClearIconOpponents"},
    };
    for (const auto& c : cases) {
        // A fresh store for each case replaces the one before, so nothing written for the names is
        // left when the icons are tested.
        KeyValueStore::SetCurrent(std::make_unique<RefusingStore>(c.refused));
        for (std::int32_t p = 1; p <= 100; ++p) c.write(p, "Vee");
        log.Clear();
        // The store's exception must not leave this call; it has to end as a logged error, or the
        // test would stop here.
        c.clear();
        // Deletion runs upwards from place 1: places 1 and 2 are already gone when 3 is refused,
        // and they are not restored.
        EXPECT_EQ(c.read(1), "");
        EXPECT_EQ(c.read(2), "");
        EXPECT_EQ(c.read(3), "Vee");
        EXPECT_EQ(c.read(4), "Vee") << "the clearing stops at the refusal";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    }
    // Replaces the refusing store, so this last part can clear all the places.
    KeyValueStore::SetCurrent(MakeMemoryStore());
    for (std::int32_t p = 1; p <= 100; ++p) LeaderbordDatabase::SetPseudoOpponent(p, "Vee");
    LeaderbordDatabase::ClearPseudoOpponents();
    // Reading a missing key and reading an empty value both give "", so only the entry list shows
    // that the keys were really deleted and not just blanked.
    EXPECT_TRUE(KeyValueStore::Current().Entries().empty());
}

}  // namespace
