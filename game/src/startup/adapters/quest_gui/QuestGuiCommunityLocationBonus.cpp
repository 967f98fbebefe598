/*
 * Serves the quest screens' location bonus from GpsInfoController and the GpsBoard window. Bonus
 * figures are returned directly, while the search and submit requests report through callbacks,
 * whose response objects are reduced to a plain value or a bare signal. Character IDs are
 * converted between the port's CUIDs and the 64-bit numbers that the controller and the board use.
 */
#include "startup/adapters/quest_gui/QuestGuiCommunityLocationBonus.h"

#include "community/GpsBoard.h"
#include "community_model/CommunityNumbers.h"
#include "community_model/GpsInfoController.h"
#include "gui/WindowManager.h"
#include "network/field/GpsSearchLocationBonus_Response.h"

namespace jqv {

int QuestGuiCommunityLocationBonus::getBonusNum(int kind, int characterCount, int alreadyUsed) const
{
    return GpsInfoController::getBonusNum(kind, characterCount, alreadyUsed);
}

int QuestGuiCommunityLocationBonus::getCharNum(int kind, int bonus) const
{
    return GpsInfoController::getCharNum(kind, bonus);
}

bool QuestGuiCommunityLocationBonus::isBonusMax(int kind, int characterCount) const
{
    // The port has no third input for this question, so a fixed 0 is passed.
    return GpsInfoController::isBonusMax(kind, characterCount, 0);
}

bool QuestGuiCommunityLocationBonus::isBonusRatesData(int kind) const
{
    return GpsInfoController::isBonusRatesData(kind);
}

void QuestGuiCommunityLocationBonus::requestSearchLocationBonus(int kind,
                                                                const std::function<void(int)>& answer)
{
    GpsInfoController::requestSearchLocationBonus(kind, [answer](GpsSearchLocationBonus_Response* pResponse) {
        if (answer) {
            // A null response is reported as kind 0, so the screen gets an answer even when no
            // response came.
            answer(pResponse ? pResponse->kind : 0);
        }
    });
}

bool QuestGuiCommunityLocationBonus::requestSubmitCharLocation(const std::function<void()>& answer)
{
    // The response is ignored, so the answer only says that the request has finished, not that it
    // succeeded. The controller's return value is passed through separately.
    return GpsInfoController::requestSubmitCharLocation([answer](GpsSubmitCharLocation_Response*) {
        if (answer) {
            answer();
        }
    });
}

void QuestGuiCommunityLocationBonus::requestGpsPlayerFriendListAdd(const Characters& characters)
{
    std::vector<std::uint64_t> ids;
    ids.reserve(characters.size());
    for (const GmClProto::t_CUID& cuid : characters) {
        ids.push_back(community::toU64(cuid));
    }
    GpsInfoController::requestGpsPlayerFriendListAdd(ids);
}

void QuestGuiCommunityLocationBonus::openGpsBoard(const BoardCallback& onClose, int alreadyUsed)
{
    GpsBoard::CreateParam param;
    // Without a close callback the result callback stays as CreateParam made it, so the board
    // isn't given a wrapper around an empty function.
    if (onClose) {
        // Turns the board's numbers back into CUIDs in the same order; an empty result still calls
        // onClose, with an empty list.
        param.resultCallback = [onClose](const std::vector<std::uint64_t>& ids) {
            Characters characters;
            characters.reserve(ids.size());
            for (const std::uint64_t id : ids) {
                characters.push_back(community::toCUID(id));
            }
            onClose(characters);
        };
    }
    param.usedBonusCount = alreadyUsed;
    GpsBoard::createOrOpen(param);
}

void QuestGuiCommunityLocationBonus::closeGpsBoard()
{
    gui::WindowManager::executeCloseWindow<GpsBoard>();
}

} // namespace jqv
