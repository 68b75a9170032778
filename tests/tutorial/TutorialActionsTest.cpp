// Each kind of tutorial step, played by the sequencer: how it shows itself (message, hand,
// backdrop) and what completes it; the draggable element's drop distance.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TutorialTestScene.h"
#include "platform/ui/UIAutomation.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/DragActionController.h"
#include "tutorial/DragHandler.h"
#include "tutorial/DragWithTextActionController.h"
#include "tutorial/TextDisplayActionController.h"

namespace {

using namespace tutorial_testing;
using content::Rect;

using TutorialActions = TutorialTest;

// The centre comes from ClickActionController's own calculation, so the hand checks compare with
// the world point a click step works from, not with the transform's position, which depends on the
// pivot.
Vector3 Center(const Button& b) { return ClickActionController::GetUIElementCenter(*b.rectTransform()); }

// Time starts to count at the tap, not at the step's start. One frame lets the step notice the
// tap, then the checks at about 0.45 and 0.55 seconds close in on the half second. The panel and
// backdrop stay up for that wait and go together with the completion, and the next step starts a
// frame later.
TEST_F(TutorialActions, ATextStepWithTapToContinueEndsHalfASecondAfterATapAnywhere) {
    MakeButton("Below", {0, 0});
    auto& text = AddAction<TextDisplayActionController>(0);
    text.message = "Monsters come from the top!";
    text.isBackgroundDisplayed = true;
    auto& next = AddAction<TutorialActionController>(1);
    tutorial->OnStart();
    // The step adds the hint to the message itself. The text is spelled out here, so a change to
    // the TAP_TO_CONTINUE constant fails this test, while the tests that build their text from the
    // constant would follow it.
    EXPECT_EQ(Message(), "Monsters come from the top! <size=60%>Tap to continue...</size>");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(tutorial->background->enabled);
    Seconds(1);
    EXPECT_FALSE(text.IsActionCompleted) << "only a tap ends it";
    Tap({30, 900});
    Frames(1);
    Seconds(0.45);
    EXPECT_FALSE(text.IsActionCompleted);
    EXPECT_TRUE(PanelShown());
    Seconds(0.1);
    EXPECT_TRUE(text.IsActionCompleted);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(tutorial->background->enabled);
    Frames(1);
    EXPECT_TRUE(next.HasStarted());
    EXPECT_TRUE(clicks.empty()) << "the tap pressed nothing below";
}

// With canStopWithClick off, the step adds no hint and ignores the tap, so it stays until
// something outside completes it. The second after the tap is twice the wait of a tap-ended step,
// which leaves room for a late completion to show.
TEST_F(TutorialActions, ATextStepWithoutTapToContinueNeverEndsByItself) {
    auto& text = AddAction<TextDisplayActionController>(0);
    text.message = "Wait for it";
    text.canStopWithClick = false;
    tutorial->OnStart();
    EXPECT_EQ(Message(), "Wait for it");
    EXPECT_FALSE(tutorial->background->enabled);
    Tap({270, 480});
    Seconds(1);
    EXPECT_FALSE(text.IsActionCompleted);
    EXPECT_TRUE(PanelShown());
}

TEST_F(TutorialActions, AClickStepPointsTheHandAtItsTargetAndEndsWhenPressed) {
    Button& target = MakeButton("Target", {0, -300});
    auto& click = AddAction<ClickActionController>(0);
    click.targetButton = &target.transform();
    auto& next = AddAction<TutorialActionController>(1);
    tutorial->OnStart();
    const Vector3 goal = Center(target);
    // The hand swings between the target's centre and a point 2% of the screen away on each axis:
    // on a 1000 by 2000 screen that is 20 across and 40 up. It starts at the far point, touches
    // the centre at half a second and is back after one second.
    const Vector3 offset(platform::Screen::width() * 0.02f, platform::Screen::height() * 0.02f, 0.f);
    ASSERT_TRUE(Hand().IsShown());
    EXPECT_LT(glm::distance(Hand().transform().position(), goal + offset), 0.01f);
    Seconds(0.5);
    EXPECT_LT(glm::distance(Hand().transform().position(), goal), 0.5f);
    Seconds(0.5);
    EXPECT_LT(glm::distance(Hand().transform().position(), goal + offset), 0.5f) << "and back";
    EXPECT_FALSE(PanelShown()) << "a click step has no message";

    ASSERT_TRUE(platform::UIAutomation::Click(*target.gameObject()));
    // The press is handled over these two frames: the button's own listener runs, the step
    // completes and its hand hides. The sequencer needs one more frame to start the following
    // step.
    Frames(2);
    EXPECT_EQ(clicks["Target"], 1);
    EXPECT_TRUE(click.IsActionCompleted);
    EXPECT_FALSE(Hand().IsShown());
    Frames(1);
    EXPECT_TRUE(next.HasStarted());
}

// Completion and fade are separate here: the step is done as soon as the press is handled, while
// its panel goes on fading. A message step ended by a tap works the other way round and holds the
// chain until its panel is gone.
TEST_F(TutorialActions, AClickWithTextStepHandsOverInTheNextFrameWhileItsPanelFades) {
    Button& target = MakeButton("Target", {0, -300});
    auto& step = AddAction<ClickWithTextActionController>(0);
    step.targetButton = &target;
    step.message = "Tap the card!";
    Button& other = MakeButton("Other", {0, -600});
    auto& next = AddAction<ClickActionController>(1);
    next.targetButton = &other.transform();
    tutorial->OnStart();
    Seconds(0.5);
    EXPECT_EQ(Message(), "Tap the card!");
    EXPECT_FLOAT_EQ(Panel().alpha, 1.f);
    EXPECT_TRUE(Hand().IsShown());
    EXPECT_FALSE(other.enabled) << "only the step's button responds";

    ASSERT_TRUE(platform::UIAutomation::Click(*target.gameObject()));
    int frames = 0;
    // The limit of five frames keeps a step that does not complete from hanging the test; the
    // assertion after the loop then reports it.
    while (!step.IsActionCompleted && frames < 5) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(step.IsActionCompleted);
    Frames(1);
    EXPECT_TRUE(next.HasStarted()) << "the sequencer moves on at the press, by the next frame";
    EXPECT_TRUE(PanelShown());
    // An alpha strictly between 0 and 1 shows that the fade is under way: 1 would mean it had not
    // begun, 0 that the panel had gone before the next step started.
    EXPECT_LT(Panel().alpha, 1.f);
    EXPECT_GT(Panel().alpha, 0.f);
    Seconds(0.5);
    EXPECT_FALSE(PanelShown()) << "hidden when its fade ends";
    EXPECT_TRUE(Hand().IsShown()) << "the next step's hand";
}

// Both steps share one panel, and the first one's fade is still running when the second shows its
// text. A fade that ran on would lower the alpha and then hide the new message, so the test waits
// a full second, well past the fade's end, before it looks.
TEST_F(TutorialActions, TheNextMessageIsNotHiddenByTheLastOnesFade) {
    Button& target = MakeButton("Target", {0, -300});
    auto& step = AddAction<ClickWithTextActionController>(0);
    step.targetButton = &target;
    step.message = "First";
    auto& text = AddAction<TextDisplayActionController>(1);
    text.message = "Second";
    tutorial->OnStart();
    Seconds(0.5);
    ASSERT_TRUE(platform::UIAutomation::Click(*target.gameObject()));
    Frames(3);
    ASSERT_TRUE(text.HasStarted());
    Seconds(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Panel().alpha, 1.f);
    EXPECT_EQ(Message(), "Second" + std::string(TextDisplayActionController::TAP_TO_CONTINUE));
}

TEST_F(TutorialActions, ThePanelMovesOutOfTheWayOfAPointInTheUpperHalf) {
    Button& high = MakeButton("High", {0, 500});
    Button& low = MakeButton("Low", {0, -500});
    auto& first = AddAction<ClickWithTextActionController>(0);
    first.targetButton = &high;
    first.message = "Up there";
    auto& second = AddAction<ClickWithTextActionController>(1);
    second.targetButton = &low;
    second.message = "Down here";
    // Corner 0 is the bottom left and corner 2 the top right, so their y values give the panel's
    // vertical span. It is a lambda because the panel moves between steps and must be measured
    // again.
    auto PanelBox = [&] {
        const auto corners = static_cast<RectTransform&>(Panel().transform()).GetWorldCorners();
        return std::pair{corners[0].y, corners[2].y};
    };
    tutorial->OnStart();
    Frames(1);
    auto [bottom, top] = PanelBox();
    // Either side of the button will do: the rule is only that the panel does not cover the height
    // the hand points at.
    EXPECT_TRUE(Center(high).y < bottom || Center(high).y > top) << bottom << ".." << top;
    ASSERT_TRUE(platform::UIAutomation::Click(*high.gameObject()));
    Frames(4);
    ASSERT_TRUE(second.HasStarted());
    // The names were bound to a copy of the first pair, so tie can write the second measurement
    // into them.
    std::tie(bottom, top) = PanelBox();
    EXPECT_GT(bottom, platform::Screen::height() * 0.5f) << "back in the upper part";
    EXPECT_TRUE(Center(low).y < bottom);
}

// The hand is mirrored by a scale of -1 on the axis where it would leave the screen: x near the
// right edge, y near the bottom, both in the corner. Mirroring must not shift the point it shows,
// so the distance to the target is checked for each case too.
TEST_F(TutorialActions, TheHandTurnsAwayFromTheEdgeItWouldLeaveAndStillPointsAtTheTarget) {
    struct Case {
        const char* name;
        Vector2 position;  // canvas units from the centre
        Vector3 scale;
    };
    int index = 0;
    for (const Case c : {Case{"Middle", {0, 0}, {1, 1, 1}}, Case{"Right", {450, 0}, {-1, 1, 1}},
                         Case{"Bottom", {0, -880}, {1, -1, 1}}, Case{"Corner", {450, -880}, {-1, -1, 1}}}) {
        SCOPED_TRACE(c.name);
        Button& target = MakeButton(c.name, c.position);
        auto& click = AddAction<ClickActionController>(index);
        click.targetButton = &target.transform();
        // Each case adds a step under a new number and jumps to it, although the step before is
        // still waiting. The increment comes after the value is used, so the number set here is
        // the one the action was just given.
        tutorial->SetCurrentActionIndex(index++);
        tutorial->OnStart();
        // Half a second is the moment in the swing when the hand is on the target; at other times
        // the offset would spoil the distance check.
        Seconds(0.5);
        EXPECT_EQ(Hand().transform().localScale(), c.scale);
        EXPECT_LT(glm::distance(Hand().transform().position(), Center(target)), 0.5f);
    }
}

TEST_F(TutorialActions, ADragWithTextStepEndsHalfASecondAfterItIsValidatedOnce) {
    Button& from = MakeButton("From", {-300, -300});
    Button& to = MakeButton("To", {300, -300});
    auto& drag = AddAction<DragWithTextActionController>(0);
    drag.startPointTransform = &from.transform();
    drag.endPointTransform = &to.transform();
    drag.message = "Link the two slots";
    tutorial->OnStart();
    EXPECT_TRUE(from.enabled);
    // Only the button at the start of the drag stays on. The end point is a button as well, and it
    // is switched off like the rest of the screen.
    EXPECT_FALSE(to.enabled);
    EXPECT_EQ(Message(), "Link the two slots");
    EXPECT_LT(glm::distance(Hand().transform().position(), from.transform().position()), 0.01f);
    Seconds(0.5);
    EXPECT_GT(glm::distance(Hand().transform().position(), from.transform().position()), 1.f);

    // The step does not watch the drag itself: the game reports it through the tutorial. The hand
    // goes at once, while the panel and the completion follow half a second later.
    tutorial->ValidateCurrentDrag();
    EXPECT_FALSE(Hand().IsShown());
    Seconds(0.25);
    // This second call comes 0.25 seconds into the wait. If it began the wait again, the step
    // would complete at 0.75 seconds and the check at 0.55 would fail.
    tutorial->ValidateCurrentDrag();  // during the fade: nothing more
    Seconds(0.2);
    EXPECT_FALSE(drag.IsActionCompleted);
    Seconds(0.1);
    EXPECT_TRUE(drag.IsActionCompleted);
    EXPECT_FALSE(PanelShown());
    // This call goes straight to the step, past the tutorial's search for a current drag, so the
    // step's own guard is what is tested. The second that follows would reveal a hand or panel
    // brought back late.
    drag.ValidateDrag();  // completed: nothing
    Seconds(1);
    EXPECT_FALSE(Hand().IsShown());
    EXPECT_FALSE(PanelShown());
}

TEST_F(TutorialActions, ADragWithTextStepWithoutMessageShowsOnlyTheMovingHand) {
    Button& from = MakeButton("From", {-300, -300});
    Button& to = MakeButton("To", {300, -300});
    auto& drag = AddAction<DragWithTextActionController>(0);
    drag.startPointTransform = &from.transform();
    drag.endPointTransform = &to.transform();
    tutorial->OnStart();
    Frames(1);
    EXPECT_FALSE(PanelShown());
    ASSERT_TRUE(Hand().IsShown());
    // One trip of the hand takes a second, so it is almost at the end here. About 0.1 seconds
    // later it is near the start, which shows that it jumps back: a hand travelling in reverse
    // would still be close to the end.
    Seconds(0.98);
    EXPECT_LT(glm::distance(Hand().transform().position(), to.transform().position()), 1.f);
    Seconds(0.1);
    EXPECT_LT(glm::distance(Hand().transform().position(), from.transform().position()), 10.f) << "from the start again";
}

TEST_F(TutorialActions, ADraggedElementDropsBelowFiftyAndSpringsBackFromFifty) {
    struct Case {
        float distance;
        bool drops;
    };
    for (const Case c : {Case{49.9f, true}, Case{50.f, false}}) {
        SCOPED_TRACE(c.distance);
        GameObject* end = content::UIObject("End", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}, {80, 80});
        GameObject* element =
            content::UIObject("Element", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {80, 80});
        auto& handler = element->AddComponent<DragHandler>();
        handler.endPoint = Rect(end);
        int completed = 0;
        handler.OnDragCompleted.AddListener([&completed] { ++completed; });
        platform::PointerEventData data;
        handler.OnBeginDrag(data);
        data.delta = {30.f, 0.f};
        handler.OnDrag(data);
        // The end point is at x 100 and the element at 0. For 49.9 the two moves are 30 and 20.1,
        // which leave it at 50.1 and within reach; for 50 they are 30 and 20, which leave it
        // exactly on the limit, and that does not count. Splitting the move also checks that
        // deltas add up.
        data.delta = {100.f - c.distance - 30.f, 0.f};
        handler.OnDrag(data);
        handler.OnEndDrag(data);
        EXPECT_EQ(completed, c.drops ? 1 : 0);
        // A drop snaps the element onto the end point, and a miss returns it to where the drag
        // began. All the objects share y 40, so only x decides the distance.
        EXPECT_EQ(Rect(element)->anchoredPosition(), c.drops ? Vector2(100, 40) : Vector2(0, 40));
    }
}

