#pragma once
// The social screens of the main menu, laid out on the 1080 x 1920 reference canvas:
//  - BuildSearchOverlay: the opponent search (SearchOpponentsController on a full-screen root
//    whose content starts inactive), made as the last child of the main menu's content so it
//    covers everything of the menu, tab bar included;
//  - BuildRankTab: the leaderboard in the rank tab (a LeaderboardPopupController in tab mode,
//    under the tab's heading, its rows scrolling), filling the content object it is given; the
//    main menu's onRankTabShown is to show it;
//  - BuildFindOpponentButton: the battle tab's "FIND OPPONENT" button (FindOpponentButton.h);
//  - RegisterSocialTemplates: the leaderboard row "Prefabs/UI/RowLeaderboardController" and the
//    leaderboard popup "Prefabs/UI/Popup/Leaderboard" (grows from the middle; close button shown
//    in popup mode).
#include "content/ContentKit.h"

class LeaderboardPopupController;

namespace content {

void BuildSearchOverlay(Transform* mainMenuContent);
LeaderboardPopupController& BuildRankTab(Transform* rankContent);
GameObject* BuildFindOpponentButton(Transform* battleContent, Vector2 anchor, Vector2 position);
void RegisterSocialTemplates();

}  // namespace content
