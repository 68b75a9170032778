#pragma once
// The stored leaderboard: the player's trophies when the board was last made, and the name and
// profile icon (decimal text) of the made-up player at each position 1..100. Every operation
// reads or writes its keys straight through the current store; an absent key reads as 0 or "".
// A stored name reads as a valid name or "" (no name), like the player's own (PlayerName.h): a
// longer one is cut to 16 characters, one with nothing usable left reads "".
//
// Clearing deletes positions 1 to 100 in order. A store that refuses a deletion (throws) stops the
// clearing there, with "Unable to ClearPseudoOpponents" or "Unable to ClearIconOpponents" logged;
// the keys not reached keep their values.
#include <cstdint>
#include <string>
#include <string_view>

class LeaderbordDatabase {
public:
    LeaderbordDatabase() = delete;

    static constexpr std::string_view PLAYER_TROPHIES_KEY = "leaderboard-player-trophies";
    static constexpr const char* PSEUDO_KEY_FORMAT = "leaderboard-pseudo-{0}";
    static constexpr const char* ICON_KEY_FORMAT = "leaderboard-icon-{0}";
    static constexpr std::int32_t POSITION_COUNT = 100;

    static std::int32_t GetPlayerTrophies();
    static void SetPlayerTrophies(std::int32_t playerTrophies);

    static std::string GetPseudoOpponent(std::int32_t position);
    static void SetPseudoOpponent(std::int32_t position, const std::string& pseudo);  // a valid name
    static void ClearPseudoOpponents();

    static std::string GetIconOpponent(std::int32_t position);
    static void SetIconOpponent(std::int32_t position, const std::string& icon);
    static void ClearIconOpponents();

    static std::string PseudoKey(std::int32_t position);
    static std::string IconKey(std::int32_t position);
};