TEST_F(TutorialActions, ADragStepPlacesItsElementAndEndsOnTheDrop) {
    GameObject* start = content::UIObject("Start", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {80, 80});
    GameObject* end = content::UIObject("End", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {80, 80});
    // The element is made far from both points, so finding it at (-200, 0) afterwards proves that
    // the step moved it to the start point.
    GameObject* element = content::UIObject("Element", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 600}, {80, 80});
    auto& handler = element->AddComponent<DragHandler>();
    handler.endPoint = Rect(end);
    auto& drag = AddAction<DragActionController>(0);
    drag.targetElement = Rect(element);
    drag.startPoint = Rect(start);
    drag.endPoint = Rect(end);
    tutorial->OnStart();
    EXPECT_EQ(Rect(element)->anchoredPosition(), Vector2(-200, 0));
    EXPECT_TRUE(Hand().IsShown());
    Seconds(1);
    EXPECT_LT(glm::distance(Hand().transform().position(), end->transform().position()), 1.f);

    platform::PointerEventData data;
    handler.OnBeginDrag(data);
    // From -200 this move reaches 190, 10 short of the end at 200 and so inside the drop distance
    // of 50.
    data.delta = {390.f, 0.f};
    handler.OnDrag(data);
    handler.OnEndDrag(data);
    EXPECT_TRUE(drag.IsActionCompleted);
    EXPECT_FALSE(Hand().IsShown());
    // The step listens to the element's drop only while it waits. A listener left behind would
    // call into a finished step at the next drag.
    EXPECT_EQ(handler.OnDragCompleted.listenerCount(), 0);
}

}  // namespace
