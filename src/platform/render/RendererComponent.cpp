/*
 * Gives each component its number from a process-wide counter, sorts it by its transform's
 * position and adds its sorting order to the JSON description.
 */
#include "platform/render/RendererComponent.h"

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"

namespace platform {

namespace {
std::uint64_t nextCreationIndex = 1;
}

RendererComponent::RendererComponent() : _creationIndex(nextCreationIndex++) {}

Vector3 RendererComponent::sortingPosition() const { return transform().position(); }

void RendererComponent::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["sortingOrder"] = sortingOrder;
}

}  // namespace platform
