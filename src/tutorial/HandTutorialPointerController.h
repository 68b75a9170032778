#pragma once
// The tutorial's pointing hand: a marker on the hand picture of the tutorial overlay. The actions
// show, hide and move its object; its position is the fingertip (the element's pivot sits on the
// fingertip of the picture), in screen pixels like every UI element's position.
//
// The picture's hand lies below and to the right of its fingertip; near the right or the bottom
// edge of the screen FacePoint mirrors it (around the fingertip) so that the hand stays on the
// screen. Mirroring changes nothing of where the hand points.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class HandTutorialPointerController : public platform::Behaviour {
public:
    bool IsShown() const;
    void Show();
    void Hide();
    // Mirrors the picture for a fingertip at this screen point (see above).
    void FacePoint(const platform::Vector3& screenPoint);

    void Describe(nlohmann::json& out) const override;
};
