// The key-value store's contract, run against both back ends: defaults, kinds, deletion, key
// order and byte-exact strings. Then what only the save file does: persistence, its layout on
// disk, what happens to a file that is not a store, and to rows the game never writes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/Dump.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace {

using platform::KeyValueStore;
using platform::StoreValueKind;
using store_testing::TempFolder;

using namespace std::string_literals;

// ---- both back ends ----

class StoreBackends : public ::testing::TestWithParam<const char*> {
protected:
    // The parameter picks the back end by its text: "Memory" gives the in-memory store, and any
    // other value opens a SQLite store in the test's own folder. A new back end therefore needs a
    // branch here as well as an entry in the instantiation below.
    void SetUp() override {
        platform::SetLogQuiet(true);
        store = std::string(GetParam()) == "Memory" ? platform::MakeMemoryStore()
                                                      : platform::OpenSqliteStore(folder / "save.db");
    }
    // A normal store operation must not log, so one stray entry fails whichever test ran. The
    // streamed message is evaluated only on failure, which is why calling front() is fine here:
    // the log then has an entry.
    void TearDown() override { EXPECT_TRUE(log.entries().empty()) << log.entries().front().message; }

    // Members are destroyed in reverse order, so the store closes its file before the log capture
    // ends and before the folder goes. Keep the store last.
    TempFolder folder;
    platform::LogCapture log;
    std::unique_ptr<KeyValueStore> store;
};

// Leaving out the default gives 0 or the empty string. The last two checks show that reading an
// absent key does not create it.
TEST_P(StoreBackends, AbsentKeysReadAsTheCallersDefault) {
    EXPECT_EQ(store->GetInt("coin-count", 42), 42);
    EXPECT_EQ(store->GetInt("coin-count"), 0);
    EXPECT_EQ(store->GetString("profile-name", "Player"), "Player");
    EXPECT_EQ(store->GetString("profile-name"), "");
    EXPECT_FALSE(store->HasKey("coin-count"));
    EXPECT_TRUE(store->Entries().empty());
}

TEST_P(StoreBackends, ValuesComeBackExactly) {
    // The values overwrite one another under a single key. The default, 9, is not among them, so a
    // lost write would show up as 9 instead of passing by chance.
    for (std::int32_t v : {0, -1, 75, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        store->SetInt("gem-count", v);
        EXPECT_EQ(store->GetInt("gem-count", 9), v);
    }
    // The s suffix keeps all 10 characters of "nul\0inside"; as a plain C string it would end
    // after "nul". The literal with accents is split after \xB0 because a hex escape takes in each
    // hex digit that follows, and the "1" would become part of it.
    const std::string strings[] = {
        "",
        "Player",
        "Joueur n\xC2\xB0" "1 \xC3\xA9t\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x8E\xAE",  // accents, CJK, emoji
        "nul\0inside"s,
        "\xFF\xFE not UTF-8",
        std::string(10000, 'x'),  // larger than a page of the file
    };
    for (const std::string& s : strings) {
        store->SetString("profile-name", s);
        const std::string back = store->GetString("profile-name", "default");
        EXPECT_EQ(back.size(), s.size());
        EXPECT_EQ(back, s);
    }
}

// A key has one kind at a time, and reads do not convert. The string "3" read as an integer gives
// the default -7, not 3, and HasKey stays true even while a read falls back to its default.
TEST_P(StoreBackends, AKeyHeldAsTheOtherKindReadsAsTheDefault) {
    store->SetInt("deck-hero", 3);
    EXPECT_EQ(store->GetString("deck-hero", "none"), "none");
    EXPECT_TRUE(store->HasKey("deck-hero"));

    store->SetString("deck-hero", "3");  // a write changes the kind
    EXPECT_EQ(store->GetInt("deck-hero", -7), -7);
    EXPECT_EQ(store->GetString("deck-hero"), "3");

    store->SetInt("deck-hero", 4);
    EXPECT_EQ(store->GetString("deck-hero", "none"), "none");
    EXPECT_EQ(store->GetInt("deck-hero"), 4);
}

// Two of the keys share the prefix "upgrade-", so a deletion that matched by prefix would take
// both. Three keys are written and one is deleted, which leaves the two counted at the end; the
// repeated and the unknown deletion must not change that.
TEST_P(StoreBackends, DeleteRemovesOnlyThatKey) {
    store->SetInt("upgrade-level", 5);
    store->SetInt("upgrade-attack-damage", 2);
    store->SetString("profile-name", "Ana");

    store->DeleteKey("upgrade-level");
    store->DeleteKey("upgrade-level");  // already gone: nothing happens
    store->DeleteKey("never-written");

    EXPECT_FALSE(store->HasKey("upgrade-level"));
    EXPECT_EQ(store->GetInt("upgrade-level", 1), 1);
    EXPECT_EQ(store->GetInt("upgrade-attack-damage"), 2);
    EXPECT_EQ(store->GetString("profile-name"), "Ana");
    EXPECT_EQ(store->Entries().size(), 2u);
}

// Keys go in out of order and must come back by unsigned byte value: the empty key, Z (0x5A), a
// (0x61), a-2, b (0x62), then the lead byte 0xC3. A key sorts before a longer one that it begins.
// Comparing signed chars would wrongly put 0xC3 first, as a negative number.
TEST_P(StoreBackends, EntriesListEveryKeyInByteOrder) {
    store->SetString("b", "two");
    store->SetInt("\xC3\xA9t\xC3\xA9", 6);  // "été": a lead byte above ASCII sorts last
    store->SetInt("a-2", -3);
    store->SetInt("Z", 1);
    store->SetString("", "empty key");
    store->SetInt("a", 5);

    const std::vector<platform::StoreEntry> entries = store->Entries();
    struct Expected {
        std::string key;
        StoreValueKind kind;
        std::int32_t i;
        std::string s;
    };
    // In each row only the field that matches the kind counts; the 0 or "" in the other one is a
    // filler that the loop below does not compare.
    const std::vector<Expected> expected = {
        {"", StoreValueKind::String, 0, "empty key"}, {"Z", StoreValueKind::Int, 1, ""},
        {"a", StoreValueKind::Int, 5, ""},            {"a-2", StoreValueKind::Int, -3, ""},
        {"b", StoreValueKind::String, 0, "two"},      {"\xC3\xA9t\xC3\xA9", StoreValueKind::Int, 6, ""},
    };
    // This has to be an ASSERT: the loop indexes entries by the expected size and would read past
    // the end of a shorter list.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_EQ(entries[i].kind, expected[i].kind);
        if (expected[i].kind == StoreValueKind::Int)
            EXPECT_EQ(entries[i].intValue, expected[i].i);
        else
            EXPECT_EQ(entries[i].stringValue, expected[i].s);
    }
}

