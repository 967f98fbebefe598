#pragma once

#include "field_avatar/ShapeInfo.h"

#include <cstdint>
#include <string>

namespace json11 {
class Json;
} // namespace json11

namespace jqv {

// A publisher-platform friend's character in this game, as the community web API reports it.
class PlatformFriendInGameCharaInfo {
public:
    PlatformFriendInGameCharaInfo() = default;
    PlatformFriendInGameCharaInfo(const PlatformFriendInGameCharaInfo&) = default;
    PlatformFriendInGameCharaInfo& operator=(const PlatformFriendInGameCharaInfo&) = default;
    virtual ~PlatformFriendInGameCharaInfo() = default;

    // Reads one element of the answer's "body"; the parts it lacks leave their fields unchanged.
    void updateInfo(const json11::Json& element);
    void setFavoriteFriend(bool favorite) { m_isFavorite = favorite; }

    bool isRegistered() const { return m_isRegistered; }
    int getWorld() const { return m_world; }
    std::uint64_t getCUID() const { return m_cuid; }
    const std::string& getCharName() const { return m_charName; }
    int getJobID() const { return m_jobID; }
    const std::string& getJobName() const { return m_jobName; }
    int getJobLevel() const { return m_jobLevel; }
    std::uint32_t getOverallPower() const { return m_overallPower; }
    bool isFavoriteFriend() const { return m_isFavorite; }
    const ShapeInfo& getShapeInfo() const { return m_shapeInfo; }

private:
    void updateExtra(const json11::Json& extra);
    void updateBase(const json11::Json& base);

    bool m_isRegistered = false;
    int m_world = 0;
    std::uint64_t m_cuid = 0;
    std::string m_charName;
    int m_jobID = 0;
    std::string m_jobName;
    int m_jobLevel = 0;
    std::uint32_t m_overallPower = 0;
    bool m_isFavorite = false;
    ShapeInfo m_shapeInfo;
};

} // namespace jqv
