// `cartguard balance` through the real binary: a small sweep writes one row per match whose
// replay command plays that very match again; shards merged give the bytes of the whole sweep;
// a career climbs levels on its own save and its rows replay too; bad arguments and bad inputs to
// merge are refused with exit code 2.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "balance/MatchRow.h"
#include "platform/store/TempFolder.h"
#include "support/GameBinary.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunGame;
using testing_support::Slurp;

// Each test runs the real binary against its own temporary folder, reads the rows that were
// written, and checks a row by playing its replay command and comparing the two as CSV lines.
class BalanceSweep : public ::testing::Test {
protected:

    std::vector<MatchRow> Rows(const fs::path& csv) {
        std::ifstream in(csv, std::ios::binary);
        return MatchCsv::Read(in, csv.string());
    }
    // Plays a row's replay command and reads its result line into a copy of the row.
    MatchRow Replayed(const MatchRow& row) {
        const std::string prefix = "cartguard ";
        // A value-returning helper can't use ASSERT, which needs a void function, so a wrong
        // prefix or exit code is recorded here and the replay carries on.
        EXPECT_EQ(row.replay.rfind(prefix, 0), 0u) << row.replay;
        const fs::path out = dir / "replayed.txt";
        EXPECT_EQ(RunGame(row.replay.substr(prefix.size()), out.string()), 0) << row.replay;
        // Starting from a copy keeps the fields a result line doesn't set, so comparing the two
        // lines tests only what the replay itself reported.
        MatchRow again = row;
        again.TakeResultLine(Slurp(out));
        return again;
    }
    store_testing::TempFolder temp;
    // Must stay declared after temp: members are initialised in declaration order, and this one
    // reads temp's path.
    const fs::path dir = temp.path();
};

// Matrices and repeats off: exactly levels x models x seeds sweep rows.
constexpr const char* kSmall = "--levels 1,2 --seeds 2 --models scratch,maxed --policies greedy --matrix-seeds 0 "
                               "--repeat-seeds 0 --careers 0 --jobs 4 --quiet";

TEST_F(BalanceSweep, EveryMatchIsARowThatItsReplayCommandPlaysAgain) {
    ASSERT_EQ(RunGame(std::string("balance ") + kSmall + " --out " + dir.string()), 0);
    const auto rows = Rows(dir / "matches.csv");
    // 2 levels x 2 models x 1 policy x 2 seeds = 8 rows; changing kSmall changes this number and
    // the indices replayed below.
    ASSERT_EQ(rows.size(), 8u);
    // Both models share a level's seeds, so the 8 rows fold into 2 x 2 = 4 pairs; a seed that
    // depended on the model would give more.
    std::set<std::pair<int, std::uint64_t>> seeds;
    for (const MatchRow& r : rows) {
        SCOPED_TRACE(r.replay);
        EXPECT_TRUE(r.result == "win" || r.result == "lose") << r.result;
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_FALSE(r.picks.empty());
        EXPECT_FALSE(r.roster.empty());
        EXPECT_EQ(r.watch.find("--headless"), std::string::npos);
        if (r.result == "win") {
            EXPECT_EQ(r.kills, r.monsters);
            EXPECT_GT(r.coins, 0);
        }
        seeds.emplace(r.level, r.seed);
    }
    EXPECT_EQ(seeds.size(), 4u) << "seeds differ between levels, and each level plays each seed with every model";
    // Only the first and last of the 8 rows are replayed, since each replay is another run of the
    // game.
    for (std::size_t i : {0u, 7u}) EXPECT_EQ(MatchCsv::Line(Replayed(rows[i])), MatchCsv::Line(rows[i]));
    const std::string summary = Slurp(dir / "sweep.json");
    EXPECT_NE(summary.find("matchesPerSecondPerCore"), std::string::npos) << summary;
}

// The informed player's values come from the matrices, which every shard measures whole.
TEST_F(BalanceSweep, ShardsMergedAreTheWholeSweep) {
    // Ends in "--out " so that each run appends its folder directly, followed by its shard option
    // if it has one.
    const std::string sweep = "balance --levels 1 --seeds 3 --models scratch --policies greedy,informed "
                              "--matrix-levels 1 --matrix-seeds 1 --repeat-seeds 0 --careers 0 --jobs 4 --quiet --out ";
    ASSERT_EQ(RunGame(sweep + (dir / "whole").string()), 0);
    ASSERT_EQ(RunGame(sweep + (dir / "a").string() + " --shard 1/2"), 0);
    ASSERT_EQ(RunGame(sweep + (dir / "b").string() + " --shard 2/2"), 0);
    const fs::path merged = dir / "merged.csv";
    // The second shard is given first: equal bytes below then also show that the merge restores
    // the sweep's order whatever the order of its inputs.
    ASSERT_EQ(RunGame("balance merge " + merged.string() + " " + (dir / "b" / "matches.csv").string() + " " +
                      (dir / "a" / "matches.csv").string()),
              0);
    const std::string whole = Slurp(dir / "whole" / "matches.csv");
    EXPECT_EQ(Slurp(merged), whole);
    // Guards against a shard option that is ignored: shard 1 must hold less than the whole sweep.
    EXPECT_LT(Slurp(dir / "a" / "matches.csv").size(), whole.size());
    const auto rows = Rows(merged);
    const auto informed = std::find_if(rows.begin(), rows.end(), [](const MatchRow& r) { return r.policy == "informed"; });
    ASSERT_NE(informed, rows.end());
    // The replay plays one match without measuring matrices, so the values the informed player
    // used have to travel in the command.
    EXPECT_NE(informed->replay.find("--bot-values "), std::string::npos) << informed->replay;
    EXPECT_EQ(MatchCsv::Line(Replayed(*informed)), MatchCsv::Line(*informed));

    // The same shard twice, a file that is not a sweep's CSV.
    const std::string a = (dir / "a" / "matches.csv").string();
    EXPECT_EQ(RunGame("balance merge " + (dir / "m2.csv").string() + " " + a + " " + a), 2);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // merge reads it.
    std::ofstream(dir / "junk.csv") << "level,result\n1,win\n";
    EXPECT_EQ(RunGame("balance merge " + (dir / "m3.csv").string() + " " + (dir / "junk.csv").string()), 2);
}