// Follows one key through nested scopes: coin-count is 5, becomes 7 in the outer transaction and
// is deleted in the inner one. The outer scope must see that deletion at once, and it must still
// hold after both have closed. Neither calls Commit, so the end of the scope is enough to keep the
// changes.
TEST_P(StoreBackends, ATransactionsWritesAreReadAtOnceAndAChangeSetAppliesInOrder) {
    store->SetInt("coin-count", 5);
    {
        KeyValueStore::Transaction outer(*store);
        store->SetInt("coin-count", 7);
        {
            KeyValueStore::Transaction inner(*store);
            store->DeleteKey("coin-count");
            store->SetString("profile-name", "Ana");
        }
        EXPECT_FALSE(store->HasKey("coin-count"));
        EXPECT_EQ(store->GetString("profile-name"), "Ana");
        // The same key appears twice on purpose. Applied in the order given, "Bo" is the last word
        // on profile-name; applied in reverse, the nullopt change would come after it and the
        // final read would not give "Bo".
        store->Apply({{"gem-count", 3}, {"profile-name", std::nullopt}, {"profile-name", "Bo"}});
    }
    EXPECT_FALSE(store->HasKey("coin-count"));
    EXPECT_EQ(store->GetInt("gem-count"), 3);
    EXPECT_EQ(store->GetString("profile-name"), "Bo") << "a later change of the same key wins";
}

// These strings serve twice: SetUp compares them to choose the back end, and the lambda uses them
// as the test name's suffix, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothBackEnds, StoreBackends, ::testing::Values("Memory", "Sqlite"),
                         [](const auto& info) { return std::string(info.param); });

// ---- the save file ----

