#pragma once
// Where a watched rewarded video pays out. The targets (the race HUD, the level screen, the menu
// navigator) belong to scenes that come and go, while the ad scheduler lives for the whole process
// and its results may arrive after the scene that asked for them has died. So the scheduler reaches
// them only through these routes, looked up when an outcome is delivered.
//
// The scene that owns a target sets its route once, to a call through that manager's weak
// instance, answering whether the manager was there:
//     AdRewardRoutes::revive = [] { return HudMenuManager::instance && (HudMenuManager::instance->Revive(), true); };
// An unset route, or one whose manager is gone, answers false and the scheduler writes a log line.
#include "profile/MConstants.h"

#include <functional>

namespace vd {

struct AdRewardRoutes {
    using Route = std::function<bool()>;
    using PopupRoute = std::function<bool(SubMenuNames)>;

    static inline Route revive;             // race HUD: revive the fallen rider
    static inline Route gameOverByNoRevive; // race HUD: end the race without a revive
    static inline Route unlockLevel;        // level screen: unlock the next level
    static inline PopupRoute showMenuPopup; // menu navigator: show a popup (congratulation, no video)

    static void clear() {
        revive = nullptr;
        gameOverByNoRevive = nullptr;
        unlockLevel = nullptr;
        showMenuPopup = nullptr;
    }
};

} // namespace vd
