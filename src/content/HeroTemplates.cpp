// The hero templates "Prefabs/Hero/archer" .. "viking". A hero stands at the cart's front edge
// with its weapon; behind it, on the cart's deck, runs its row of four ability slots (index 0 the
// farthest back) with a link marker between neighbours, and under the row the sweep indicator
// grows toward the front once per cooldown.
//
// Layout in the hero's local space (z toward the monsters): the row sits ROW_Z behind the hero, so
// slot i stands at z = ROW_Z + SlotController::RowZ(i). The indicator's leading edge sits at
// EDGE of the indicator's length, which makes it travel 4 slot steps per cycle; with ROW_Z as
// chosen, the slots light at 1/8, 3/8, 5/8 and 7/8 of the cycle, slot 0 first.
#include "content/Content.h"

#include <string>

#include "battle/HeroController.h"
#include "battle/LinkController.h"
#include "battle/PhysicsLayers.h"
#include "battle/SlotController.h"
#include "battle/UpIconController.h"
#include "content/ContentKit.h"
#include "data/Hero.h"
#include "data/HeroHelpers.h"
#include "data/HeroType.h"
#include "platform/assets/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace content {
namespace {

constexpr int kSlots = 4;
// The hero's place on the cart, from the cart's centre: at its front edge (the cart sets x).
constexpr float kPlaceOnCartZ = 16.1f;
constexpr float kSlotSize = 6.f;
constexpr float kBackgroundScale = 0.36f;  // the 160 px container: 5.8 units of the 6-unit slot
constexpr float kIconScale = 0.4f;         // the 120 px icon: 4.8 units
// Edge travel per cycle = FADE_TRAVEL + FADE_LENGTH * EDGE = 4 slot steps.
constexpr float kEdge = (4 * SlotController::ROW_STEP - HeroController::FADE_TRAVEL) / HeroController::FADE_LENGTH;
// Slot 0 lights when the edge (+ margin) reaches it, at an eighth of the cycle.
constexpr float kRowZ = HeroController::FADE_START_Z + HeroController::TRIGGER_MARGIN +
                        (4 * SlotController::ROW_STEP) / 8.f - SlotController::RowZ(0);

// Drawing orders: the deck's slots under the heroes, the heroes under the monsters.
constexpr int kOrderSweep = 20;
constexpr int kOrderSlot = 30;
constexpr int kOrderLink = 40;
constexpr int kOrderFigure = 50;
constexpr int kOrderHealth = 8000;

platform::SpriteRenderer* Flat(const std::string& name, Transform* parent, const std::string& sprite,
                               const Vector3& at, float scale, int order) {
    GameObject* o = FlatSpriteObject(name, parent, sprite, at, order);
    o->transform().SetLocalScale({scale, scale, 1});
    return o->GetComponent<platform::SpriteRenderer>();
}

void Slot(int index, Transform* row) {
    GameObject* slot = platform::CreateGameObject("Slot " + std::to_string(index), row);
    slot->transform().SetLocalPosition({0, 0, SlotController::RowZ(index)});
    auto& collider = slot->AddComponent<platform::BoxCollider>();
    collider.isTrigger = true;
    collider.size = {kSlotSize, 2.f, kSlotSize};
    collider.categoryBits = Layers::Hero;
    collider.maskBits = 0;  // pointer picking only: nothing on the battlefield meets a slot

    auto& controller = slot->AddComponent<SlotController>();
    controller.index = index;
    controller.containerIcon = Flat("Frame", &slot->transform(), "Images/slot-disable", {0, 0, 0}, kSlotSize / 6.4f, kOrderSlot);
    // The ability fills its slot, so that it reads at a glance on a phone.
    controller.abilityBackgroundIcon = Flat("Background", &slot->transform(), "Images/Ability/Container/gray", {0, 0.1f, 0},
                                            kBackgroundScale, kOrderSlot + 1);
    controller.abilityIcon = Flat("Icon", &slot->transform(), "", {0, 0.2f, 0}, kIconScale, kOrderSlot + 2);

    GameObject* level = platform::CreateGameObject("Level", &slot->transform());
    level->transform().SetLocalPosition({2.f, 0.3f, -2.f});
    Flat("Badge", &level->transform(), "Images/slot-level", {0, 0, 0}, 1.f, kOrderSlot + 3);
    GameObject* text = platform::CreateGameObject("Text", &level->transform());
    text->transform().SetLocalPosition({0, 0.1f, 0});
    text->transform().SetLocalEulerAngles({90, 0, 0});
    auto& label = text->AddComponent<platform::TextMesh>();
    label.fontSize = 30;
    label.characterSize = 0.5f;
    label.sortingOrder = kOrderSlot + 4;
    controller.upgradeLevelText = &label;
    level->SetActive(false);
}

void Link(int index, Transform* row) {
    GameObject* link = platform::CreateGameObject("Link " + std::to_string(index), row);
    link->transform().SetLocalPosition({0, 0.5f, SlotController::RowZ(index) - SlotController::ROW_STEP / 2});
    link->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
    auto& controller = link->AddComponent<LinkController>();
    controller.index = index;
    platform::SpriteRenderer* glow = Flat("Glow", &link->transform(), "Images/Particles/dot", {0, 0, 0}, 1.6f, kOrderLink);
    glow->color = Color(1, 1, 1, 0.7f);
    glow->gameObject()->SetActive(false);
    controller.icon = glow;
    controller.iconContainer = Flat("Icon", &link->transform(), "", {0, 0.1f, 0}, LinkController::ICON_REST_SCALE, kOrderLink + 1);
}

GameObject* HeroTemplate(HeroType type, Transform* parent) {
    const std::string name = HeroHelpers::GetHeroData(type, 1).GetHeroName();
    GameObject* root = platform::CreateGameObject("Hero " + name, parent);
    root->transform().SetLocalPosition({0, 0, kPlaceOnCartZ});
    auto& hero = root->AddComponent<HeroController>();

    Flat("Figure", &root->transform(), "Images/Hero/Figure/" + name, {0, 0.5f, 2.f}, 1.f, kOrderFigure);
    GameObject* weapon = platform::CreateGameObject("Weapon", &root->transform());
    weapon->transform().SetLocalPosition({0, 1.f, 2.f});
    Flat("Picture", &weapon->transform(), "Images/Hero/Weapon/" + name, {0, 0.2f, 2.5f}, 1.f, kOrderFigure + 1);
    GameObject* start = platform::CreateGameObject("Projectile Start Point", &weapon->transform());
    start->transform().SetLocalPosition({0, -1.f, 5.5f});  // the shots fly at the monsters' height
    hero.weapon = &weapon->transform();
    hero.projectileStartPoint = &start->transform();

    // The indicator lies flat: its local y runs along the row, and the cycle scales it.
    GameObject* fade = platform::CreateGameObject("Fade Model", &root->transform());
    fade->transform().SetLocalPosition({0, 0.1f, HeroController::FADE_START_Z});
    fade->transform().SetLocalEulerAngles({90, 0, 0});
    fade->transform().SetLocalScale({13.f, 0.f, 1.f});
    GameObject* bar = FlatSpriteObject("Bar", &fade->transform(), "Images/Hero/sweep", {0, kEdge / 2, 0}, kOrderSweep);
    bar->transform().SetLocalEulerAngles({0, 0, 0});
    bar->transform().SetLocalScale({0.1f, 0.1f * kEdge, 1.f});
    GameObject* edge = platform::CreateGameObject("Trigger Fade", &fade->transform());
    edge->transform().SetLocalPosition({0, kEdge, 0});
    hero.fadeModel = &fade->transform();
    hero.triggerFade = &edge->transform();

    GameObject* row = platform::CreateGameObject("Slots", &root->transform());
    row->transform().SetLocalPosition({0, 0.2f, kRowZ});
    for (int i = 0; i < kSlots; ++i) Slot(i, &row->transform());
    for (int i = 1; i < kSlots; ++i) Link(i, &row->transform());
    // Each slot takes its link marker by index.
    for (auto* slot : row->GetComponentsInChildren<SlotController>()) slot->SetIndex(slot->index, false);

    HealthBarObject(&root->transform(), {0, 2.f, 8.f}, "Images/health-bar-fill-red", kOrderHealth);
    return root;
}

// The up icon marks a slot whose ability the chosen card would level up. It is made as a child of
// the slot's ability icon (already flat, at the icon's scale), so it sits in the icon's corner.
GameObject* UpIcon(Transform* parent) {
    GameObject* root = platform::CreateGameObject("UpIcon", parent);
    root->transform().SetLocalPosition({4.f, 4.f, -0.5f});
    root->AddComponent<UpIconController>();
    GameObject* arrow = platform::CreateGameObject("Arrow", &root->transform());
    arrow->transform().SetLocalScale({3.f, 3.f, 1.f});
    FlatSprite(*arrow, "Images/icon-up", kOrderSlot + 5);
    return root;
}

}  // namespace

void RegisterHeroTemplates() {
    platform::Resources::RegisterTemplate("Prefabs/UpIcon", UpIcon);
    for (HeroType type : {HeroType::ARCHER, HeroType::SOLDIER, HeroType::MAGE, HeroType::ASSASSIN, HeroType::VIKING}) {
        const std::string name = HeroHelpers::GetHeroData(type, 1).GetHeroName();
        platform::Resources::RegisterTemplate("Prefabs/Hero/" + name,
                                              [type](Transform* parent) { return HeroTemplate(type, parent); });
    }
}

}  // namespace content
