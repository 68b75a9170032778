#pragma once
// The names the game gives the players it makes up: the opponent of a search and the other rows
// of the leaderboard. A pool is shared, read-only data that a screen is handed when it is built;
// Default() is the game's own list of invented gamer tags, each a valid name (PlayerName.h), as
// the leaderboard that stores them reads back only those.
//
// Contracts: GetRandomPseudo draws uniformly over the whole list with the game's seeded generator
// (platform::Random), one draw per call, so a seeded run repeats its names; an empty pool gives
// no name and draws nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PseudoPool {
public:
    PseudoPool() = default;
    explicit PseudoPool(std::vector<std::string> pseudos) : _pseudos(std::move(pseudos)) {}

    const std::vector<std::string>& GetPseudos() const { return _pseudos; }
    std::optional<std::string> GetRandomPseudo() const;

    // Built once, at the first call.
    static std::shared_ptr<const PseudoPool> Default();

private:
    std::vector<std::string> _pseudos;
};
