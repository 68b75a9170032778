/*
 * Turns a text such as "archer:fire@2,-;mage" into a list of heroes with their slots, and puts
 * such a list on a cart. Parse cuts the text at ';', then ':', then ',', then '@', trims the
 * pieces and looks the names up in the game's data. It throws at the first fault, so a caller gets
 * a complete list or none. The option's check and FromCommandLine share it, and Apply takes the
 * list as already checked.
 */
#include "dev/Loadout.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HeroController.h"
#include "battle/SlotController.h"
#include "data/AbilityHelpers.h"
#include "data/HeroHelpers.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Empty parts are kept: "a,,b" gives three parts, and empty text gives one empty part. Parse
// relies on this to notice a missing hero or slot.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = s.find(sep, start);
        parts.push_back(Trim(s.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

// Compares with the name in each hero's level 1 data; the match is exact, including upper and
// lower case.
HeroType Loadout::ParseHero(const std::string& name) {
    for (int i = 0; i < HeroHelpers::GetCardTypeCount(); ++i) {
        const HeroType type = HeroHelpers::GetHeroTypeByIndex(i);
        if (HeroHelpers::GetHeroData(type, 1).GetHeroName() == name) return type;
    }
    throw LoadoutError("unknown hero '" + name + "' (archer, soldier, mage, assassin or viking)");
}

AbilityType Loadout::ParseAbility(const std::string& name) {
    for (int i = 0; i < AbilityHelpers::ABILITY_TYPE_COUNT; ++i)
        if (AbilityHelpers::GetAbilityData(AbilityType(i), 1)->name == name) return AbilityType(i);
    throw LoadoutError("unknown ability '" + name + "'");
}

namespace {

// The slot text is passed along only for the error message, so that it shows the whole entry and
// not just the number.
int ParseLevel(const std::string& text, const std::string& slot) {
    int level = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (ec != std::errc() || p != text.data() + text.size() || level < 1 || level > Loadout::MAX_LEVEL)
        throw LoadoutError("level in '" + slot + "' must be a whole number from 1 to " + std::to_string(Loadout::MAX_LEVEL));
    return level;
}

}  // namespace

std::vector<LoadoutHero> Loadout::Parse(const std::string& text) {
    if (Trim(text).empty()) throw LoadoutError("the loadout is empty");
    std::vector<LoadoutHero> heroes;
    // Both sets span the whole text, so an ability may appear only once across all heroes, not
    // once per hero.
    std::set<HeroType> seenHeroes;
    std::set<AbilityType> seenAbilities;
    for (const std::string& heroText : Split(text, ';')) {
        if (heroText.empty()) throw LoadoutError("a hero is missing between ';'");
        const auto colon = heroText.find(':');
        // Without a colon, find returns npos and substr takes the whole text, so "mage" alone is a
        // hero with no slots listed. With a colon, at least one slot must follow: "mage:" is
        // refused as a missing slot.
        LoadoutHero hero{ParseHero(Trim(heroText.substr(0, colon))), {}};
        if (!seenHeroes.insert(hero.hero).second)
            throw LoadoutError("hero '" + Trim(heroText.substr(0, colon)) + "' is given twice");
        if (colon != std::string::npos) {
            for (const std::string& slot : Split(heroText.substr(colon + 1), ',')) {
                if (slot.empty()) throw LoadoutError("a slot is missing in '" + heroText + "' (use '-' for an empty one)");
                if (slot == "-") {
                    // An empty slot still takes a position, so "archer:-,fire" puts fire at index
                    // 1. It counts towards MAX_SLOTS too.
                    hero.slots.emplace_back(std::nullopt);
                    continue;
                }
                const auto at = slot.find('@');
                // The level stays 1 unless '@' follows: "fire" gives 1 and "fire@2" gives 2, while
                // "fire@" is refused because its level text is empty.
                LoadoutSlot filled{ParseAbility(Trim(slot.substr(0, at))), 1};
                if (at != std::string::npos) filled.level = ParseLevel(Trim(slot.substr(at + 1)), slot);
                if (!seenAbilities.insert(filled.ability).second)
                    throw LoadoutError("ability '" + Trim(slot.substr(0, at)) + "' is given twice (one slot per ability)");
                hero.slots.emplace_back(filled);
            }
            if (hero.slots.size() > MAX_SLOTS)
                throw LoadoutError("hero '" + Trim(heroText.substr(0, colon)) + "' has more than " +
                                   std::to_string(MAX_SLOTS) + " slots");
        }
        heroes.push_back(std::move(hero));
    }
    if (heroes.size() > std::size_t(CartController::MAX_HEROES))
        throw LoadoutError("the cart carries at most " + std::to_string(CartController::MAX_HEROES) + " heroes");
    return heroes;
}

void Loadout::RegisterOption() {
    platform::GameOptions::Register({FLAG, "SPEC", "developer start: heroes and slot abilities (see the README)",
                                     [](const std::string& value) {
                                         try {
                                             Parse(value);
                                         } catch (const LoadoutError& e) {
                                             throw platform::CommandLineError(std::string(FLAG) + ": " + e.what());
                                         }
                                     }});
}

std::optional<std::vector<LoadoutHero>> Loadout::FromCommandLine() {
    const std::optional<std::string> given = platform::GameOptions::Value(FLAG);
    if (!given) return std::nullopt;
    return Parse(*given);
}

// Replaces the cart's heroes with the listed ones and fills their slots. The cart must belong to a
// scene, which is searched for the game manager; without one the abilities are still placed but
// not recorded in the match.
void Loadout::Apply(CartController& cart, const std::vector<LoadoutHero>& heroes) {
    // The loadout's abilities count as chosen: later offers take them on from their levels.
    GameManager* game = cart.gameObject()->scene().FindObjectOfType<GameManager>(true);
    cart.ClearHeroes();
    for (const LoadoutHero& entry : heroes) {
        HeroController* hero = cart.AddHero(HeroHelpers::GetHeroData(entry.hero));
        // A hero that the cart does not return is skipped, and the remaining entries are still
        // applied.
        if (!hero) continue;
        for (const auto& handle : hero->GetSlotControllers()) {
            SlotController* slot = handle.get();
            // Entries are matched by the slot's own index, not by its place in the controller
            // list. Slots beyond the listed ones are left as AddHero made them.
            if (!slot || slot->index < 0 || std::size_t(slot->index) >= entry.slots.size()) continue;
            if (const auto& filled = entry.slots[std::size_t(slot->index)]) {
                slot->SetAbility(AbilityHelpers::GetAbilityData(filled->ability, filled->level));
                // Reads the ability back from the slot, so it has to come after SetAbility.
                if (game) game->GetMatch().SetChosenAbility(slot->GetCurrentAbility());
            }
        }
    }
    // Runs once after the last slot is filled, so the refresh works on the complete cart and not
    // on a half-filled one.
    cart.RefreshAllCombosAndLinks();
}
