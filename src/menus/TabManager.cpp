/*
 * Turns clicks on the tabs' buttons into one selection for the whole bar. Start adds a listener
 * per button; a click goes to OnClick, which updates the tabs and, when the chosen one accepts,
 * moves the indicator and calls showTabContent. _tabSelected holds the last tab touched, which may
 * have refused.
 */
#include "menus/TabManager.h"

#include "menus/TabController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

void TabManager::Start() {
    for (const platform::Handle<TabController>& tab : tabControllers) {
        TabController* controller = tab.get();
        platform::Button* button = controller ? controller->GetButton() : nullptr;
        if (!button) continue;
        const platform::ListenerToken token =
            button->onClick.AddListener([self = platform::Handle<TabManager>(this), tab] {
                if (TabManager* bar = self.get()) bar->OnClick(tab.get());
            });
        // The token lets OnDestroy remove just this listener and leave those added to the same
        // button by others.
        _listeners.emplace_back(tab, token);
    }
}

void TabManager::OnDestroy() {
    for (const auto& [tab, token] : _listeners)
        if (TabController* controller = tab.get())
            if (platform::Button* button = controller->GetButton()) button->onClick.RemoveListener(token);
    _listeners.clear();
}

void TabManager::OnClick(TabController* tabSelected) {
    if (!tabSelected) return;
    // A copy: a content shown from here may change the bar.
    const std::vector<platform::Handle<TabController>> tabs = tabControllers;
    for (const platform::Handle<TabController>& handle : tabs) {
        TabController* tab = handle.get();
        if (!tab) continue;
        if (tab != tabSelected) {
            tab->Deselect();
        } else if (_tabSelected.get() != tabSelected) {
            // Stored before the content callback, so a callback that clicks the same tab again
            // does not select it twice.
            _tabSelected = tabSelected;
            if (tabSelected->Select()) {
                SetIndicatorPosition(tabSelected);
                // Runs inside the walk: with tabs A, B, C and B touched, A is deselected before
                // the content is shown and C only afterwards.
                ShowContent(tabSelected->tabType);
            }
        }
    }
}

void TabManager::SetIndicatorPosition(TabController* tabSelected) {
    platform::RectTransform* marker = indicator.get();
    if (!marker || !tabSelected) return;
    platform::Transform* target = tabSelected->GetRectTransform();
    // GetRectTransform is filled in the tab's Awake, so it is null before that.
    if (!target) target = &tabSelected->transform();
    // World X is used so that the marker and the tab need not share a parent.
    platform::TransformTweens::MoveX(*marker, target->position().x, INDICATOR_DURATION);
}

TabController* TabManager::GetTabController(TabType tabType) const {
    // Empty handles are skipped, and the first tab in bar order wins if two share a type.
    for (const platform::Handle<TabController>& handle : tabControllers)
        if (TabController* tab = handle.get(); tab && tab->tabType == tabType) return tab;
    return nullptr;
}

void TabManager::ShowContent(TabType tabType) {
    switch (tabType) {
        case TabType::BATTLE:
        case TabType::HERO:
        case TabType::UPGRADE:
        case TabType::RANK:
            if (showTabContent) showTabContent(tabType);
            break;
        case TabType::SOON_1:
        case TabType::SOON_2: break;  // never selected
    }
}
