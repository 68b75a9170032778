// The tutorial sequencer: lookup and give-up, restarts by onboarding step, validating from
// outside, button gating, the mends (buttons back on when a chain ends or a step cannot start;
// steps that are no longer possible pass), the timer, the timed helpers and the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "TutorialTestScene.h"
#include "menus/TimerController.h"
#include "platform/ui/UIAutomation.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/DragActionController.h"
#include "tutorial/DragWithTextActionController.h"
#include "tutorial/TextDisplayActionController.h"

namespace {

using namespace tutorial_testing;
using platform::LogLevel;

// Counts its starts and then hands over to the base class, so it still behaves as a plain step.
// HasStarted() reads the same after one start or two; the counter is what shows a restart or a
// double start.
class CountingAction : public TutorialActionController {
public:
    int starts = 0;
    void StartAction() override {
        ++starts;
        TutorialActionController::StartAction();
    }
};

// Counts matching entries, not occurrences: a message that holds the fragment twice adds one.
// Entries of every log level are searched.
int CountText(const platform::LogCapture& log, const std::string& fragment) {
    return static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(), [&](const auto& e) {
        return e.message.find(fragment) != std::string::npos;
    }));
}

using TutorialSequence = TutorialTest;

// Plays steps 0, 1 and 2 to the end. Completing step 2 moves the number to 3, which no action
// carries, so the lookup warns once, waits about half a second and gives up. Buttons stay off
// during that wait and come back only when the chain ends.
TEST_F(TutorialSequence, AfterTheLastActionOneLookupFailsThenTheChainEndsWithButtonsBackOn) {
    Button& button = MakeButton("B", {0, 0});
    TutorialActionController* actions[3];
    for (int i = 0; i < 3; ++i) actions[i] = &AddAction<TutorialActionController>(i);
    tutorial->OnStart();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(actions[i]->HasStarted()) << i;
        EXPECT_FALSE(button.enabled) << "a step without a button of its own lets none through";
        // The last step has no successor; without this guard the check would read actions[3], past
        // the end of the array.
        if (i < 2) {
            EXPECT_FALSE(actions[i + 1]->HasStarted());
        }
        // Completing a step does not start the next one here: the chain needs the following frame
        // to advance, and the next pass of the loop then expects that step to have started.
        actions[i]->OnActionCompleted();
        Frames(1);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tentative 1/1 - Action 3 introuvable. Réessai..."));
    EXPECT_FALSE(log.ContainsText("Impossible de trouver"));
    EXPECT_FALSE(button.enabled);
    // The two waits bracket the delay: nothing is reported after 0.45 s, and the error is there
    // after 0.55 s.
    Seconds(0.45);
    EXPECT_FALSE(log.ContainsText("Impossible de trouver"));
    Seconds(0.1);
    EXPECT_TRUE(log.ContainsText("Impossible de trouver l'action 3 après 1 tentatives."));
    EXPECT_EQ(CountText(log, "Tentative"), 1) << "no second lookup after the wait";
    EXPECT_FALSE(tutorial->IsSequenceRunning());
    EXPECT_EQ(tutorial->GetCurrentActionIndex(), 3);
    EXPECT_TRUE(button.enabled) << "the end of a chain leaves the screen working";
}

TEST_F(TutorialSequence, OnStartRestartsOnlyAtOnboardingStepsZeroToTwo) {
    // The action carries number 1 throughout, while the onboarding step varies by case. That keeps
    // the two numbers apart: what allows a start is the onboarding step, not the action's number.
    auto& action = AddAction<CountingAction>(1);
    struct Case {
        int step;
        bool plays;
    };
    // The steps that start nothing come first: a sequence started by a later case would go on.
    for (const Case c : {Case{-1, false}, Case{3, false}, Case{0, true}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.step);
        ProfileDatabase::SetOnboardingStep(c.step);
        action.starts = 0;
        // Every case sets the number again, so each OnStart() looks up the same action.
        tutorial->SetCurrentActionIndex(1);
        tutorial->OnStart();
        Frames(1);
        tutorial->OnStart();  // the action is running: it is started again
        Frames(1);
        // Two starts mean one for each OnStart() call. With onboarding step -1 or 3 both calls are
        // ignored, so the count stays 0 and no sequence runs.
        EXPECT_EQ(action.starts, c.plays ? 2 : 0);
        EXPECT_EQ(tutorial->IsSequenceRunning(), c.plays);
        EXPECT_EQ(tutorial->GetCurrentActionIndex(), 1);
    }
}

