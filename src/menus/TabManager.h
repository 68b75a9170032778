#pragma once
// The main menu's bar of tabs: tells which tab was chosen and slides the indicator under it.
// Showing the chosen tab's content is the main menu's work (see showTabContent).
//
// Contracts of OnClick(tab), walking tabControllers in bar order:
//  - every other tab is deselected (also tabs that were not selected);
//  - a tab touched again while it is the last one chosen changes nothing;
//  - otherwise it becomes the last one chosen and is asked to Select(); only if it accepts does
//    the indicator move to it (world X, 0.2 s) and its content get shown. So a locked or
//    coming-soon tab leaves no tab selected and the content as it was, and touching the previous
//    tab afterwards selects it anew.
// Nothing is selected when the bar starts: until the first touch the looks are the authored ones.
#include <functional>
#include <utility>
#include <vector>

#include "menus/TabType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace platform {
class RectTransform;
}  // namespace platform

class TabController;

class TabManager : public platform::Behaviour {
public:
    static constexpr float INDICATOR_DURATION = 0.2f;

    platform::Handle<platform::RectTransform> indicator;
    std::vector<platform::Handle<TabController>> tabControllers;
    // Called with the type of a tab that has just been selected (BATTLE, HERO, UPGRADE or RANK),
    // after the indicator has started moving; the main menu shows that tab's content.
    std::function<void(TabType)> showTabContent;

    void Start() override;
    void OnDestroy() override;

    void OnClick(TabController* tabSelected);
    void SetIndicatorPosition(TabController* tabSelected);
    TabController* GetTabController(TabType tabType) const;

private:
    void ShowContent(TabType tabType);

    platform::Handle<TabController> _tabSelected;
    // The listeners this bar added to its tabs' buttons, removed when the bar goes.
    std::vector<std::pair<platform::Handle<TabController>, platform::ListenerToken>> _listeners;
};
