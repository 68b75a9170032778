#pragma once
// One offer card of the ability choice: an ability (new, with "NEW SKILL", or an upgrade, with a
// star per level) or a hero ("ADD NEW HERO"). Tapping an ability card selects it (the slots then
// show where it can go) or, tapped again, deselects it; tapping a hero card adds the hero at once.
#include <optional>
#include <vector>

#include "data/Ability.h"
#include "data/Hero.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
class AbilityManager;

class AbilityItemController : public platform::Behaviour {
public:
    platform::Handle<platform::Image> containerImage;
    platform::Handle<platform::Image> iconContainerImage;
    std::vector<platform::Handle<platform::Image>> upgradeLevelStars;  // their common grandparent is the star row
    platform::Handle<platform::Text> newSkillText;
    platform::Handle<platform::Text> nameAbility;
    platform::Handle<platform::Text> descriptionAbility;
    platform::Handle<platform::Image> iconAbility;

    void SetData(const AbilityPtr& ability);
    void SetData(const Hero& hero);
    void OnSelect();
    void OnDeselect();
    const AbilityPtr& GetCurrentAbility() const { return _currentAbility; }
    const std::optional<Hero>& GetCurrentHero() const { return _currentHero; }
    bool IsSelected() const { return _isSelect; }

    void Describe(nlohmann::json& out) const override;

private:
    AbilityManager* Manager() const;
    void SetStarRowActive(bool active);
    void SetOnClick(std::function<void()> onClick);

    bool _isSelect = false;
    AbilityPtr _currentAbility;
    std::optional<Hero> _currentHero;
};
