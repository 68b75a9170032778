/*
 * Parses the sweep's command line into SweepOptions, expands those into a numbered job list, and
 * reduces played matrix rows to the informed player's values. Parse starts from defaults and lets
 * each flag replace its own; lists given by flag go through ParseLevels or Names, which drop
 * duplicates so that no job is planned twice for a repeated entry. A job's number is its position
 * in the list, so shards agree on the numbering only when they plan with the same options.
 */
#include "balance/SweepPlan.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include <fmt/format.h>

#include "balance/PlayerModels.h"
#include "data/AbilityHelpers.h"
#include "data/HeroDatabase.h"
#include "data/HeroHelpers.h"
#include "dev/BotSettings.h"
#include "dev/DeveloperStart.h"
#include "dev/Loadout.h"
#include "dev/ProfileSpec.h"

namespace {

}  // namespace

int ParseWholeNumber(const std::string& flag, const std::string& text, int min, int max) {
    int value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading blank or plus sign and reports overflow through ec; the pointer
    // test rejects trailing text such as 12x.
    if (ec != std::errc() || p != text.data() + text.size() || value < min || value > max)
        throw BalanceError(fmt::format("{} takes a whole number from {} to {}, not '{}'", flag, min, max, text));
    return value;
}

namespace {

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The test is <= so that an empty text, or one ending in a comma, still gives an empty last
    // part. The callers then refuse that part instead of dropping it silently.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> Names(const std::string& flag, const std::string& text, const std::vector<std::string>& known) {
    std::vector<std::string> names;
    for (const std::string& name : SplitList(text)) {
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw BalanceError(fmt::format("{}: unknown '{}' (one of {})", flag, name, fmt::join(known, ", ")));
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

std::string AbilityName(int i) { return AbilityHelpers::GetAbilityData(AbilityType(i), 1)->name; }
std::string HeroName(int i) { return HeroHelpers::GetHeroData(HeroHelpers::GetHeroTypeByIndex(i), 1).GetHeroName(); }

}  // namespace

std::vector<int> SweepOptions::ParseLevels(const std::string& text) {
    std::set<int> levels;
    for (const std::string& part : SplitList(text)) {
        const auto dash = part.find('-');
        const int first = ParseWholeNumber("--levels", part.substr(0, dash), 1, DeveloperStart::MAX_LEVEL);
        // The start of the range is the lower bound for its end, so 5-3 is refused. A part without
        // a dash is a range of one level; 1-3,2 gives 1, 2, 3 because the set sorts and merges.
        const int last = dash == std::string::npos ? first : ParseWholeNumber("--levels", part.substr(dash + 1), first, DeveloperStart::MAX_LEVEL);
        if (last - first > 100000) throw BalanceError("--levels: the range '" + part + "' is too long");
        for (int l = first; l <= last; ++l) levels.insert(l);
    }
    return {levels.begin(), levels.end()};
}

SweepOptions SweepOptions::Parse(const std::vector<std::string>& args) {
    SweepOptions o;
    o.levels = ParseLevels("1-40,50");
    o.models = PlayerModels::MODELS;
    o.policies = PlayerModels::POLICIES;
    o.matrixLevels = ParseLevels("1,5,9,11,15,20,30,40");
    o.repeatLevels = ParseLevels("20,30,40");
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the flag's value, which the loop's own increment then passes. The reference
        // a is bound to the element, not to i, so it still names the flag in messages after this
        // call.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw BalanceError(a + " needs a value");
            return args[++i];
        };
        if (a == "--levels") o.levels = ParseLevels(value());
        else if (a == "--seeds") o.seeds = ParseWholeNumber(a, value(), 1, 999);
        else if (a == "--models") o.models = Names(a, value(), PlayerModels::MODELS);
        else if (a == "--policies") o.policies = Names(a, value(), PlayerModels::POLICIES);
        else if (a == "--matrix-levels") o.matrixLevels = ParseLevels(value());
        else if (a == "--matrix-seeds") o.matrixSeeds = ParseWholeNumber(a, value(), 0, 999);
        else if (a == "--repeat-levels") o.repeatLevels = ParseLevels(value());
        else if (a == "--repeat-seeds") o.repeatSeeds = ParseWholeNumber(a, value(), 0, 999);
        else if (a == "--careers") o.careers = ParseWholeNumber(a, value(), 0, 1000);
        else if (a == "--career-cap") o.careerCap = ParseWholeNumber(a, value(), 1, DeveloperStart::MAX_LEVEL);
        else if (a == "--career-budget") o.careerBudget = ParseWholeNumber(a, value(), 1, 100000);
        else if (a == "--values") {
            o.values = value();
            try {
                // Called for its errors alone: the text is kept as given, and a LoadoutError
                // becomes the BalanceError that Parse promises.
                BotSettings::ParseValues(o.values);
            } catch (const LoadoutError& e) {
                throw BalanceError(std::string("--values: ") + e.what());
            }
        }
        else if (a == "--jobs") o.jobs = ParseWholeNumber(a, value(), 1, 1024);
        else if (a == "--timeout") o.timeout = ParseWholeNumber(a, value(), 1, 3600);
        else if (a == "--out") {
            o.out = value();
            if (o.out.empty()) throw BalanceError("--out takes a folder, not an empty string");
        }
        else if (a == "--quiet") o.quiet = true;
        else if (a == "--shard") {
            const std::string& v = value();
            const auto slash = v.find('/');
            if (slash == std::string::npos) throw BalanceError("--shard takes K/N, not '" + v + "'");
            // N is read first since it is the upper bound for K: 2/3 gives shard 2 of 3, and 4/3
            // is refused.
            o.shards = ParseWholeNumber(a, v.substr(slash + 1), 1, 100000);
            o.shard = ParseWholeNumber(a, v.substr(0, slash), 1, o.shards);
        }
        else throw BalanceError("unknown argument '" + a + "' (see the README's balance section)");
    }
    return o;
}

