/*
 * Joins a platform friend's nickname and open id with the character data of the web answer. update
 * stores the player's world, and the name and appearance getters use the character only when the
 * friend is registered on that same world. Otherwise they fall back to the nickname and a shared
 * default appearance.
 */
#include "community/platformfriend/gui/PlatformFriendInfo.h"

#include <utility>
#include <vector>

namespace jqv {

namespace {

constexpr int kDefaultPart = 251;

ShapeInfo makeDefaultShapeInfo()
{
    ShapeInfo shape;
    shape.setShapeInfo(0, kDefaultPart, kDefaultPart, kDefaultPart, 0, 0, 0, 0, 0, 0, 0.0f);
    shape.assignSites(std::vector<AvatarTrippleID>(ShapeInfo::kSiteCount, AvatarTrippleID(0)));
    return shape;
}

} // namespace

PlatformFriendInfo::PlatformFriendInfo(std::string nickName, std::string openID)
    : m_nickName(std::move(nickName)), m_openID(std::move(openID))
{
}

void PlatformFriendInfo::update(int ownWorld, const json11::Json& element)
{
    m_ownWorld = ownWorld;
    m_inGameChara.updateInfo(element);
}

std::string PlatformFriendInfo::getCharName() const
{
    if (!isInGameChara()) {
        return m_nickName;
    }
    return m_inGameChara.getCharName() + "(" + m_nickName + ")";
}

const ShapeInfo& PlatformFriendInfo::getShapeInfo() const
{
    return isInGameChara() ? m_inGameChara.getShapeInfo() : defaultShapeInfo();
}

const ShapeInfo& PlatformFriendInfo::defaultShapeInfo()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const ShapeInfo s_default = makeDefaultShapeInfo();
    return s_default;
}

} // namespace jqv
