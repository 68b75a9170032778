#pragma once
// Builders of the level scenes' ability choice panel and experience bar.
namespace platform {
class Transform;
}

namespace content {

// Under the scene's canvas, above the menus.
void BuildChoicePanel(platform::Transform* canvas);
// Under the HUD's content, below its header.
void BuildExperienceBar(platform::Transform* hudContent);

}  // namespace content
