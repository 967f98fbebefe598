#pragma once

#include "field_avatar/ShapeInfo.h"

#include "corelib/json/Value.h"

#include <cstdint>
#include <deque>
#include <string>

namespace json11 {
class Json;
}

namespace jqv {

// One character as a row of the friend, clan, party and area lists shows it, read from the row's
// "base" object of a community web answer.
class CommunityListInfoOne {
public:
    struct QuestInfo {
        std::uint64_t m_issuedUID = 0;
        int m_questID = 0;
    };

    CommunityListInfoOne() = default;
    CommunityListInfoOne(const CommunityListInfoOne&) = default;
    CommunityListInfoOne& operator=(const CommunityListInfoOne&) = default;
    virtual ~CommunityListInfoOne() = default;

    // Missing or mistyped keys read as 0, the empty text or an empty quest list; never throws.
    virtual void updateInfo(const json11::Json& json);
    // Throws JSONWrongTypeException when "quest" is missing or not an array (or when the appearance
    // is malformed); what was read before stays.
    virtual void updateInfo(const tavol::JSON::Value& json);

    const std::uint64_t& getCUID() const { return m_cuid; }
    std::uint64_t getCUIDto64() const { return m_cuid; }
    const std::string& getName() const { return m_name; }
    int getJobID() const { return m_jobID; }
    int getJobLv() const { return m_jobLv; }
    const ShapeInfo& getShapeInfo() const { return m_shapeInfo; }
    ShapeInfo& getShapeInfo() { return m_shapeInfo; }
    std::uint32_t getLoginTime() const { return m_loginTime; }
    std::uint32_t getLogoutTime() const { return m_logoutTime; }
    bool isLogin() const { return m_isLogin; }
    int getOverallPower() const { return m_overallPower; }
    bool getIsFavorite() const { return m_isFavorite; }
    void setIsFavorite(bool favorite) { m_isFavorite = favorite; }
    const std::string& getProfile() const { return m_profile; }
    const std::deque<QuestInfo>& getQuestList() const { return m_questList; }
    bool isQuest() const { return !m_questList.empty(); }
    // The first quest; callers ask isQuest() first.
    const QuestInfo& getQuest() const { return m_questList.front(); }

private:
    std::uint64_t m_cuid = 0;
    int m_jobID = 0;
    int m_jobLv = 0;
    std::string m_name;
    ShapeInfo m_shapeInfo;
    std::uint32_t m_loginTime = 0;
    std::uint32_t m_logoutTime = 0;
    bool m_isLogin = false;
    int m_overallPower = 0;
    bool m_isFavorite = false;
    std::string m_profile;
    std::deque<QuestInfo> m_questList;
};

} // namespace jqv
