/*
 * Keeps a fixed list of made-up names and hands out random picks from it. The literals sit in a
 * constant array private to this file; the first request for the default pool copies them into
 * strings owned by one shared, const object, and later requests return further references to that
 * same object. A draw reads the instance's own list, not the array, so a pool built from other
 * names behaves the same way. Drawing leaves the pool unchanged: the only state that moves on is
 * the platform's random generator.
 */
#include "social/PseudoPool.h"

#include "platform/core/Random.h"

namespace {

// Invented tags: pun names, animal-and-food mash-ups, a few decorated the way players decorate
// theirs. None belongs to anyone.
const char* const kNames[] = {
    "MossyMoth",       "CrumbleKnight",   "TurnipTyrant",    "Pixel_Pudding",   "xXGobletXx",
    "WobbleWizard",    "SirSnackalot",    "BeanieBandit",    "GrumpyGourd",     "LadleLord",
    "NachoNomad",      "ToastedTitan",    "Quibble",         "Sprocketeer",     "MuffinMauler",
    "CaptainCrouton",  "Zorbly",          "FizzleFox",       "PicklePaladin",   "SoggyWaffle99",
    "Noodlesmith",     "DuskDumpling",    "BramblePaws",     "RustyRadish",     "GlumGoblin",
    "PebbleThrower",   "KettleKing",      "Lumpkin",         "OatmealOgre",     "Biscuit_Brawler",
    "WaffleWarden",    "Hornswoggle",     "CinderSnail",     "Mumblecrust",     "TofuTornado",
    "PorridgePirate",  "Crankshaft_Cat",  "SnorkelSquire",   "ThistleThump",    "DrizzleDuke",
    "Gloopster",       "MarrowMarauder",  "Jellybrick",      "SpudSlinger",     "CobbleCrab",
    "PuddleJumper42",  "HaggleHound",     "Grumbleweed",     "TinCanTroll",     "SaltyPretzel",
    "WobblyMcGee",     "FernFencer",      "Blunderbuss_Bo",  "MintyMenace",     "Kerfuffle",
    "QuillQuokka",     "ChowderChamp",    "SnifflesTheBold",   "GnomeMarauder",    "Bumblebrass",
    "RadishRampage",   "DoodleDragoon",   "PotluckPete",     "Flapjack_Flynn",  "SkilletSkirmish",
    "TumbleToad",      "Frostbun",        "CarrotCaper",     "Mudlark",         "ZigzagZebu",
    "Pretzelcoatl",    "GigglingGolem",   "Wafflesaurus",    "TwigTwister",     "BoggartBob",
    "Sporeling",       "MeatballMonk",    "Clankbucket",           "Spatula_Sam",     "NimbleNewt",
    "TurboTortoise",   "Butterknife",     "MarshmallowMage", "GravyGuardian",   "PlumPlunderer",
    "Hobblegobbler",      "SconeWarden",     "Kippersnack",          "Peppercorn_Pip",  "SquashBuckler",
    "DaffyDuckling",   "BroomBaron",      "Lentil_Legend",   "PancakePhantom",  "RumbleRoot",
    "FluffbeardX",  "SnoozeBard",      "Crumpet_Crusher", "OnionKnightmare", "Wigglesworth",
    "GustavTheGoose",  "TaterTot_Tactics", "Bogwhistle",     "HiccupHero",      "Dumplord",
    "Mothball",        "ZestyZealot",     "BarnacleBen",     "CogwheelJr",     "SleepyShuriken",
    "Tumbleweed_Ted",  "KaleidoKoala",    "MoldyMittens",    "Pipsqueak",       "GnarlyGnat",
    "CocoaCommander",  "BiscottiBrute",   "SlugSultan",      "WhiskerWhack",    "Soupernova",
    "ChickpeaChief",   "NightNibbler",    "Fumblefingers",   "PotatoProphet",   "Teacup_Terror",
    "LemonLancer",     "Mossbeard",       "SpoonSorcerer",   "Cheddarhead",     "Riddlebean",
    "BopBopBop",       "HamsterRiot",    "Quackamole",      "Ironsock",        "TallowTamer",
    "Frogspawn",       "BerryBerserker",  "DingleDragon",    "Sockpuppet_Sid",  "HoneyHammer",
    "ClumsyCentaur",   "Parsnipper",      "GobbleGrit",      "FlintPouch",       "ButtonBrigand",
    "SirFuzzalot",     "PeachyPike",      "Grub_Grinder",    "NougatNinja",     "Wombatwalloper",
    "Scrambled_Legs",  "CurdledCurse",    "Bouncy_Bastion",  "Yodelfist",       "MapleMangler",
    "Squibbles",       "GingerGauntlet",  "Hazelnutcase",    "Chompington",        "TrollingPin",
    "BoulderBuns",     "StewPotSteve",        "SpritzSprite",    "Lollygagger",     "Gumdrop_Guard",
    "VelvetVole",      "CraterCrumb",     "FiddleFlea",      "Turnstone",       "PuffinPunch",
    "RavioliRaider",   "Snaggletooth7",   "CrispyCricket",   "Bramblejack",     "JamJar_Jinx",
    "Dandelyon",       "HubbubHare",      "SaucySquid",      "Pudding_Paws",    "MilkshakeMoose",
    "KnuckleNoodle",   "Thunderplum",     "ScallionScout",   "Bonkers_Badger",  "TeaLeafThief",
    "Wafflestomp",     "GlitterGremlin",  "CaramelCrusader", "PinecombPrince",  "Mumbletoad",
    "Squeakbeak",      "ChutneyChampion", "BlobOfGlory",     "DizzyDormouse",   "Fuzzbucket",
    "SprinkleSpectre", "LumberLlama",     "GoulashGhoul",    "Toffeeknight",    "RubberDuckRogue",
    "ZappyZucchini",   "Hedgehogwash",    "PaprikaPunk",     "Clodhopper",      "SnickerSnack",
    "WickedWalnut",    "BunsOfSteel",     "Kumquat_Kid",     "Glimmerglop",     "MudpieMaestro",
    "Pretzel_Paladin", "HootHugs",     "FudgeFury",       "CloverCleaver",   "Rumblebelly",
    "BagelBaron",      "Tiddlywink",      "SourdoughSage",   "CrumbCaptain",    "ZoomyZest",
};

}  // namespace

// Returns a copy of the chosen name, so the caller may move or change it without touching the
// pool. Nothing remembers earlier picks, so the same name can come up twice in a row; a caller
// that needs distinct names has to check for repeats itself.
std::optional<std::string> PseudoPool::GetRandomPseudo() const {
    // This test has to come before the draw: with no names there is no valid index, and returning
    // here also leaves the random sequence where it was.
    if (_pseudos.empty()) return std::nullopt;
    // The upper bound of the integer Range is exclusive, so the size itself is the right argument:
    // a pool of three names draws 0, 1 or 2, and adding one would read past the end.
    return _pseudos[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(_pseudos.size())))];
}

// The pointer is returned by value, so a holder keeps the pool alive through its own reference.
// The pointee is const, which lets many screens share it with none able to alter the names another
// one sees.
std::shared_ptr<const PseudoPool> PseudoPool::Default() {
    // A function-local static is initialised once, even if several threads make the first call
    // together. The array's bounds come from std::begin and std::end, so names can be added to or
    // removed from the list with no count to update.
    static const std::shared_ptr<const PseudoPool> pool =
        std::make_shared<const PseudoPool>(std::vector<std::string>(std::begin(kNames), std::end(kNames)));
    return pool;
}
