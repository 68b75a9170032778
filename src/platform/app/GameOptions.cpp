/*
 * Keeps two process-wide tables: the registered options, in order of registration, and the values
 * given for this run. They are independent: a value is stored under its flag without consulting
 * the registered list.
 */
#include "platform/app/GameOptions.h"

#include <map>

namespace platform {
namespace {
std::vector<GameOption>& Registered() {
    static std::vector<GameOption> options;
    return options;
}
std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> values;
    return values;
}
}  // namespace

// Registering a flag again replaces the entry in place, so flags stay unique.
void GameOptions::Register(GameOption option) {
    for (GameOption& o : Registered())
        if (o.flag == option.flag) {
            o = std::move(option);
            return;
        }
    // Growth may move the entries, so a pointer from Find must not be held across Register.
    Registered().push_back(std::move(option));
}

const GameOption* GameOptions::Find(const std::string& flag) {
    for (const GameOption& o : Registered())
        if (o.flag == flag) return &o;
    return nullptr;
}

const std::vector<GameOption>& GameOptions::All() { return Registered(); }

std::optional<std::string> GameOptions::Value(const std::string& flag) {
    auto it = Values().find(flag);
    if (it == Values().end()) return std::nullopt;
    return it->second;
}

void GameOptions::SetValue(const std::string& flag, std::string value) { Values()[flag] = std::move(value); }

void GameOptions::ClearValues() { Values().clear(); }

}  // namespace platform
