#pragma once
// Animations shared by the menus' entry sequences: a block flying to one point of its parent (both
// anchors there), and the ray picture behind a reward turning without end.
#include "platform/core/Math.h"

namespace platform {
class RectTransform;
class Sequence;
}  // namespace platform

namespace menu_tweens {

// Inserts at `at` seconds the moves of the block's anchor minimum and maximum to `point`, each over
// `duration`. An absent block adds nothing.
void InsertAnchorsTo(platform::Sequence& sequence, float at, platform::RectTransform* block,
                     const platform::Vector2& point, float duration);

// A full turn about Z in 2 s (the whole circle, not the shortest way), linear, each turn restarting
// from the start angle, for as long as the picture lives.
void SpinForever(platform::RectTransform& picture);

}  // namespace menu_tweens