// Reads the file through SQLite directly, as another tool would.
struct RawFile {
    // sqlite3_open creates the database if there is none, and the tests below rely on that to
    // build files by hand without the game's store. The object owns the connection until it goes
    // out of scope.
    explicit RawFile(const std::filesystem::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK); }
    // SQLite refuses to close a connection that still has open statements, so this depends on Rows
    // having finalized its own.
    ~RawFile() { sqlite3_close(db); }
    // Returns one string per row with the columns joined by "|", for example
    // "coin-count|0|15|NULL". Integers come back as their decimal text, and an SQL NULL as the
    // word NULL, so it cannot be told apart from a stored text "NULL". Stepping stops at the first
    // result that is not a row, so an error midway shows as rows that are absent.
    std::vector<std::string> Rows(const char* sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const auto* text = sqlite3_column_text(s, c);
                row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            rows.push_back(row);
        }
        // Finalizing also ends the read. A statement left open could hold an old view of the file
        // and keep the connection from closing.
        sqlite3_finalize(s);
        return rows;
    }
    sqlite3* db = nullptr;
};

// Unlike the fixture above, this one opens no store and does not check the log by itself. Each
// test opens the file when it needs to, often several times, and states which log entries it
// expects.
class StoreSqlite : public ::testing::Test {
protected:
    void SetUp() override { platform::SetLogQuiet(true); }
    TempFolder folder;
    platform::LogCapture log;
};

// A second connection watches the file while the store is changing it. It sees only what has been
// committed, so it shows when writes land, which the store's own reads cannot, as they include
// pending changes.
TEST_F(StoreSqlite, ATransactionReachesTheFileOnlyWhenTheOutermostCloses) {
    const auto file = folder / "save.db";
    auto store = platform::SqliteStore::Open(file);
    store->SetInt("coin-count", 1);
    RawFile other(file);
    // An entry fills just one of the two value columns, so coalesce picks the one in use and the
    // query works for both kinds.
    const char* sql = "SELECT key || '=' || coalesce(int_value, string_value) FROM entries ORDER BY key";
    {
        KeyValueStore::Transaction outer(*store);
        store->SetInt("coin-count", 2);
        {
            KeyValueStore::Transaction inner(*store);
            store->SetInt("gem-count", 3);
        }
        store->Checkpoint();  // a quiet moment inside a change lands nothing of it
        // The inner transaction has closed and a checkpoint was asked for, yet the file still
        // shows the old value 1 and no gem-count. The two pending writes are one from each level:
        // coin-count from the outer and gem-count from the inner.
        EXPECT_EQ(other.Rows(sql), (std::vector<std::string>{"coin-count=1"}));
        EXPECT_EQ(store->pendingWrites(), 2u);
        // Committing by hand lets the test see the pending count fall to 0 while the transaction
        // object still exists. Its destructor then runs after a commit and must leave the result
        // as it is.
        outer.Commit();
        EXPECT_EQ(store->pendingWrites(), 0u);
    }
    EXPECT_EQ(other.Rows(sql), (std::vector<std::string>{"coin-count=2", "gem-count=3"}));
}

// The first store writes on both sides of a checkpoint, so the reopened one must find data from
// the main file and from the log alike. gem-count is set and then deleted after the checkpoint, to
// show that a deletion lasts as well as a write.
TEST_F(StoreSqlite, WritesSurviveReopeningInTheDocumentedLayout) {
    const auto file = folder / "save.db";
    {
        auto store = platform::SqliteStore::Open(file);
        ASSERT_TRUE(store);
        store->SetInt("trophies-count", 120);
        store->SetString("profile-name", "Zo\xC3\xA9");
        store->Checkpoint();
        store->SetInt("coin-count", 15);  // after the checkpoint: only in the log until the store closes
        store->SetInt("gem-count", 1);
        store->DeleteKey("gem-count");
    }
    {
        auto store = platform::SqliteStore::Open(file);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetInt("trophies-count"), 120);
        EXPECT_EQ(store->GetString("profile-name"), "Zo\xC3\xA9");
        EXPECT_EQ(store->GetInt("coin-count"), 15);
        EXPECT_FALSE(store->HasKey("gem-count"));
        EXPECT_TRUE(store->IntegrityOk());
    }
    // Both stores are closed by now, so this reads what is really on disk. The journal mode is
    // recorded in the file, which is why a fresh connection reports "wal". Kind 0 uses int_value
    // and leaves string_value NULL; kind 1 does the reverse.
    RawFile raw(file);
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(raw.Rows("SELECT key, kind, int_value, string_value FROM entries ORDER BY key"),
              (std::vector<std::string>{"coin-count|0|15|NULL", "profile-name|1|NULL|Zo\xC3\xA9",
                                        "trophies-count|0|120|NULL"}));
    EXPECT_TRUE(log.entries().empty());
}

