/*
 * Keeps the number of monsters in the scene up to a requested size. Each Update counts the live
 * ones and instantiates the shortfall; it never removes a surplus, and the default size of 0 adds
 * nothing. One parser both checks the option and reads its value.
 */
#include "dev/Crowd.h"

#include <charconv>
#include <string>

#include "battle/MonsterController.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameOptions.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace {

int Parse(const std::string& text) {
    int size = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole text must be used up, so "12x" is refused, and a number too large for int fails
    // through ec.
    if (ec != std::errc() || p != text.data() + text.size() || size < 1 || size > Crowd::MAX_SIZE)
        throw platform::CommandLineError(std::string(Crowd::FLAG) + " takes a number of monsters from 1 to " +
                                         std::to_string(Crowd::MAX_SIZE) + ", not '" + text + "'");
    return size;
}

}  // namespace

void Crowd::RegisterOption() {
    platform::GameOptions::Register(
        {FLAG, "N", "developer start (with --loadout): keep N monsters on the lane", [](const std::string& v) { Parse(v); }});
}

int Crowd::FromCommandLine() {
    const auto value = platform::GameOptions::Value(FLAG);
    return value ? Parse(*value) : 0;
}

// New monsters come in at the far end of the lane, spread across it, the five kinds in turn.
void Crowd::Update() {
    platform::Scene& scene = gameObject()->scene();
    // The running count also picks the prefab: with 7 alive and a size of 10, n runs 7, 8, 9 and
    // gives monster-3, monster-4 and monster-5.
    for (int n = int(scene.FindObjectsOfType<MonsterController>().size()); n < size; ++n)
        platform::Resources::Instantiate("Prefabs/Monster/monster-" + std::to_string(n % 5 + 1),
                                         {platform::Random::Range(-30.f, 30.f), 0, platform::Random::Range(40.f, 100.f)},
                                         platform::Quaternion(1, 0, 0, 0));
}
