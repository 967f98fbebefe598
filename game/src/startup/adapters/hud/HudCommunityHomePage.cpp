/*
 * Creates the home page's detail view and parses a community answer into a temporary record, of
 * which only the hunter ID is kept.
 */
#include "startup/adapters/hud/HudCommunityHomePage.h"

#include "character/OwnManager.h"
#include "community/character/detail/HomeCharacterDetail.h"
#include "community_model/CommunityCharInfo.h"

#include <stdexcept>

namespace jqv {

CharacterDetailPart* HudCommunityHomePage::createCharacterDetail()
{
    return HomeCharacterDetail::create();
}

bool HudCommunityHomePage::updateCommunityCharInfo(const json11::Json& answer, std::string& error)
{
    CommunityCharInfo info;
    try {
        // A std::invalid_argument becomes false plus an error text, and the own character keeps
        // its old ID.
        info.updateInfo(answer);
    } catch (const std::invalid_argument& failure) {
        error = failure.what();
        return false;
    }
    // A missing manager is not a failure; the parsed answer still counts as success.
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->setHunterID(info.m_bodyInfo.m_hunterID);
    }
    return true;
}

} // namespace jqv
