#pragma once

#include "character/notice/NoticeInfoObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv {
class CharLevelModify;
} // namespace jqv

namespace jqv::character {

// A level change parked until the field's presentation queue reaches it: then the level-up effect,
// and the ability effect when the change brought one, play on the character, and the own character
// tells the server it has seen it.
class NoticeInfoLevelModify : public NoticeInfoObject {
public:
    static constexpr const char* kLevelUpPath = "motion/efc/efc_099/efc_099_levelup_000.qxan";
    static constexpr const char* kAbilityGetPath = "motion/efc/efc_099/efc_099_abilityget_000.qxan";
    static constexpr const char* kSound = "100_001_00003";
    // The effects stand over the character's actor node.
    static constexpr int kQueueZOrder = 1000;

    // Null for a null change or when the animations cannot be asked for.
    static NoticeInfoLevelModify* create(const CharLevelModify* pModify);

    // Always finished: a character that is not on the field drops the notice.
    bool execute() override;

    std::uint64_t getObjectUID() const { return m_objectUID; }
    const std::string& getName() const { return m_name; }
    int getBefore() const { return m_before; }
    int getAfter() const { return m_after; }
    const std::vector<int>& getExtendEffects() const { return m_extendEffects; }

protected:
    NoticeInfoLevelModify() = default;
    ~NoticeInfoLevelModify() override = default;

private:
    bool init(const CharLevelModify& modify);
    void sendResponse() const;

    std::uint64_t m_objectUID = 0;
    std::string m_name;
    int m_before = 0;
    int m_after = 0;
    std::vector<int> m_extendEffects;
};

} // namespace jqv::character