// Completes step 2 from outside, then moves the number and restarts before the chain has had a
// frame to react. If the old chain also advanced by itself, the number would end at 4 and step 4
// would have started.
TEST_F(TutorialSequence, ValidatingAClickThenAdvancingMovesOnExactlyOnce) {
    // Five entries let the array index equal the action number; 0 and 1 stay null and are not
    // used.
    ClickActionController* clicks[5] = {};
    for (int i = 2; i <= 4; ++i) {
        // The buttons sit at y -300, 0 and 300 for steps 2, 3 and 4, so the 120-unit-high
        // rectangles do not overlap.
        Button& b = MakeButton("B" + std::to_string(i), {0.f, 300.f * float(i - 3)});
        clicks[i] = &AddAction<ClickActionController>(i);
        clicks[i]->targetButton = &b.transform();
    }
    tutorial->SetCurrentActionIndex(2);
    tutorial->OnStart();
    ASSERT_TRUE(clicks[2]->HasStarted());
    // A slot drop does this in one step.
    tutorial->ValidateClickAction();
    tutorial->NextCurrentActionIndex();
    tutorial->OnStart();
    // Several frames, not one, give a leftover wait from step 2 the chance to advance the number a
    // second time.
    Frames(3);
    EXPECT_TRUE(clicks[2]->IsActionCompleted);
    EXPECT_TRUE(clicks[3]->HasStarted());
    EXPECT_FALSE(clicks[3]->IsActionCompleted);
    EXPECT_FALSE(clicks[4]->HasStarted());
    EXPECT_EQ(tutorial->GetCurrentActionIndex(), 3);
}

// The step's object is inactive from the start, so the lookup must include inactive objects and
// the step's wait cannot depend on its own object running.
TEST_F(TutorialSequence, AnActionOnAnInactiveObjectIsStillPlayed) {
    GameObject* hidden = Make("Hidden");
    hidden->SetActive(false);
    auto& text = AddAction<TextDisplayActionController>(0, hidden);
    text.message = "Welcome!";
    tutorial->OnStart();
    ASSERT_TRUE(text.HasStarted());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Message(), "Welcome!" + std::string(TextDisplayActionController::TAP_TO_CONTINUE));
    Frames(1);
    Tap({20, 20});
    Seconds(0.6);
    EXPECT_TRUE(text.IsActionCompleted) << "its wait for the tap runs on the tutorial's object";
}

// Actions 5 and 6 exist but the current number is 7. Validation must therefore go by the current
// number: completing whichever drag or click it finds first would fail here.
TEST_F(TutorialSequence, ValidatingWithNothingToValidateOnlyWarns) {
    auto& drag = AddAction<DragWithTextActionController>(5);
    auto& click = AddAction<ClickActionController>(6);
    tutorial->SetCurrentActionIndex(7);
    tutorial->ValidateClickAction();
    tutorial->ValidateCurrentDrag();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Aucune action click en cours ou déjà complétée !"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "🚨 Aucune action Drag en cours ou déjà complétée !"));
    EXPECT_FALSE(drag.IsActionCompleted);
    EXPECT_FALSE(click.IsActionCompleted);
}

// ---- button gating ----

using TutorialGating = TutorialTest;

// Covers both kinds of button: an interactable one is disabled, while a non-interactable one stays
// enabled, where it absorbs the press without firing onClick.
TEST_F(TutorialGating, DisableAllButtonsLeavesNothingThatClicks) {
    Button& on = MakeButton("On", {0, 300});
    Button& off = MakeButton("Off", {0, -300}, false);
    tutorial->DisableAllButtons();
    EXPECT_FALSE(on.enabled);
    EXPECT_TRUE(off.enabled) << "a non-interactable button keeps taking the press";
    for (Button* b : {&on, &off}) {
        ASSERT_TRUE(platform::UIAutomation::Click(*b->gameObject()));
        Frames(3);
        EXPECT_FALSE(b->IsInteractable());
    }
    // The listener from MakeButton adds a map entry on its first click, so an empty map means that
    // neither button fired.
    EXPECT_TRUE(clicks.empty());
    // Only buttons the tutorial itself switched off are listed, so "Off" is absent.
    EXPECT_EQ(Dump(*tutorial)["buttonsSwitchedOff"], nlohmann::json::array({"Canvas/On"}));
}

