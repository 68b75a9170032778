// The save read without being touched: its file (and its write-ahead log, which may hold the
// latest progress) are copied into a temporary folder and opened there, with every check the
// save gets; the usable keys go into a memory store, and the copy is removed.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteStore.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A save is small: anything much larger, or not a regular file, is not worth copying.
constexpr std::uintmax_t kLargestCopied = 64u << 20;

bool CopyIfRegular(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    const fs::file_status status = fs::status(from, ec);
    if (ec || !fs::is_regular_file(status)) return false;
    if (fs::file_size(from, ec) > kLargestCopied || ec) return false;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

}  // namespace

std::unique_ptr<KeyValueStore> CopyOfSave(const fs::path& file) {
    auto memory = MakeMemoryStore();
    std::string pattern = (fs::temp_directory_path() / "cartguard-save-copy-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Debug::LogWarning("Cannot copy the save to read it; the profile starts empty");
        return memory;
    }
    const fs::path folder = pattern;
    const fs::path copy = folder / "save.db";
    if (CopyIfRegular(file, copy)) {
        CopyIfRegular(file.string() + "-wal", copy.string() + "-wal");
        const auto store = SqliteStore::Open(copy);
        for (const StoreEntry& e : store->Entries()) {
            if (e.kind == StoreValueKind::Int)
                memory->SetInt(e.key, e.intValue);
            else if (e.kind == StoreValueKind::String)
                memory->SetString(e.key, e.stringValue);
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return memory;
}

}  // namespace platform
