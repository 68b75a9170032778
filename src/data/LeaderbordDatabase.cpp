/*
 * Stores the leaderboard as separate entries, one name and one icon for each position, plus the
 * player's trophies. Names are filtered when read, while icons are returned just as stored. Both
 * clearing methods share one walk over the positions and differ only in the key builder and the
 * message they pass to it.
 */
#include "data/LeaderbordDatabase.h"

#include <cassert>
#include <exception>

#include <fmt/format.h>

#include "data/PlayerName.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Asks for the current store on every use instead of keeping a reference to it.
platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }

// Deletes the keys of positions 1..100 in order; a refused deletion ends the walk.
template <class KeyOf>
void ClearPositions(KeyOf keyOf, std::string_view failure) {
    // Positions start at 1, so the upper limit is included.
    for (std::int32_t position = 1; position <= LeaderbordDatabase::POSITION_COUNT; ++position) {
        try {
            Store().DeleteKey(keyOf(position));
        } catch (const std::exception&) {
            platform::Debug::LogError(failure);
            // Leaves the whole walk, so a failing store logs one message rather than up to a
            // hundred.
            return;
        }
    }
}

}  // namespace

std::string LeaderbordDatabase::PseudoKey(std::int32_t position) { return fmt::format(PSEUDO_KEY_FORMAT, position); }
std::string LeaderbordDatabase::IconKey(std::int32_t position) { return fmt::format(ICON_KEY_FORMAT, position); }

std::int32_t LeaderbordDatabase::GetPlayerTrophies() { return Store().GetInt(PLAYER_TROPHIES_KEY, 0); }
void LeaderbordDatabase::SetPlayerTrophies(std::int32_t playerTrophies) {
    Store().SetInt(PLAYER_TROPHIES_KEY, playerTrophies);
}

std::string LeaderbordDatabase::GetPseudoOpponent(std::int32_t position) {
    return player_name::Read(PseudoKey(position), "");
}
void LeaderbordDatabase::SetPseudoOpponent(std::int32_t position, const std::string& pseudo) {
    // Checked only in builds with assertions on; the filter in GetPseudoOpponent works in every
    // build.
    assert(player_name::IsValid(pseudo) && "a made-up name is a valid name");
    Store().SetString(PseudoKey(position), pseudo);
}
void LeaderbordDatabase::ClearPseudoOpponents() { ClearPositions(PseudoKey, "Unable to ClearPseudoOpponents"); }

std::string LeaderbordDatabase::GetIconOpponent(std::int32_t position) { return Store().GetString(IconKey(position)); }
void LeaderbordDatabase::SetIconOpponent(std::int32_t position, const std::string& icon) {
    Store().SetString(IconKey(position), icon);
}
void LeaderbordDatabase::ClearIconOpponents() { ClearPositions(IconKey, "Unable to ClearIconOpponents"); }
