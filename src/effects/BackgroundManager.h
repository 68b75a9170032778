#pragma once
// The landscape that scrolls past the standing cart: a chain of equal parts along z, head (the
// farthest along +z) first. Each frame, unless the match is paused, every part moves toward +z
// at the cart's speed x 4; a head that reaches z 256 is destroyed and a new part, in the theme of
// the current level (five themes, repeating every 15 levels), is appended 256 behind the tail.
// At most one part is replaced a frame; the chain keeps its length.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BackgroundPartController;
class CartController;
class Match;

class BackgroundManager : public platform::Behaviour {
public:
    static constexpr float BACKGROUND_LENGTH = 256.f;

    // Wired with the scene: the match whose pause stops the landscape, the cart whose speed moves it.
    std::shared_ptr<Match> match;
    platform::Handle<CartController> cart;

    void Awake() override;
    void Update() override;

    void Move();
    void RemoveAndAddPart(BackgroundPartController& partToRemove);
    void RemoveBackgroundPartController(BackgroundPartController& backgroundPartController);

    // The theme of the parts made at `level`: 1 for levels 1-3, 2 for 4-6, ... 5 for 13-15, then 1 again.
    static int ThemeForLevel(int level);
    const std::vector<platform::Handle<BackgroundPartController>>& parts() const { return _backgroundPartControllers; }

private:
    std::vector<platform::Handle<BackgroundPartController>> _backgroundPartControllers;
    float _backgroundLength = BACKGROUND_LENGTH;
};
