#pragma once
// The headless runner's inspection output: the active scene (every object with its components'
// public state, and the sound's state under "audio", see Audio.h) and the store (every key with
// its kind and value), as JSON.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class Scene;
class KeyValueStore;

nlohmann::json DumpScene(Scene& scene);
nlohmann::json DumpStore(KeyValueStore& store);
// Pretty-printed, newline-terminated, into a regular file or a new one; false with the reason in
// `error` when the file cannot be written.
bool WriteJsonFile(const std::string& path, const nlohmann::json& value, std::string& error);

}  // namespace platform
