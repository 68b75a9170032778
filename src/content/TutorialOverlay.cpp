// The tutorial overlay: backdrop, message panel and hand, with the sequencer on its root.
//
// The hand picture (Images/Tutorial/hand, 250 x 290) is a glove pointing up and to the left with
// its fingertip at (68, 39) from the picture's top-left corner; the element's pivot sits there, so
// the hand's position is the point it shows.
#include "content/TutorialOverlay.h"

#include "content/ContentKit.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tutorial/HandTutorialPointerController.h"
#include "tutorial/TutorialController.h"

namespace content {
namespace {

const Color kPlumShade = Color::FromHex("#1d1024");
const Color kInk = Color::FromHex("#2b1d2e");
constexpr float kBackdropAlpha = 0.68f;

constexpr Vector2 kHandSize{250.f, 290.f};
constexpr Vector2 kFingertip{68.f, 39.f};  // authored pixels from the top-left corner

}  // namespace

void BuildTutorialOverlay(Transform* canvas) {
    GameObject* root = UIFill("Tutorial", canvas);
    auto& tutorial = root->AddComponent<TutorialController>();

    // The backdrop's own alpha runs from 0 to 1 when a step fades it in; its group keeps it a dim
    // shade. While shown it takes the taps, the world's included.
    GameObject* back = UIFill("Background", &root->transform());
    auto& backGroup = back->AddComponent<platform::CanvasGroup>();
    backGroup.alpha = kBackdropAlpha;
    backGroup.blocksWorld = true;
    platform::Image& backdrop = AddImage(*back, "", Color(kPlumShade.r, kPlumShade.g, kPlumShade.b, 0.f));
    backdrop.enabled = false;
    tutorial.background = &backdrop;

    GameObject* panel = UIObject("Message Panel", &root->transform(), {0.5f, 0.75f}, {0.5f, 0.75f}, {0, 0}, {960, 340});
    auto& group = panel->AddComponent<platform::CanvasGroup>();
    group.alpha = 0.f;
    group.interactable = false;
    group.blocksRaycasts = false;
    AddImage(*panel, "Images/Tutorial/speech-panel").raycastTarget = false;
    GameObject* label = UIObject("Message", &panel->transform(), {0, 0}, {1, 1}, {0, 6}, {-120, -90});
    platform::Text& text = AddText(*label, "", 50, kInk);
    text.raycastTarget = false;
    text.lineSpacing = 1.1f;
    tutorial.canvasGroup = &group;
    tutorial.messageText = &text;
    panel->SetActive(false);

    const Vector2 pivot{kFingertip.x / kHandSize.x, 1.f - kFingertip.y / kHandSize.y};
    GameObject* hand = UIObject("Hand", &root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kHandSize, pivot);
    AddImage(*hand, "Images/Tutorial/hand").raycastTarget = false;
    tutorial.handPointer = &hand->AddComponent<HandTutorialPointerController>();
    hand->SetActive(false);
}

}  // namespace content