// Each case leaves a file at the save path that the store must not trust. All cases reuse one
// path, so the later ones also show that an earlier file moved aside is never overwritten.
TEST_F(StoreSqlite, AFileThatIsNotAStoreIsMovedAsideAndAFreshStoreStarts) {
    const auto file = folder / "save.db";
    // Writes 300 values of 200 bytes, about 60,000 bytes in all, so the table needs many pages and
    // its root page holds structure that the damage can break.
    const auto damagedStore = [&] {
        {
            auto store = platform::SqliteStore::Open(file);
            for (int i = 0; i < 300; ++i) store->SetString("key-" + std::to_string(i), std::string(200, 'v'));
        }
        // Read only after the store's scope has ended, since closing brings the logged writes into
        // the main file. With pages of 4096 bytes, page 2 starts at offset 4096, so the header on
        // page 1 stays intact and the file still looks like a database.
        std::string bytes = store_testing::ReadFile(file);
        for (std::size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = '\x5a';  // page 2: the table's root, header and cell pointers
        return bytes;
    };
    // A sound save, then `sql` run on it by another program.
    const auto changed = [&](std::string sql) {
        // The returned function runs later, inside the loop, so it copies sql, whose parameter is
        // gone by then, and refers to file, which outlives it. The empty string it returns tells
        // the loop that the file is already written.
        return [&file, sql] {
            platform::SqliteStore::Open(file)->SetInt("coin-count", 1);
            // The store in the line above is a temporary and has closed by now. This connection
            // closes in turn when the function returns, so the change is in the main file before
            // the loop reads its bytes.
            RawFile other(file);
            EXPECT_EQ(sqlite3_exec(other.db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
            return std::string();
        };
    };
    // The game's table made by hand in another shape.
    const auto shaped = [&](std::string createTable) {
        return [&file, createTable] {
            RawFile other(file);
            EXPECT_EQ(sqlite3_exec(other.db, createTable.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << createTable;
            return std::string();
        };
    };
    // The game's table made by a program with a collation of its own, which the game lacks.
    const auto ownCollation = [&](std::string createTable) {
        // A collation is registered on a connection, while the file keeps only its name. Once this
        // connection closes, the table names an ordering that other connections do not know. Two
        // rows are inserted, so the keys really have been ordered by it.
        return [&file, createTable] {
            RawFile other(file);
            // Swapping the operands reverses the order: for "a" and "b" the result is positive, so
            // "b" sorts first. The lengths must be used, because SQLite does not promise a
            // terminating nul here.
            const auto backwards = [](void*, int an, const void* a, int bn, const void* b) {
                const std::string x(static_cast<const char*>(a), an), y(static_cast<const char*>(b), bn);
                return y.compare(x);
            };
            EXPECT_EQ(sqlite3_create_collation(other.db, "backwards", SQLITE_UTF8, nullptr, backwards), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(other.db, createTable.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << createTable;
            return std::string();
        };
    };
    // A table "entries" declared straight into the schema, as a program that writes the schema itself may.
    const auto declared = [&](std::string createTable) {
        // SQLite would refuse to run this CREATE VIRTUAL TABLE without its module, so the row goes
        // straight into the schema table, with root page 0 because a virtual table has no pages of
        // its own. The statement is pasted between single quotes and must not contain one.
        return [&file, createTable] {
            RawFile other(file);
            const std::string sql = "PRAGMA writable_schema = ON; INSERT INTO sqlite_schema VALUES ('table', 'entries', "
                                    "'entries', 0, '" + createTable + "')";
            EXPECT_EQ(sqlite3_exec(other.db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other.db);
            return std::string();
        };
    };
    // A sound save whose header byte `at` is then set to `value`.
    const auto header = [&](std::size_t at, char value) {
        // Starts from a sound save so that one header byte is the only thing wrong with it. Unlike
        // the makers above, this returns the changed bytes and leaves the writing to the loop.
        return [&file, at, value] {
            platform::SqliteStore::Open(file)->SetInt("coin-count", 1);
            std::string bytes = store_testing::ReadFile(file);
            bytes[at] = value;
            return bytes;
        };
    };
    // The column list the store accepts, shared by the cases whose fault lies elsewhere, such as a
    // table with a rowid, a CHECK or STRICT. Cases about a column spell out the whole table and
    // change one thing in it.
    const std::string columns = "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, string_value TEXT";
    struct Case {
        const char* name;
        std::function<std::string()> make;  // writes the file, or returns the bytes to write
        const char* reason;                 // what the log names
    };
    // The header cases use offsets from SQLite's file format. Setting byte 16 to 7, for example,
    // turns the page size 4096 (0x1000) into 1792 (0x0700), which is not a power of two. The later
    // cases are valid databases that differ from the store's own table in one respect, so the
    // reason in the log must name that respect.
    const Case cases[] = {
        {"garbage bytes", [] { return "\x13\x37 this is not a database \x00\xff"s + std::string(5000, '#'); }, "not an SQLite database"},
        {"damaged page", damagedStore, "check"},
        {"write version SQLite opens read-only", header(18, 3), "unsupported file format (write version 3"},
        {"read version SQLite refuses", header(19, 4), "read version 4"},
        {"page size", header(16, 7), "page size"},
        {"text encoding", header(59, 9), "text encoding"},
        {"foreign schema", shaped("CREATE TABLE entries (id INTEGER, payload BLOB)"), "table \"entries\""},
        {"another table", changed("CREATE TABLE scores (n INTEGER)"), "table \"scores\""},
        {"a trigger", changed("CREATE TRIGGER wipe AFTER INSERT ON entries BEGIN DELETE FROM entries; END"), "trigger \"wipe\""},
        {"a view", changed("CREATE VIEW coins AS SELECT * FROM entries"), "view \"coins\""},
        {"an index", changed("CREATE INDEX by_kind ON entries (kind)"), "index \"by_kind\""},
        {"a rowid table", shaped("CREATE TABLE entries (" + columns + ")"), "not WITHOUT ROWID"},
        {"a column's type", shaped("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, int_value INTEGER, string_value TEXT) WITHOUT ROWID"), "column \"kind\" is TEXT"},
        {"an extra column", shaped("CREATE TABLE entries (" + columns + ", extra BLOB) WITHOUT ROWID"), "5 columns"},
        {"a missing NOT NULL", shaped("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER, int_value INTEGER, string_value TEXT) WITHOUT ROWID"), "NOT NULL"},
        {"a default", shaped("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER DEFAULT 5, string_value TEXT) WITHOUT ROWID"), "default"},
        {"another primary key", shaped("CREATE TABLE entries (key TEXT NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, string_value TEXT, PRIMARY KEY (key, kind)) WITHOUT ROWID"), "primary key"},
        {"keys compared without case", shaped("CREATE TABLE entries (key TEXT COLLATE NOCASE PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, string_value TEXT) WITHOUT ROWID"), "NOCASE"},
        {"a check", shaped("CREATE TABLE entries (" + columns + ", CHECK (kind = 7)) WITHOUT ROWID"), "CHECK"},
        {"strict", shaped("CREATE TABLE entries (" + columns + ") STRICT, WITHOUT ROWID"), "STRICT"},
        {"keys compared by a collation the game lacks",
         ownCollation("CREATE TABLE entries (key TEXT COLLATE backwards PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                      "int_value INTEGER, string_value TEXT) WITHOUT ROWID; INSERT INTO entries VALUES ('a', 0, 1, NULL), "
                      "('b', 0, 2, NULL)"),
         "backwards"},
        {"a virtual table of a module the game lacks", declared("CREATE VIRTUAL TABLE entries USING elsewhere(" + columns + ")"),
         "elsewhere"},
    };
    std::size_t movedAside = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left a good store at this path. It must go first, or the makers that
        // create the table by hand would find one already there.
        std::filesystem::remove(file);
        std::string bytes = c.make();
        // Either way, bytes ends up holding exactly what is in the file, to be compared later with
        // the copy that was moved aside.
        if (!bytes.empty())
            store_testing::WriteFile(file, bytes);
        else
            bytes = store_testing::ReadFile(file);
        // Planted last, once no connection is open, so that SQLite does not process or delete it
        // beforehand. It carries the name SQLite gives a database's log, and it has to move along
        // with its file, not stay beside the fresh store.
        store_testing::WriteFile(file.string() + "-wal", "a log that belongs to the file");
        // Making the file may have used the store too; from here on the log covers only the open
        // under test, which must add exactly one entry.
        log.Clear();

        auto store = platform::OpenSqliteStore(file);
        store->SetInt("coin-count", 7);

        ASSERT_EQ(log.entries().size(), 1u) << log.entries().back().message;
        EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Error);
        EXPECT_TRUE(log.ContainsText("\"" + file.string() + "\" cannot be opened as a store"))
            << log.entries()[0].message;
        EXPECT_TRUE(log.ContainsText(c.reason)) << log.entries()[0].message;
        EXPECT_FALSE(store->writeProblem());
        // Files set aside in earlier cases stay in the folder, so the expected count grows by one
        // each time: 1 after the first case, 2 after the second. A lower count would mean that one
        // had been overwritten.
        std::vector<std::string> aside;  // the files themselves, not their companions
        for (const auto& name : folder.NamesStartingWith("save.db.corrupt-"))
            if (!name.ends_with("-wal") && !name.ends_with("-shm")) aside.push_back(name);
        ASSERT_EQ(aside.size(), ++movedAside);
        // The copy from this case is recognised by its content, since its name does not say which
        // case made it. Its log must have kept the same base name, or SQLite could no longer pair
        // the two.
        bool kept = false;
        for (const auto& name : aside) {
            if (store_testing::ReadFile(folder / name) != bytes) continue;
            kept = true;
            EXPECT_EQ(store_testing::ReadFile(folder / (name + "-wal")), "a log that belongs to the file");
        }
        EXPECT_TRUE(kept) << "the damaged file's bytes are kept unchanged";

        // Closing first makes the next open a real reopening of the file. A single entry proves
        // that no row of the refused file was carried over, and the log count still stands at 1
        // from the first open.
        store.reset();
        auto reopened = platform::SqliteStore::Open(file);
        EXPECT_EQ(reopened->GetInt("coin-count"), 7);
        EXPECT_EQ(reopened->Entries().size(), 1u);
        EXPECT_EQ(log.entries().size(), 1u) << "the fresh store opens without complaint";
    }
}

// Rows the game never writes, put in the file by hand: each reads as the default (as a key of the
// other kind does), is logged once however often it is read, and is listed and exported as it
// really is; the game's own rows around them read and export as always. A write replaces one.
TEST_F(StoreSqlite, RowsTheGameNeverWritesReadAsTheDefaultAndAreLoggedOnceAndListedAsStored) {
    const auto file = folder / "save.db";
    // The temporary store creates the table in its proper shape and closes at the end of the
    // statement. The odd rows below then sit in a file whose layout is accepted, so only their
    // values are at fault.
    platform::SqliteStore::Open(file)->SetInt("coin-count", 1);
    using nlohmann::json;
    struct Case {
        const char* key;
        const char* row;        // kind, int_value, string_value as SQL
        std::int32_t readsAs;   // GetInt(key, -4)
        const char* readsAsText;  // GetString(key, "none")
        const char* problem;    // in the log and the export; empty for a row the game writes
        json exported;          // the key's object in the `store` export
    };
    const json none = nullptr;
    // Builds the export expected for a bad row: the problem in words, and the three columns as
    // stored. A REAL or BLOB is wrapped in an object naming its type, so it cannot be mistaken for
    // an ordinary number or string.
    const auto unusable = [](const char* problem, json kind, json intValue, json stringValue) {
        return json{{"kind", "unusable"}, {"problem", problem},
                    {"stored", {{"kind", kind}, {"int_value", intValue}, {"string_value", stringValue}}}};
    };
    // The integers sit on both sides of the 32-bit limits: 2147483647 is read, 2147483648 gives
    // the default -4. 'seven' and 1.5 keep their types in an INTEGER column because SQLite
    // converts only what fits without loss. 9e999 overflows to infinity, which JSON has no number
    // for, hence the text "inf". In "wide-kind", cutting the kind to 32 bits would give 0 and
    // wrongly read the row as 3.
    const Case cases[] = {
        {"limit", "0, 2147483647, NULL", 2147483647, "none", "", {{"kind", "int"}, {"value", 2147483647}}},
        {"floor", "0, -2147483648, NULL", std::numeric_limits<std::int32_t>::min(), "none", "",
         {{"kind", "int"}, {"value", std::numeric_limits<std::int32_t>::min()}}},
        {"name", "1, NULL, 'Ana'", -4, "Ana", "", {{"kind", "string"}, {"value", "Ana"}}},
        {"big", "0, 2147483648, NULL", -4, "none", "int_value 2147483648 is outside 32 bits",
         unusable("int_value 2147483648 is outside 32 bits", 0, 2147483648LL, none)},
        {"small", "0, -2147483649, NULL", -4, "none", "int_value -2147483649 is outside 32 bits",
         unusable("int_value -2147483649 is outside 32 bits", 0, -2147483649LL, none)},
        {"widest", "0, 9223372036854775807, NULL", -4, "none", "outside 32 bits",
         unusable("int_value 9223372036854775807 is outside 32 bits", 0, std::numeric_limits<std::int64_t>::max(), none)},
        {"text", "0, 'seven', NULL", -4, "none", "int_value is TEXT \"seven\", not an integer",
         unusable("int_value is TEXT \"seven\", not an integer", 0, "seven", none)},
        {"real", "0, 1.5, NULL", -4, "none", "int_value is REAL 1.5, not an integer",
         unusable("int_value is REAL 1.5, not an integer", 0, {{"real", 1.5}}, none)},
        {"endless", "0, 9e999, NULL", -4, "none", "int_value is REAL inf, not an integer",
         unusable("int_value is REAL inf, not an integer", 0, {{"real", "inf"}}, none)},
        {"blob", "0, X'00ff', NULL", -4, "none", "int_value is BLOB of 2 bytes, not an integer",
         unusable("int_value is BLOB of 2 bytes, not an integer", 0, {{"blob", "00ff"}}, none)},
        {"no-int", "0, NULL, 'value in the other column'", -4, "none", "int_value is NULL, not an integer",
         unusable("int_value is NULL, not an integer", 0, none, "value in the other column")},
        {"no-string", "1, NULL, NULL", -4, "none", "string_value is NULL, not text",
         unusable("string_value is NULL, not text", 1, none, none)},
        {"blob-string", "1, NULL, X'416e61'", -4, "none", "string_value is BLOB of 3 bytes, not text",
         unusable("string_value is BLOB of 3 bytes, not text", 1, none, {{"blob", "416e61"}})},
        {"odd-kind", "5, 3, 'x'", -4, "none", "kind 5 is neither 0 (integer) nor 1 (string)",
         unusable("kind 5 is neither 0 (integer) nor 1 (string)", 5, 3, "x")},
        {"wide-kind", "4294967296, 3, NULL", -4, "none", "kind 4294967296 is neither",  // its low 32 bits are 0
         unusable("kind 4294967296 is neither 0 (integer) nor 1 (string)", 4294967296LL, 3, none)},
        {"text-kind", "'int', 3, NULL", -4, "none", "kind TEXT \"int\" is neither",
         unusable("kind TEXT \"int\" is neither 0 (integer) nor 1 (string)", "int", 3, none)},
    };
    {
        RawFile raw(file);
        for (const Case& c : cases) {
            // Keys and rows are pasted into the SQL as they stand, so a new case must not have a
            // quote in its key and must give its three values as valid SQL.
            const std::string sql = std::string("INSERT INTO entries VALUES ('") + c.key + "', " + c.row + ")";
            ASSERT_EQ(sqlite3_exec(raw.db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        // A key stored as bytes rather than text: no read finds it by name.
        ASSERT_EQ(sqlite3_exec(raw.db, "INSERT INTO entries VALUES (X'6b6579', 0, 3, NULL)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    auto store = platform::SqliteStore::Open(file);
    // Whatever the open itself logs is dropped, so the counts below come from the reads and the
    // export alone.
    log.Clear();
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(store->GetInt(c.key, -4), c.readsAs);
            EXPECT_EQ(store->GetString(c.key, "none"), c.readsAsText);
            EXPECT_TRUE(store->HasKey(c.key));
        }
    }
    // The export goes over the same rows once more, after three rounds of reads, and must not log
    // them again. It also reaches the row whose key is a BLOB, which the reads by name cannot.
    const json exported = platform::DumpStore(*store);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::size_t lines = 0;
        for (const auto& e : log.entries()) {
            // The closing quote and the word after it are part of the match, so the key "text"
            // does not also count the line for "text-kind".
            if (e.message.find("\"" + std::string(c.key) + "\" holds") == std::string::npos) continue;
            ++lines;
            EXPECT_EQ(e.level, platform::LogLevel::Warning);
            EXPECT_NE(e.message.find(c.problem), std::string::npos) << e.message;
            EXPECT_NE(e.message.find("reads as the default"), std::string::npos) << e.message;
        }
        EXPECT_EQ(lines, *c.problem ? 1u : 0u) << "logged once, however often it is read or listed";
        EXPECT_EQ(exported[c.key], c.exported) << exported[c.key].dump();
    }
    EXPECT_EQ(exported["coin-count"], (json{{"kind", "int"}, {"value", 1}}));
    // SQLite does not treat a BLOB as equal to a TEXT with the same bytes. The row is therefore
    // listed under "key", while HasKey with that name finds nothing.
    EXPECT_EQ(exported["key"], unusable("the key is BLOB of 3 bytes, not text", 0, 3, none));
    EXPECT_FALSE(store->HasKey("key"));
    // The two extra entries are coin-count and the row with the BLOB key: 16 cases and 2 make 18.
    // Bad rows are exported too, not dropped.
    EXPECT_EQ(exported.size(), std::size(cases) + 2);
    EXPECT_TRUE(log.ContainsText("\"key\" holds a value the game never writes (the key is BLOB of 3 bytes, not text)"));

    store->SetInt("big", 12);  // the game writes the key again: its own value replaces the row
    store->SetString("odd-kind", "y");
    EXPECT_EQ(store->GetInt("big"), 12);
    EXPECT_EQ(store->GetString("odd-kind"), "y");
    // Opened while the first store is still open, so it shows that the two repairs reached the
    // file and are not merely held in memory.
    auto reopened = platform::SqliteStore::Open(file);
    EXPECT_EQ(reopened->GetInt("big"), 12);
    EXPECT_EQ(platform::DumpStore(*reopened)["odd-kind"], (json{{"kind", "string"}, {"value", "y"}}));
}

// A save in either UTF-16 byte order, as another SQLite tool may have made it, is the player's
// save all the same: kept, read as UTF-8, written in its own encoding.
TEST_F(StoreSqlite, ASaveInUtf16IsKeptAndReadCorrectly) {
    // The name mixes characters of two, three and four bytes in UTF-8. The last needs a surrogate
    // pair in UTF-16, so a conversion that handled single units only would garble it.
    const std::string name = "Zo\xC3\xA9 \xE4\xB8\xAD\xF0\x9F\x8E\xAE";
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        SCOPED_TRACE(encoding);
        const auto file = folder / (std::string(encoding) + ".db");
        {
            RawFile raw(file);
            const std::string sql = std::string("PRAGMA encoding = '") + encoding +
                                    "'; CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                    "int_value INTEGER, string_value TEXT) WITHOUT ROWID;"
                                    "INSERT INTO entries VALUES ('coin-count', 0, 40, NULL), ('\xC3\xA9t\xC3\xA9', 0, 2, NULL),"
                                    "('profile-name', 1, NULL, '" + name + "'), ('Z', 1, NULL, '');";
            ASSERT_EQ(sqlite3_exec(raw.db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw.db);
        }
        {
            auto store = platform::SqliteStore::Open(file);
            EXPECT_EQ(store->GetInt("coin-count"), 40);
            EXPECT_EQ(store->GetString("profile-name"), name);
            EXPECT_EQ(store->GetInt("\xC3\xA9t\xC3\xA9"), 2);
            std::vector<std::string> keys;
            for (const auto& e : store->Entries()) keys.push_back(e.key);
            EXPECT_EQ(keys, (std::vector<std::string>{"Z", "coin-count", "profile-name", "\xC3\xA9t\xC3\xA9"}));
            store->SetString("profile-name", "Ana \xC3\xA9");
        }
        EXPECT_EQ(platform::SqliteStore::Open(file)->GetString("profile-name"), "Ana \xC3\xA9");
        // Read after the store has written and closed. An unchanged encoding shows that the save
        // was updated in place and not rebuilt as UTF-8.
        RawFile raw(file);
        EXPECT_EQ(raw.Rows("PRAGMA encoding"), std::vector<std::string>{encoding});
    }
    EXPECT_TRUE(folder.NamesStartingWith("UTF-16le.db.corrupt").empty());
    EXPECT_TRUE(folder.NamesStartingWith("UTF-16be.db.corrupt").empty());
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
}

// SetCurrent takes ownership, so the plain pointer is kept only to check identity and must not be
// used after the store is replaced. Clearing with nullptr does not leave Current without a store:
// the next call gives one that lacks the old coin-count and accepts writes.
TEST(StoreCurrent, IsAMemoryStoreUntilOneIsSetAndAfterItIsCleared) {
    auto mine = platform::MakeMemoryStore();
    KeyValueStore* raw = mine.get();
    KeyValueStore::SetCurrent(std::move(mine));
    EXPECT_EQ(&KeyValueStore::Current(), raw);
    KeyValueStore::Current().SetInt("coin-count", 5);

    KeyValueStore::SetCurrent(nullptr);
    EXPECT_FALSE(KeyValueStore::Current().HasKey("coin-count"));
    KeyValueStore::Current().SetInt("coin-count", 6);
    EXPECT_EQ(KeyValueStore::Current().GetInt("coin-count"), 6);
}

}  // namespace