TEST_F(TutorialGating, EnableCurrentButtonLetsOnlyTheActionsButtonThrough) {
    Button& a = MakeButton("A", {0, 400});
    Button& b = MakeButton("B", {0, 0});
    // The group has no Button of its own. A drag that starts on it must let through the button
    // found among its children, here "C".
    GameObject* group = content::UIObject("Group", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -400}, {300, 200});
    Button& inGroup = MakeButton("C", {0, 0}, true, &group->transform());

    auto& click = AddAction<ClickActionController>(0);
    click.targetButton = &b.transform();
    auto& clickWithText = AddAction<ClickWithTextActionController>(1);
    clickWithText.targetButton = &a;
    auto& dragOnButton = AddAction<DragWithTextActionController>(2);
    dragOnButton.startPointTransform = &b.transform();
    dragOnButton.endPointTransform = &a.transform();
    auto& dragOnGroup = AddAction<DragWithTextActionController>(3);
    dragOnGroup.startPointTransform = &group->transform();
    dragOnGroup.endPointTransform = &a.transform();
    auto& text = AddAction<TextDisplayActionController>(4);

    struct Case {
        TutorialActionController* action;
        Button* expected;
    };
    // Nothing is reset between cases, so each call must also switch off the button that the case
    // before let through. The last two cases, a text step and no action at all, expect every
    // button off.
    for (const Case c : {Case{&click, &b}, Case{&clickWithText, &a}, Case{&dragOnButton, &b},
                         Case{&dragOnGroup, &inGroup}, Case{&text, nullptr}, Case{nullptr, nullptr}}) {
        SCOPED_TRACE(c.action ? c.action->KindName() : "none");
        if (c.action) c.action->StartAction();  // a click action finds its button when it starts
        tutorial->EnableCurrentButton(c.action);
        for (Button* button : {&a, &b, &inGroup}) EXPECT_EQ(button->enabled, button == c.expected);
    }
    tutorial->EnableAllButtons();
    for (Button* button : {&a, &b, &inGroup}) EXPECT_TRUE(button->enabled);
}

TEST_F(TutorialGating, EnableAllButtonsReachesInactiveObjects) {
    Button& hidden = MakeButton("Hidden", {0, 0});
    Button& shown = MakeButton("Shown", {0, 300});
    tutorial->DisableAllButtons();
    // Hidden only after being switched off, so a search limited to active objects would leave it
    // disabled for the next time it is shown.
    hidden.gameObject()->SetActive(false);
    tutorial->EnableAllButtons();
    EXPECT_TRUE(hidden.enabled);
    EXPECT_TRUE(shown.enabled);
    EXPECT_TRUE(Dump(*tutorial)["buttonsSwitchedOff"].empty());
}

// ---- the mends ----

using TutorialMends = TutorialTest;

