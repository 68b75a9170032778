// Names read from the save: the player's own and the leaderboard's made-up ones read as valid
// names whatever the file holds (cut to 16 characters, or the key's default when nothing usable is
// left), each damaged text is reported once in a line that stays short and plain, and reading never
// writes the save.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "data/LeaderbordDatabase.h"
#include "data/PlayerName.h"
#include "data/ProfileDatabase.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Puts sound and damaged texts under the name keys of an in-memory store, reads them through
// ProfileDatabase and LeaderbordDatabase, and counts the warnings that a log capture collects. One
// table of shapes serves both fronts, so they have to clean a name by the same rules and may
// differ only in their default. For each row the order is store, clear the log, read twice, then
// count, which is how a repeated warning would show. The remaining tests cover an absent key and
// the wording of the warning itself.
const std::string kGrin = "\xF0\x9F\x98\x80";  // one emoji, two 16-bit units
// 4194304 bytes, far beyond a usable name, to show that neither the result nor the warning grows
// with the stored text.
constexpr std::size_t kFourMiB = 4u << 20;

// A text short enough to print when a check fails.
std::string Shown(const std::string& text) {
    // The size is added so that long texts of different lengths still compare as different after
    // the cut.
    return text.size() <= 64 ? text : text.substr(0, 64) + "... (" + std::to_string(text.size()) + " bytes)";
}

// Repeats a whole byte sequence, which std::string's fill constructor can't do because it repeats
// a single char. An emoji here takes four bytes.
std::string Times(const std::string& piece, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += piece;
    return out;
}

class StoredName : public ::testing::Test {
protected:
    void SetUp() override { platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore()); }
    void TearDown() override { platform::KeyValueStore::SetCurrent(nullptr); }
    static platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }
    // Part of the fixture, so each test starts with a capture of its own and no entries from the
    // test before.
    platform::LogCapture log;
};

struct Shape {
    const char* what;
    std::string stored;
    std::string read;  // as the player's name; "Player" where nothing usable is left
};

const std::vector<Shape>& Shapes() {
    // Length counts 16-bit units, from 3 to 16, after controls and invalid bytes are dropped. Nine
    // emoji are 18 units and lose one; fifteen letters plus an emoji make 17, so the emoji goes
    // whole instead of being split. Some literals are written in two pieces because a hex escape
    // would swallow a following letter such as b or e as another digit.
    static const std::vector<Shape> shapes = {
        {"a typed name", "\xC3\x89lo\xC3\xAFse", "\xC3\x89lo\xC3\xAFse"},
        {"sixteen letters", "abcdefghijklmnop", "abcdefghijklmnop"},
        {"three spaces", "   ", "   "},
        {"seventeen letters", "abcdefghijklmnopq", "abcdefghijklmnop"},
        {"4 MiB", "Zed" + std::string(kFourMiB, 'x'), "Zed" + std::string(13, 'x')},
        {"nine emoji", Times(kGrin, 9), Times(kGrin, 8)},
        {"an emoji past the sixteenth unit", std::string(15, 'a') + kGrin, std::string(15, 'a')},
        {"a tab and a newline", "Ann\tLee\n", "AnnLee"},
        {"DEL and a C1 control", "Bo\x7f" "b\xC2\x85y", "Boby"},
        {"bytes that are not UTF-8", "\xFF\xFEZ\x80" "ed", "Zed"},
        {"a cut sequence at the end", "abc\xC3", "abc"},
        {"an overlong NUL", "\xC0\x80" "abc", "abc"},
        {"an encoded surrogate", "\xED\xA0\x80" "abc", "abc"},
        {"a NUL byte", std::string("ab\0c", 4), "abc"},
        {"two letters", "Al", "Player"},
        {"empty", "", "Player"},
        {"control characters only", "\x01\x02\x03\x04", "Player"},
        {"two letters among bad bytes", "\xFF" "A\x01" "l\xFE", "Player"},
    };
    return shapes;
}

