#pragma once
// Moving a damaged data file out of the way. The player's data is never deleted: a file the
// game cannot read is renamed next to itself so that it can still be inspected or recovered.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct CorruptFile {
    // Renames `file` to "<file>.corrupt-<unix time>" and each companion "<file><suffix>" that
    // exists to "<file>.corrupt-<unix time><suffix>" (so an SQLite file keeps its "-wal" beside
    // it). An existing name is never overwritten: a counter is appended ("...-2") instead.
    // Returns the new name of `file`, or nothing when it could not be renamed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          const std::vector<std::string_view>& companionSuffixes = {});
};

}  // namespace platform
