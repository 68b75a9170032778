/*
 * Copies one arena and the player's current trophy count into the panel's widgets, passing over a
 * widget whose handle is empty.
 */
#include "menus/ArenaController.h"

#include <fmt/format.h>

#include "data/ArenaHelpers.h"
#include "data/ProfileDatabase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void ArenaController::SetData(const Arena& arena) {
    _dataArena = arena;
    const std::int32_t trophies = ProfileDatabase::GetTrophiesCount();
    if (platform::Text* t = title.get()) t->text = fmt::format("Arena {0}", arena.index);
    if (platform::Text* t = subTitle.get()) t->text = arena.displayName;
    if (platform::Text* t = trophees.get()) t->text = fmt::format("{0}/{1}", trophies, arena.maxTrophees);
    if (platform::Image* i = icon.get()) i->sprite = arena.GetSprite();
    // The label and the bar use the same trophy count, read once above, so the two cannot
    // disagree.
    if (platform::Slider* s = progressTrophees.get()) s->SetValueWithoutNotify(ArenaHelpers::GetArenaProgress(arena, trophies));
}
