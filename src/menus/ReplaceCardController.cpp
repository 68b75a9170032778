/*
 * Fills the replace panel's card and passes a cancel click up to the deck screen; both are
 * searched for in the hierarchy at each call, so no reference to them is kept.
 */
#include "menus/ReplaceCardController.h"

#include "menus/CardCollectionController.h"
#include "menus/DeckMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void ReplaceCardController::Awake() {
    if (platform::Button* b = cancelButton.get()) b->onClick.AddListener([this] { OnCancelClick(); });
}

void ReplaceCardController::SetCurrentCard(HeroType heroType) {
    // The true argument takes in inactive objects.
    if (auto* card = gameObject()->GetComponentInChildren<CardCollectionController>(true)) card->SetData(heroType, true);
}

void ReplaceCardController::OnCancelClick() {
    if (auto* deck = gameObject()->GetComponentInParent<DeckMenuController>(true)) deck->CloseReplaceCard();
}
