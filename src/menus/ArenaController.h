#pragma once
// The arena panel: an arena's number and title, its picture, and the player's trophies against
// the arena's top with a bar of the progress through its band.
#include <optional>

#include "data/Arena.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Slider;
class Text;
}  // namespace platform

class ArenaController : public platform::Behaviour {
public:
    platform::Handle<platform::Text> title;
    platform::Handle<platform::Text> subTitle;
    platform::Handle<platform::Text> trophees;
    platform::Handle<platform::Image> icon;
    platform::Handle<platform::Slider> progressTrophees;  // 0 to 1

    // "Arena {0}", the title, "{trophies}/{top}", the picture and (T - min) / (max - min).
    void SetData(const Arena& arena);
    const std::optional<Arena>& GetDataArena() const { return _dataArena; }

private:
    std::optional<Arena> _dataArena;
};