TEST_F(TutorialMends, AStepThatCannotStartLogsItsErrorAndLeavesEveryButtonOn) {
    struct Case {
        std::string error;
        // Builds the action inside the loop, not with the table, so it takes the value index has
        // at that moment: 0 for the click, 1 for the drag.
        std::function<TutorialActionController&(TutorialTest&)> make;
    };
    Button& button = MakeButton("B", {0, 0});
    int index = 0;
    const Case cases[] = {
        {"ClickActionController: Aucun bouton assigné !",
         [&](TutorialTest&) -> TutorialActionController& { return AddAction<ClickActionController>(index); }},
        {"DragActionController: Missing references!",
         [&](TutorialTest&) -> TutorialActionController& {
             auto& drag = AddAction<DragActionController>(index);
             drag.startPoint = &static_cast<RectTransform&>(button.transform());  // target and end missing
             return drag;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        TutorialActionController& action = c.make(*this);
        tutorial->SetCurrentActionIndex(index);
        // In the second case the chain is still waiting on the failed step 0, so this call also
        // has to take it over to step 1.
        tutorial->OnStart();
        // A full second passes to show that a failed step is neither completed nor skipped as time
        // goes on.
        Seconds(1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        EXPECT_TRUE(action.HasStartFailed());
        EXPECT_FALSE(action.IsActionCompleted) << "the chain waits on it";
        EXPECT_TRUE(tutorial->IsSequenceRunning());
        EXPECT_TRUE(button.enabled);
        ++index;
    }
}

TEST_F(TutorialMends, AClickThatIsNoLongerPossiblePassesAndTheChainMovesOn) {
    struct Case {
        const char* name;
        bool interactable;
        bool active;
    };
    // Each case uses two numbers, the click and its successor: 0 and 1, then 2 and 3. No number is
    // shared, so a lookup cannot find an action from the earlier case.
    int index = 0;
    // A hidden target is not "gone": it may be about to show, as the level-up panel's cards do.
    for (const Case c : {Case{"bought already", false, true}, Case{"bought already, hidden", false, false}}) {
        SCOPED_TRACE(c.name);
        Button& target = MakeButton(c.name, {0, 0}, c.interactable);
        target.gameObject()->SetActive(c.active);
        auto& click = AddAction<ClickActionController>(index);
        click.targetButton = &target.transform();
        auto& next = AddAction<CountingAction>(index + 1);
        tutorial->SetCurrentActionIndex(index);
        tutorial->OnStart();
        // Checked before any frame runs: the step completes within OnStart() itself, and the
        // frames below are for the chain to reach the next one.
        EXPECT_TRUE(click.IsActionCompleted) << "completed at its start";
        EXPECT_FALSE(Hand().IsShown());
        EXPECT_TRUE(log.ContainsText(fmt::format("Action {0} (Click) n'est plus possible", index)));
        Frames(2);
        EXPECT_EQ(next.starts, 1);
        EXPECT_EQ(tutorial->GetCurrentActionIndex(), index + 1);
        index += 2;
    }
}

// ---- match timer ----

TEST_F(TutorialSequence, AStepPausesTheMatchTimerUntilItIsDone) {
    auto& timer = Make("Timer")->AddComponent<TimerController>();
    tutorial->timer = &timer;  // as the scene wires it
    timer.OnStart();
    Frames(2);
    auto& action = AddAction<TutorialActionController>(0);
    tutorial->OnStart();
    // Read after the step has started, so any later change would mean that the pause does not
    // hold.
    const float paused = timer.GetCurrentTime();
    Seconds(1);
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), paused);
    action.OnActionCompleted();
    Seconds(1);
    // The timer counts down. Only half of the elapsed second is required, which leaves room for
    // the frames the chain needs before the timer resumes.
    EXPECT_LT(timer.GetCurrentTime(), paused - 0.5f);
}

// ---- timed helpers ----

TEST_F(TutorialSequence, DelayTaskAndSpawnDelayKeepTheirTimes) {
    int calls = 0;
    tutorial->StartRoutine(tutorial->DelayTask(0.5f, [&calls] { ++calls; }));
    Seconds(0.45);
    EXPECT_EQ(calls, 0);
    Seconds(0.1);
    EXPECT_EQ(calls, 1);

    GameObject* item = Make("Item");
    item->transform().SetPosition({3, 0, 7});
    item->SetActive(false);
    tutorial->StartRoutine(tutorial->SpawnDelay(item, 0.3f));
    // No frame has passed yet: the item is activated and lifted to y 15 as soon as the routine
    // starts, with x and z kept.
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(item->transform().position(), Vector3(3, 15, 7));
    Seconds(0.25);
    EXPECT_FLOAT_EQ(item->transform().position().y, 15.f);
    // The waits add up to 0.6 s, twice the delay, by which time the item is back at its original
    // height.
    Seconds(0.35);
    EXPECT_EQ(item->transform().position(), Vector3(3, 0, 7));
}

// ---- dump ----

TEST_F(TutorialSequence, TheDumpTellsWhereTheTourStands) {
    Button& target = MakeButton("Play", {0, -500});
    auto& action = AddAction<ClickWithTextActionController>(0);
    action.targetButton = &target;
    action.message = "Press play!";
    tutorial->OnStart();
    Frames(2);
    const auto sequencer = Dump(*tutorial);
    EXPECT_EQ(sequencer["currentActionIndex"], 0);
    EXPECT_EQ(sequencer["running"], true);
    EXPECT_EQ(sequencer["panelShown"], true);
    EXPECT_EQ(sequencer["message"], "Press play!");
    EXPECT_TRUE(sequencer["buttonsSwitchedOff"].empty()) << "the only button is the step's own";
    const auto step = Dump(action);
    EXPECT_EQ(step["actionIndex"], 0);
    EXPECT_EQ(step["kind"], "ClickWithText");
    EXPECT_EQ(step["started"], true);
    EXPECT_EQ(step["completed"], false);
    const auto hand = Dump(Hand());
    EXPECT_EQ(hand["shown"], true);
    EXPECT_EQ(hand["screenPosition"].size(), 2u);
}

}  // namespace