TEST_F(BalanceSweep, ACareerClimbsOnItsOwnSaveAndSpends) {
    const fs::path out = dir / "career.txt";
    ASSERT_EQ(RunGame("balance career --career 1 --cap 3 --career-budget 5", out.string()), 0);
    std::istringstream lines(Slurp(out));
    std::vector<MatchRow> rows;
    // A career prints one JSON object per line, in playing order, unlike the sweep's CSV.
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line).get<MatchRow>());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().level, 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const MatchRow& before = rows[i - 1];
        // For example, a win at level 1 is followed by level 2, attempt 1; a loss there by level
        // 2, attempt 2; a win then by level 3, attempt 1.
        EXPECT_EQ(rows[i].level, before.level + (before.result == "win" ? 1 : 0)) << "a defeat retries its level";
        EXPECT_EQ(rows[i].attempt, before.result == "win" ? 1 : before.attempt + 1);
        EXPECT_GE(rows[i].stage, before.stage) << "stages bought stay bought (past the scripted defeat of level 2)";
        if (rows[i].level >= 3) {
            EXPECT_EQ(rows[i].deck, "soldier");
        }
    }
    EXPECT_GT(rows.back().stage, 1) << "the first wins' coins buy stages";
    // Stages never fall from row to row, so the last row has the highest one, and its replay must
    // reproduce what the career had bought by then.
    EXPECT_EQ(MatchCsv::Line(Replayed(rows.back())), MatchCsv::Line(rows.back()));
}

TEST_F(BalanceSweep, BadArgumentsAreRefused) {
    for (const char* args : {"--levels 0", "--levels 5-2", "--seeds 0", "--models scratch,pro", "--policies lazy",
                             "--shard 3/2", "--shard 1", "--jobs many", "--values fire=2", "--frobnicate", "--out",
                             "merge", "career --career 1 --policy lazy"})
        EXPECT_EQ(RunGame(std::string("balance ") + args + " --out " + (dir / "x").string()), 2) << args;
}

// A FIFO, a folder or nothing where a CSV is read, and a FIFO where one is written, are refused at
// once (no sweep is played first, nothing waits for a reader).
TEST_F(BalanceSweep, SpecialFilesAreRefusedAtOnce) {
    fs::create_directories(dir / "out");
    // The sweep writes its rows to matches.csv inside the --out folder, so the pipe sits exactly
    // where that output would go.
    ASSERT_EQ(::mkfifo((dir / "out" / "matches.csv").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir / "in.csv").c_str(), 0644), 0);
    fs::create_directory(dir / "folder.csv");
    const std::string d = dir.string();
    // An unusable output exits with 1, an unusable input with 2. The second case has both faults
    // and expects 1 with the FIFO message, so the output is checked before the inputs.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* why;
    } cases[] = {
        {{"balance", "--levels", "1", "--seeds", "1", "--out", d + "/out"}, 1, "it is a FIFO"},
        {{"balance", "merge", d + "/out/matches.csv", d + "/folder.csv"}, 1, "it is a FIFO"},
        {{"balance", "merge", d + "/m.csv", d + "/in.csv"}, 2, "a named pipe"},
        {{"balance", "merge", d + "/m.csv", d + "/folder.csv"}, 2, "a folder"},
        {{"balance", "merge", d + "/m.csv", d + "/none.csv"}, 2, "no such file"},
    };
    for (const auto& c : cases) {
        testing_support::GameProcessOptions within;
        // Opening a pipe with no partner can block forever; the limit turns such a hang into a
        // failed test.
        within.limit = std::chrono::seconds(10);
        const auto run = testing_support::RunGameProcess(c.args, within);
        ASSERT_FALSE(run.timedOut) << c.args.back() << " still waiting\n" << run.log;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << "\n" << run.log;
        EXPECT_NE(run.log.find(c.why), std::string::npos) << run.log;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "out" / "matches.csv")) << "what was there stays";
}

TEST(MatchCsv, FieldsWithCommasQuotesAndLineBreaksReadBackAsWritten) {
    MatchRow row;
    row.job = 3;
    row.experiment = "sweep";
    // The comma and quotes here, and the line break in picks, are the characters that would split
    // a field if written unquoted.
    row.roster = "archer:fire@2,explosive;mage:\"x\"";
    row.picks = "fire\nfire@2";
    // 61.25 is exact in binary, so rounding can't blur the comparison.
    row.matchTime = 61.25;
    row.replay = "cartguard --headless --autoplay --seed 1 --level 1";
    std::ostringstream out;
    // The row is written twice because a line break misread in the first copy would shift the
    // second, which is the one compared.
    MatchCsv::Write(out, {row, row});
    std::istringstream in(out.str());
    const auto rows = MatchCsv::Read(in, "test");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(MatchCsv::Line(rows[1]), MatchCsv::Line(row));
    // Checked directly as well, since equal lines only show that both rows are written alike.
    EXPECT_EQ(rows[1].roster, row.roster);
    EXPECT_EQ(rows[1].picks, row.picks);
}

}  // namespace
