#pragma once

#include "community/platformfriend/gui/PlatformFriendInGameCharaInfo.h"

#include <cstdint>
#include <string>

namespace json11 {
class Json;
} // namespace json11

namespace jqv {

// One friend on the publisher's platform, completed with its character in this game. The open id is
// the platform's secret of that friend: nothing prints it.
class PlatformFriendInfo {
public:
    PlatformFriendInfo(std::string nickName, std::string openID);
    PlatformFriendInfo(const PlatformFriendInfo&) = default;
    PlatformFriendInfo& operator=(const PlatformFriendInfo&) = default;
    virtual ~PlatformFriendInfo() = default;

    // `ownWorld` is the world the answer reports for the player; `element` one entry of its "body".
    void update(int ownWorld, const json11::Json& element);
    void setFavoriteFriend(bool favorite) { m_inGameChara.setFavoriteFriend(favorite); }

    bool isRegistered() const { return m_inGameChara.isRegistered(); }
    int getWorldNumber() const { return m_inGameChara.getWorld(); }
    // True when the friend's character is on the player's own world.
    bool isWorldNumber() const { return m_ownWorld == m_inGameChara.getWorld(); }
    // True when the friend plays on the player's own world.
    bool isInGameChara() const { return isRegistered() && isWorldNumber(); }
    const std::string& getNickName() const { return m_nickName; }
    const std::string& getOpenID() const { return m_openID; }
    std::uint64_t getCUID() const { return m_inGameChara.getCUID(); }
    const std::string& getInGameCharName() const { return m_inGameChara.getCharName(); }
    // "name(nickname)" for a friend in game, else the nickname alone.
    std::string getCharName() const;
    // The character's appearance for a friend in game, else the shared default appearance.
    const ShapeInfo& getShapeInfo() const;
    const std::string& getJobName() const { return m_inGameChara.getJobName(); }
    int getLevel() const { return m_inGameChara.getJobLevel(); }
    std::uint32_t getOverallPower() const { return m_inGameChara.getOverallPower(); }
    bool isFavoriteFriend() const { return m_inGameChara.isFavoriteFriend(); }

    static const ShapeInfo& defaultShapeInfo();

private:
    int m_ownWorld = 0;
    std::string m_nickName;
    std::string m_openID;
    PlatformFriendInGameCharaInfo m_inGameChara;
};

} // namespace jqv
