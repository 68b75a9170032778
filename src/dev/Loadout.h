#pragma once
// A developer's start for tests, benchmarks and trying builds: `--loadout SPEC` begins the level's
// match with the given heroes and slot abilities instead of the deck hero's empty cart. Never
// stored; without the option the game is untouched.
//
//   SPEC   = HERO (";" HERO){0,2}            one to three different heroes, in cart order
//   HERO   = NAME [":" SLOT ("," SLOT){0,3}]  archer, soldier, mage, assassin or viking
//   SLOT   = "-" | ABILITY ["@" LEVEL]        slots by index from 0; "-" leaves one empty
//   ABILITY: fire, explosive, piercing, double-damage, frost, bouncing, knockback, electric,
//            multishot, lifesteal, rapid-fire (each at most once on the cart); LEVEL 1 to 99.
// Example: "archer:fire@2,explosive,frost,-;mage:electric@5,multishot@3".
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/AbilityType.h"
#include "data/HeroType.h"

class CartController;

struct LoadoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct LoadoutSlot {
    AbilityType ability;
    int level;
};

struct LoadoutHero {
    HeroType hero;
    std::vector<std::optional<LoadoutSlot>> slots;
};

class Loadout {
public:
    static constexpr const char* FLAG = "--loadout";
    static constexpr int MAX_SLOTS = 4;
    static constexpr int MAX_LEVEL = 99;

    // Throws LoadoutError with a message naming the fault.
    static std::vector<LoadoutHero> Parse(const std::string& text);
    // A hero or an ability by the name the loadout, the result line and the balance tools use;
    // throws LoadoutError naming an unknown one.
    static HeroType ParseHero(const std::string& name);
    static AbilityType ParseAbility(const std::string& name);
    // Adds --loadout to the game's command line.
    static void RegisterOption();
    // The loadout given with --loadout on this run's command line, parsed; none without it.
    static std::optional<std::vector<LoadoutHero>> FromCommandLine();
    // Replaces the cart's heroes by the loadout's, fills their slots and refreshes links and combos.
    static void Apply(CartController& cart, const std::vector<LoadoutHero>& heroes);
};
