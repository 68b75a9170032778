#include <algorithm>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/core/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIAutomation.h"

namespace ui_testing {
namespace {

// Records every pointer event it takes as "name:event".
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    Probe(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { _log.push_back(_name + ":down"); }
    void OnPointerUp(PointerEventData&) override { _log.push_back(_name + ":up"); }
    void OnPointerClick(PointerEventData&) override { _log.push_back(_name + ":click"); }
    void OnBeginDrag(PointerEventData&) override { _log.push_back(_name + ":begin"); }
    void OnDrag(PointerEventData& e) override { dragged += e.delta; }
    void OnEndDrag(PointerEventData&) override { _log.push_back(_name + ":end"); }
    Vector2 dragged{0.f};

private:
    std::vector<std::string>& _log;
    std::string _name;
};

class UIEventRouting : public UITest {
protected:
    Button& MakeButton(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
        RectTransform& rt = Box(name, parent, centre, size);
        Button& b = rt.gameObject()->AddComponent<Button>();
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
    std::vector<std::string> log;
};

TEST_F(UIEventRouting, TheTopmostRaycastTargetTakesTheClick) {
    // Drawing order: canvas sorting order first, hierarchy order within a canvas. The underlay
    // canvas comes later in the hierarchy but sorts below.
    Canvas* underlay = MakeCanvas("Underlay", -1);
    Button& under = MakeButton("under", Root(underlay), {0, 0}, {400, 400});
    Button& back = MakeButton("back", Root(), {0, 0}, {300, 300});
    Button& front = MakeButton("front", Root(), {50, 0}, {300, 300});
    RectTransform& label = Box("label", front.transform(), {0, 0}, {100, 50});  // no handler: the press bubbles up

    const Vector2 overlap = ScreenAt({0, 0});
    struct Step {
        std::function<void()> change;
        Vector2 at;
        std::string winner;
    };
    const Step steps[] = {
        {[] {}, overlap, "front"},
        {[] {}, ScreenAt({50, 0}), "front"},  // on the label
        {[&] {
             label.gameObject()->GetComponent<Image>()->raycastTarget = false;
             front.gameObject()->GetComponent<Image>()->raycastTarget = false;
         },
         overlap, "back"},
        {[&] { back.gameObject()->SetActive(false); }, overlap, "under"},
        {[&] {
             underlay->sortingOrder = 10;
             back.gameObject()->SetActive(true);
         },
         overlap, "under"},
    };
    (void)under;
    for (const Step& s : steps) {
        s.change();
        clicks.clear();
        Tap(s.at);
        EXPECT_EQ(clicks, std::vector<std::string>{s.winner}) << "expected " << s.winner;
    }
    EXPECT_TRUE(EventSystem::IsPointerOverUI(overlap));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(ScreenAt({500, 900})));
}

TEST_F(UIEventRouting, AClickNeedsPressAndReleaseOnTheSameElement) {
    RectTransform& a = Box("a", Root(), {-200, 0}, {200, 200});
    RectTransform& b = Box("b", Root(), {200, 0}, {200, 200});
    a.gameObject()->AddComponent<Probe>(log, "a");
    b.gameObject()->AddComponent<Probe>(log, "b");
    EventSystem::pixelDragThreshold = 1e6f;  // moving from a to b must not turn into a drag here

    Press(ScreenAt({-200, 0}));
    Release(ScreenAt({200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up"}));

    log.clear();
    Tap(ScreenAt({-200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up", "a:click"}));
}

TEST_F(UIEventRouting, ADragGoesToTheScrollViewAndCancelsTheClick) {
    RectTransform& view = Box("view", Root(), {0, 0}, {600, 400});
    auto& scroll = view.gameObject()->AddComponent<ScrollRect>();
    RectTransform& content = Rect("content", view, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1200});
    scroll.content = &content;
    Button& row = MakeButton("row", content, {0, 0}, {0, 0});
    auto& rowRt = static_cast<RectTransform&>(row.transform());
    rowRt.SetAnchors({0, 1}, {1, 1});
    rowRt.SetPivot({.5f, 1});
    rowRt.SetAnchoredPosition({0, -50});
    rowRt.SetSizeDelta({0, 100});
    const Vector2 onRow = UIAutomation::ScreenCenter(rowRt);

    // A wobble below the threshold is still a click, and the button looks pressed while held.
    // (The tint is applied by the canvas update that drawing runs.)
    Press(onRow);
    MoveTo(onRow + Vector2(0, 4));
    EXPECT_EQ(EventSystem::pressedObject(), row.gameObject());
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(row.gameObject()->GetComponent<Image>()->transitionTint, row.colors.pressedColor);
    Release(onRow + Vector2(0, 4));
    EXPECT_EQ(clicks, std::vector<std::string>{"row"});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(row.gameObject()->GetComponent<Image>()->transitionTint, row.colors.normalColor);

    // 40 screen pixels up is 80 canvas units at this scale: the list follows, the row does not click.
    clicks.clear();
    Press(onRow);
    MoveTo(onRow + Vector2(0, 40));
    EXPECT_TRUE(EventSystem::isDragging());
    EXPECT_EQ(EventSystem::pressedObject(), nullptr);
    Release(onRow + Vector2(0, 40));
    EXPECT_TRUE(clicks.empty());
    EXPECT_NEAR(content.anchoredPosition().y, 80.f, 1e-3f);
}

TEST_F(UIEventRouting, ButtonsThatMayNotBePressedDoNotClick) {
    struct Case {
        std::string name;
        std::function<void(Button&, CanvasGroup&)> setUp;
        std::vector<std::string> parentLog;  // what the probe behind the button gets
    };
    const Case cases[] = {
        {"not interactable: still owns the press", [](Button& b, CanvasGroup&) { b.interactable = false; }, {}},
        {"group not interactable", [](Button&, CanvasGroup& g) { g.interactable = false; }, {}},
        {"component disabled: the press goes on up",
         [](Button& b, CanvasGroup&) { b.enabled = false; },
         {"panel:down", "panel:up", "panel:click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& panel = Box("panel", Root(), {0, 0}, {500, 500});
        panel.gameObject()->AddComponent<Probe>(log, "panel");
        auto& group = panel.gameObject()->AddComponent<CanvasGroup>();
        Button& button = MakeButton("button", panel, {0, 0}, {200, 100});
        c.setUp(button, group);
        clicks.clear();
        log.clear();
        Tap(ScreenAt({0, 0}));
        EXPECT_TRUE(clicks.empty());
        EXPECT_EQ(log, c.parentLog);
        if (button.enabled) {
            EXPECT_EQ(button.gameObject()->GetComponent<Image>()->transitionTint, button.colors.disabledColor);
        }
        panel.gameObject()->SetActive(false);
    }
}

TEST_F(UIEventRouting, DragEventsCarryThePointerMovement) {
    RectTransform& card = Box("card", Root(), {0, 0}, {200, 200});
    Probe& probe = card.gameObject()->AddComponent<Probe>(log, "card");
    const Vector2 start = ScreenAt({0, 0});
    Press(start);
    MoveTo(start + Vector2(30, 0));
    MoveTo(start + Vector2(30, 25));
    Release(start + Vector2(30, 25));
    EXPECT_EQ(log, (std::vector<std::string>{"card:down", "card:up", "card:begin", "card:end"}));
    ExpectNear(probe.dragged, {30, 25});  // the first drag event carries the movement since the press
}

TEST_F(UIEventRouting, AutomationClicksThroughThePlayersPath) {
    Button& ok = MakeButton("ok", Root(), {100, -300}, {200, 100});
    EXPECT_TRUE(UIAutomation::IsClickable(*ok.gameObject()));
    EXPECT_TRUE(UIAutomation::Click(*ok.gameObject()));
    Frame();  // the press
    EXPECT_TRUE(clicks.empty());
    Frame();  // the release
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});

    Box("cover", Root(), {100, -300}, {300, 300});  // drawn over the button: the tap lands on it
    EXPECT_FALSE(UIAutomation::IsClickable(*ok.gameObject()));
    clicks.clear();
    UIAutomation::Click(*ok.gameObject());
    Frame();
    Frame();
    EXPECT_TRUE(clicks.empty());
}

// The tutorial lets one target through: everything else hears nothing, and a refused target
// does not hand its press to the panel behind it.
TEST_F(UIEventRouting, TheGateLetsOnlyTheTargetsItAccepts) {
    RectTransform& panel = Box("panel", Root(), {0, 0}, {900, 900});
    panel.gameObject()->AddComponent<Probe>(log, "panel");
    Button& allowed = MakeButton("allowed", panel, {-200, 0}, {200, 100});
    Button& refused = MakeButton("refused", panel, {200, 0}, {200, 100});
    RectTransform& card = Box("card", panel, {0, 300}, {200, 200});
    Probe& cardProbe = card.gameObject()->AddComponent<Probe>(log, "card");
    std::vector<std::string> asked;
    GameObject* allowedObject = allowed.gameObject();
    EventSystem::gate = [&](GameObject& o) {
        asked.push_back(o.name);
        return &o == allowedObject;
    };

    Tap(ScreenAt({200, 0}));
    Tap(ScreenAt({0, 300}));
    Press(ScreenAt({0, 300}));  // a drag of the card: refused at the press, no drag begins
    MoveTo(ScreenAt({0, 300}) + Vector2(40, 0));
    Release(ScreenAt({0, 300}) + Vector2(40, 0));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(log, std::vector<std::string>{});
    ExpectNear(cardProbe.dragged, {0, 0});
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "allowed"), 0);

    Tap(ScreenAt({-200, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"allowed"});

    // The gate changes between the press and the release: the click is refused, the release is not.
    RectTransform& other = Box("other", Root(), {0, -400}, {200, 200});
    other.gameObject()->AddComponent<Probe>(log, "other");
    EventSystem::gate = nullptr;
    Press(ScreenAt({0, -400}));
    EventSystem::gate = [](GameObject&) { return false; };
    Release(ScreenAt({0, -400}));
    EXPECT_EQ(log, (std::vector<std::string>{"other:down", "other:up"}));
    (void)refused;
}

// The UI is laid out once a frame (by its drawing); the event system lays it out itself only
// when a canvas has not been laid out yet, so a panel made between frames is hit where it shows.
TEST_F(UIEventRouting, OneLayoutAFrameAndNewCanvasesAreLaidOutBeforeTheirFirstPress) {
    Frames(1);
    const long long before = Canvas::layoutCount();
    Frames(10);
    EXPECT_EQ(Canvas::layoutCount() - before, 10);

    Canvas* popup = MakeCanvas("Popup", 5);
    MakeButton("OK", Root(popup), {0, 0}, {200, 200});
    clicks.clear();
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"OK"}));
}

TEST(UIEvent, ListenersCanBeRemovedByTokenAndDuringAnInvoke) {
    platform::UIEvent<int> event;
    std::vector<std::string> calls;
    platform::ListenerToken second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.RemoveListener(second);                              // not called after removal
        event.AddListener([&](int) { calls.push_back("late"); });  // first runs on the next Invoke
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));

    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));
    event.RemoveAllListeners();
    calls.clear();
    event.Invoke(3);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace ui_testing