namespace SweepPlan {

std::vector<SweepJob> Plan(const SweepOptions& o) {
    std::vector<SweepJob> jobs;
    const auto add = [&jobs](SweepJob job) {
        job.row.job = int(jobs.size());
        jobs.push_back(std::move(job));
    };
    const auto match = [](const char* experiment, int level, std::uint64_t seed, const std::string& model,
                          const std::string& policy) {
        SweepJob job;
        job.row.experiment = experiment;
        job.row.level = level;
        job.row.seed = seed;
        job.row.model = model;
        job.row.policy = policy;
        return job;
    };
    // Parse keeps n below 1000, so the seeds of two levels don't meet: level 5 with n 3 gives
    // 5003. First-pick, deck and sweep matches with the same level and n share a seed, which
    // leaves the setup as the difference between them.
    const auto seedOf = [](int level, int n) { return std::uint64_t(level) * 1000 + std::uint64_t(n); };
    for (int level : o.matrixLevels)
        for (int a = 0; a < AbilityHelpers::ABILITY_TYPE_COUNT; ++a)
            for (int n = 1; n <= o.matrixSeeds; ++n) {
                SweepJob job = match("first-pick", level, seedOf(level, n), "scratch", "greedy");
                job.row.firstPick = AbilityName(a);
                job.extra = {BotSettings::FIRST_FLAG, job.row.firstPick};
                job.matrix = true;
                add(std::move(job));
            }
    for (int level : o.matrixLevels)
        for (int h = 0; h < HeroHelpers::GetCardTypeCount(); ++h)
            for (int n = 1; n <= o.matrixSeeds; ++n) {
                SweepJob job = match("deck", level, seedOf(level, n), "scratch", "greedy");
                job.row.deck = HeroName(h);
                job.extra = {ProfileSpec::FLAG, std::string(HeroDatabase::DECK_HERO_KEY) + "=" + std::to_string(h)};
                job.matrix = true;
                add(std::move(job));
            }
    for (int level : o.levels)
        for (const std::string& model : o.models) {
            if (model == "career") continue;
            for (const std::string& policy : o.policies)
                for (int n = 1; n <= o.seeds; ++n) {
                    SweepJob job = match("sweep", level, seedOf(level, n), model, policy);
                    // The policy is passed as greedy, which adds no options, even for an informed
                    // job, whose values may still have to be measured. WorkerPool adds the
                    // policy's options from row.policy when the match is played.
                    job.extra = PlayerModels::Arguments(model, level, "greedy", "");
                    add(std::move(job));
                }
        }
    for (int level : o.repeatLevels)
        for (int n = 1; n <= o.repeatSeeds; ++n)
            for (int l : {level, level + 10}) {
                // A level near the top loses its upper partner but keeps its own matches. With the
                // default levels 20, 30 and 40, level 30 is planned twice: as the partner of 20
                // and as the lower level of its own pair.
                if (l > DeveloperStart::MAX_LEVEL) continue;
                add(match("repeat", l, std::uint64_t(n), "scratch", "greedy"));
            }
    if (std::find(o.models.begin(), o.models.end(), "career") != o.models.end())
        for (const std::string& policy : o.policies)
            for (int c = 1; c <= o.careers; ++c) {
                // One job stands for a whole career, which has no single level or seed, so both
                // are 0 here.
                SweepJob job = match("career", 0, 0, "career", policy);
                job.row.career = c;
                job.career = true;
                add(std::move(job));
            }
    return jobs;
}

std::string MeasuredValues(const std::vector<MatchRow>& rows) {
    std::map<std::string, std::pair<int, int>> tally;  // name -> wins, matches
    for (const MatchRow& r : rows) {
        const std::string& name = r.experiment == "first-pick" ? r.firstPick : r.experiment == "deck" ? r.deck : "";
        // Time-outs, crashes and missing results count neither as a win nor as a match: 7 wins, 3
        // losses and 2 time-outs give 0.70. A name enters the map with its first counted match, so
        // the division below has no zero divisor.
        if (name.empty() || (r.result != "win" && r.result != "lose")) continue;
        tally[name].first += r.result == "win" ? 1 : 0;
        tally[name].second += 1;
    }
    std::string values;
    // The map is sorted by name, so the text doesn't depend on the order of the rows.
    for (const auto& [name, t] : tally)
        values += fmt::format("{}{}={:.2f}", values.empty() ? "" : ",", name, double(t.first) / double(t.second));
    return values;
}

}  // namespace SweepPlan
