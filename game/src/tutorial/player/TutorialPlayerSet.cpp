/*
 * Assembles everything the tutorial manager runs on: the HUD layers, the sealer and a map from
 * topic to player. Each player gets its own list of event flags and a plain pointer to the same
 * layers object, which the returned parts own. The players are therefore usable only while those
 * layers live.
 */
#include "tutorial/player/TutorialPlayerSet.h"

#include "tutorial/overlay/TutorialHUDLayers.h"
#include "tutorial/player/TutorialPlayerApproachEnemy.h"
#include "tutorial/player/TutorialPlayerBattle.h"
#include "tutorial/player/TutorialPlayerCommunity.h"
#include "tutorial/player/TutorialPlayerDeviceCodeConfirm.h"
#include "tutorial/player/TutorialPlayerDeviceCodeInput.h"
#include "tutorial/player/TutorialPlayerEquip.h"
#include "tutorial/player/TutorialPlayerFusion.h"
#include "tutorial/player/TutorialPlayerHunterQuest.h"
#include "tutorial/player/TutorialPlayerReceiveQuest.h"
#include "tutorial/player/TutorialPlayerSpecialQuest.h"
#include "tutorial/seal/TutorialSealer.h"

#include <algorithm>

namespace jqv {

TutorialManager::Parts TutorialPlayerSet::makeParts()
{
    TutorialManager::Parts parts;
    auto pLayers = std::make_unique<TutorialHUDLayers>();
    // Taken before the move below, which leaves pLayers null. The layers object itself stays where
    // it is on the heap, so this pointer remains valid after the move and after the parts are
    // returned.
    const TutorialHUDLayers* pView = pLayers.get();
    parts.pLayers = std::move(pLayers);
    parts.pSealer = std::make_unique<TutorialSealer>();
    parts.players[TutorialManager::kApproachEnemy] =
        std::make_unique<TutorialPlayerApproachEnemy>(std::vector<int>{61}, pView);
    // Shares flag 61 with the approach topic above, so that one flag concerns both players.
    parts.players[TutorialManager::kReceiveQuest] =
        std::make_unique<TutorialPlayerReceiveQuest>(std::vector<int>{61}, pView);
    parts.players[TutorialManager::kBattle] =
        std::make_unique<TutorialPlayerBattle>(std::vector<int>{60}, pView);
    parts.players[TutorialManager::kCommunity] =
        std::make_unique<TutorialPlayerCommunity>(std::vector<int>{70, 71}, pView);
    parts.players[TutorialManager::kEquip] =
        std::make_unique<TutorialPlayerEquip>(std::vector<int>{62, 63}, pView);
    // The last flag equals TutorialPlayerFusion::kFlagDone, which that player sends itself, so the
    // two must change together. The equipment topic's 63 is tied to its kFlagDone likewise.
    parts.players[TutorialManager::kFusion] =
        std::make_unique<TutorialPlayerFusion>(std::vector<int>{64, 65}, pView);
    parts.players[TutorialManager::kHunterQuest] =
        std::make_unique<TutorialPlayerHunterQuest>(std::vector<int>{74, 75}, pView);
    parts.players[TutorialManager::kSpecialQuest] =
        std::make_unique<TutorialPlayerSpecialQuest>(std::vector<int>{72, 73}, pView);
    parts.players[TutorialManager::kDeviceCodeConfirm] =
        std::make_unique<TutorialPlayerDeviceCodeConfirm>(std::vector<int>{76}, pView);
    parts.players[TutorialManager::kDeviceCodeInput] =
        std::make_unique<TutorialPlayerDeviceCodeInput>(std::vector<int>{77}, pView);
    return parts;
}

} // namespace jqv
