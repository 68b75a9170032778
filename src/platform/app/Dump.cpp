#include "platform/app/Dump.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/AtomicFile.h"
#include "platform/store/KeyValueStore.h"

namespace platform {
namespace {

// Four decimals: enough to read a match, and free of last-bit noise in the text.
double Round(double v) {
    // For example, 1.23456 becomes 12345.6, rounds to 12346 and gives 1.2346.
    const double r = std::round(v * 10000.0) / 10000.0;
    // A tiny negative such as -0.00001 rounds to negative zero, which compares equal to 0 and is
    // replaced.
    return r == 0 ? 0.0 : r;  // no "-0.0"
}

nlohmann::json Vec(const Vector3& v) { return nlohmann::json::array({Round(v.x), Round(v.y), Round(v.z)}); }

void RoundAll(nlohmann::json& j) {
    // Integers, strings and booleans pass through unchanged; arrays and objects are rounded in
    // place, child by child.
    if (j.is_number_float()) {
        j = Round(j.get<double>());
    } else if (j.is_structured()) {
        for (auto& child : j) RoundAll(child);
    }
}

void DumpObject(const GameObject& o, nlohmann::json& out) {
    nlohmann::json obj;
    obj["path"] = o.path();
    obj["name"] = o.name;
    obj["tag"] = o.tag;
    obj["active"] = o.activeSelf();
    obj["activeInHierarchy"] = o.activeInHierarchy();
    obj["position"] = Vec(o.transform().position());
    obj["rotation"] = Vec(o.transform().eulerAngles());
    obj["scale"] = Vec(o.transform().lossyScale());
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : o.components()) {
        nlohmann::json cj;
        cj["type"] = c->TypeName();
        c->Describe(cj);
        // Components write raw numbers, so rounding here covers whatever Describe added, at any
        // depth.
        RoundAll(cj);
        components.push_back(std::move(cj));
    }
    obj["components"] = std::move(components);
    // The list is flat: a parent is added before its children, and the path shows where each
    // object belongs.
    out.push_back(std::move(obj));
    for (auto& child : o.children()) DumpObject(*child, out);
}

}  // namespace

nlohmann::json DumpScene(Scene& scene) {
    nlohmann::json out;
    out["scene"] = scene.name();
    out["time"] = Round(Time::timeAsDouble());
    out["frame"] = Time::frameCount();
    nlohmann::json objects = nlohmann::json::array();
    for (GameObject* root : scene.GetRootGameObjects()) DumpObject(*root, objects);
    out["objects"] = std::move(objects);
    out["audio"] = Audio::Describe();
    return out;
}

// A valid entry: {"kind": "int" | "string", "value": ...}. An unusable one (which reads as the
// default) as it is stored: {"kind": "unusable", "problem": why, "stored": {"kind": ...,
// "int_value": ..., "string_value": ...}}, each column an integer (exact to 64 bits), a string,
// null, {"real": number} ("inf", "-inf" when not finite) or {"blob": "lowercase hex"}.
nlohmann::json DumpStore(KeyValueStore& store) {
    const auto stored = [](const StoredValue& v) -> nlohmann::json {
        switch (v.type) {
            case StoredValue::Type::Null: return nullptr;
            case StoredValue::Type::Integer: return v.integer;
            case StoredValue::Type::Text: return v.bytes;
            case StoredValue::Type::Real:
                if (std::isfinite(v.real)) return {{"real", v.real}};
                return {{"real", v.real > 0 ? "inf" : "-inf"}};
            case StoredValue::Type::Blob: {
                static constexpr char kDigits[] = "0123456789abcdef";
                std::string hex;
                for (const unsigned char c : v.bytes) hex += {kDigits[c >> 4], kDigits[c & 15]};
                return {{"blob", hex}};
            }
        }
        return nullptr;
    };
    nlohmann::json out = nlohmann::json::object();
    for (const StoreEntry& e : store.Entries()) {
        if (e.kind == StoreValueKind::Int)
            out[e.key] = {{"kind", "int"}, {"value", e.intValue}};
        else if (e.kind == StoreValueKind::String)
            out[e.key] = {{"kind", "string"}, {"value", e.stringValue}};
        else
            out[e.key] = {{"kind", "unusable"},
                          {"problem", e.problem},
                          {"stored",
                           {{"kind", stored(e.stored.kind)},
                            {"int_value", stored(e.stored.intValue)},
                            {"string_value", stored(e.stored.stringValue)}}}};
    }
    return out;
}

// Written whole or not at all: a full disk or a short write leaves the old file as it was. Only a
// regular file (or a new one) is written: a FIFO, a device or a socket is refused, never waited on.
bool WriteJsonFile(const std::string& path, const nlohmann::json& value, std::string& error) {
    error = ReplaceableFileProblem(path);
    if (!error.empty()) return false;
    return WriteFileAtomically(path, value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                               &error);
}

}  // namespace platform