TEST_F(StoredName, AStoredNameReadsAsAValidNameAndIsLeftAsStored) {
    const struct {
        const char* key;
        std::function<std::string()> read;
        // The front's own default: an opponent without a usable name reads as empty, not as
        // "Player".
        std::string nothingUsable;
    } fronts[] = {
        {"profile-name", ProfileDatabase::GetProfileName, "Player"},
        {"leaderboard-pseudo-7", [] { return LeaderbordDatabase::GetPseudoOpponent(7); }, ""},
    };
    for (const auto& front : fronts) {
        for (const Shape& s : Shapes()) {
            SCOPED_TRACE(std::string(front.key) + " holding " + s.what);
            Store().SetString(front.key, s.stored);
            // Clears the previous row's warnings, so the count below belongs to this row alone.
            log.Clear();
            // The table writes "Player" for nothing usable; this turns it into the default of the
            // front under test.
            const std::string expected = s.read == "Player" ? front.nothingUsable : s.read;
            EXPECT_EQ(Shown(front.read()), Shown(expected));
            EXPECT_TRUE(player_name::IsValid(expected) || expected == front.nothingUsable);
            EXPECT_EQ(Shown(Store().GetString(front.key)), Shown(s.stored)) << "reading writes nothing back";
            // The second read must give the same name without a second warning, which the count
            // below checks.
            EXPECT_EQ(Shown(front.read()), Shown(expected));
            // Damage means that the reading differs from the stored text. An empty text is
            // therefore damage for the player's name, which reads "Player", but not for the
            // leaderboard, where empty is also the default.
            const bool damaged = s.stored != expected;
            // Has to be an ASSERT: the lines below index the first entry, which would not exist
            // after a failure.
            ASSERT_EQ(log.entries().size(), damaged ? 1u : 0u) << "a damaged name is reported once, a valid one never";
            if (damaged) {
                EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Warning);
                EXPECT_TRUE(log.ContainsText(front.key));
            }
        }
    }
}

TEST_F(StoredName, AnAbsentNameIsTheKeysDefaultAndNoDamage) {
    EXPECT_EQ(ProfileDatabase::GetProfileName(), "Player");
    EXPECT_EQ(LeaderbordDatabase::GetPseudoOpponent(3), "") << "an unnamed row";
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(Store().Entries().empty());
}

TEST_F(StoredName, TheWarningIsOneShortPlainLineWhateverTheNameHolds) {
    // The line break and the quotes try to end the log line or its quoted part early, and the long
    // tail of invalid bytes tries to flood it.
    Store().SetString("profile-name", "Eve\n[error] forged \"line\"" + std::string(kFourMiB, '\xFF'));
    // The newline is dropped and the rest cut at 16: "Eve" is 3, "[error]" 7, the space 1 and
    // "forge" 5.
    EXPECT_EQ(ProfileDatabase::GetProfileName(), "Eve[error] forge");
    EXPECT_EQ(ProfileDatabase::GetProfileName(), "Eve[error] forge");
    ASSERT_EQ(log.entries().size(), 1u);
    const std::string& message = log.entries()[0].message;
    EXPECT_LT(message.size(), 200u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    // The warning quotes the stored text, not the cleaned one, with newline, quote and invalid
    // bytes as hex escapes.
    EXPECT_NE(message.find("profile-name \"Eve\\x0A[error] forged \\x22line\\x22\\xFF"), std::string::npos)
        << message;
    // 25 bytes of text plus 4194304 bytes of filler give the 4194329 reported.
    EXPECT_NE(message.find("(4194329 bytes) is damaged; using \"Eve[error] forge\""), std::string::npos) << message;

    // Another damaged text under the same key is news.
    Store().SetString("profile-name", "x");
    EXPECT_EQ(ProfileDatabase::GetProfileName(), "Player");
    EXPECT_EQ(log.entries().size(), 2u);
    EXPECT_TRUE(log.ContainsText("profile-name \"x\" is damaged; using \"Player\""));
}

}  // namespace
