#pragma once
// What a player's name is, wherever it comes from: typed into the name entry, or read back from
// the save (the player's own and the leaderboard's made-up ones). A name is valid UTF-8 of
// MIN_LENGTH to MAX_LENGTH characters, counted in 16-bit units (spaces included), with no control
// character (Unicode's Cc: a tab, a newline, DEL, the C1 controls), which would break every label
// it is shown in.
//
// A stored name that is not one is a damaged value of the save, like a negative count: it is used
// within range and reported once, and reading never writes it back.
#include <cstddef>
#include <string>
#include <string_view>

namespace player_name {

constexpr std::size_t MIN_LENGTH = 3;
constexpr std::size_t MAX_LENGTH = 16;

bool IsValid(std::string_view name);

// The usable part of a stored text: its characters in order, less the bytes that are not UTF-8
// and the control characters, cut at MAX_LENGTH units on a character boundary; `fallback` when
// fewer than MIN_LENGTH units are left. A valid name comes back unchanged. The walk ends where the
// kept part is full, so a huge text costs no more than its first few characters.
std::string Usable(std::string_view stored, std::string_view fallback);

// The name under `key` of the current store (`fallback` when absent), made Usable; when that
// changed it, the stored text is reported once (RangeWarning.h) and left as it is.
std::string Read(std::string_view key, std::string_view fallback);

}  // namespace player_name
