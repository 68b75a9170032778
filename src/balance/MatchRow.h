#pragma once
// One match of a balance sweep as a row of its CSV: what was asked (the experiment, level, seed,
// player model and policy, the forced first pick or deck hero), how the worker ended (its exit
// code, a signal, a time-out), what the built-in player reported (result, waves, time, kills,
// roster in --loadout form, picks in order, coins and gems paid), the career's progress for a
// career match, and the commands that replay it headless and in a window.
//
// The CSV is RFC 4180: a header line, then one line per match, fields quoted when they hold a
// comma, a quote or a line break. Rows are ordered by (job, sub): a sharded sweep merged gives
// the same bytes as the whole sweep.
#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct MatchRow {
    int job = 0;  // the sweep's job (a match, or a whole career)
    int sub = 0;  // the match within a career's job; 0 otherwise
    std::string experiment;  // sweep, first-pick, deck, repeat, career
    int level = 0;
    std::uint64_t seed = 0;
    std::string model;   // scratch, tour, maxed, career
    std::string policy;  // greedy, informed
    std::string firstPick;
    std::string deck;
    std::string result;  // win, lose, timeout, crash, no-result
    int exitCode = -1;
    int signal = 0;
    int wavesReached = 0;
    int waves = 0;
    double matchTime = 0;
    int kills = 0;
    int monsters = 0;
    int matchLevel = 0;
    int choicesLeftOpen = 0;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::string picks;   // space-separated, in order
    std::string roster;  // the heroes at the end, as a --loadout SPEC
    // A career's match: which career, the attempt at this level, the upgrade stage and deck card
    // level it was played with, the balances after the result was paid and spent.
    int career = -1;
    int attempt = 0;
    int stage = 0;
    int cardLevel = 0;
    std::int64_t coinBalance = 0;
    std::int64_t gemBalance = 0;
    std::string replay;  // headless
    std::string watch;   // in a window

    // Fills the fields the built-in player's result line gives; false (result "no-result") when
    // the line is not one.
    bool TakeResultLine(const std::string& line);
};

void to_json(nlohmann::json& j, const MatchRow& r);
void from_json(const nlohmann::json& j, MatchRow& r);

struct CsvError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace MatchCsv {
std::string Header();
std::string Line(const MatchRow& row);
void Write(std::ostream& out, std::vector<MatchRow> rows);  // sorted by (job, sub)
// Throws CsvError naming the line for a header or a row that is not this CSV's.
std::vector<MatchRow> Read(std::istream& in, const std::string& name);
}  // namespace MatchCsv
