/*
 * Holds the values of one job as a copyable record: they are set at construction, read through
 * getters, and change afterwards only when a whole other JobInfo is assigned. A default-built
 * record has job id -1 and zeros, and JobInfoDictionary needs it when it grows its vector before
 * filling it.
 */
#pragma once

#include "item/category/ID.h"
#include "item/status/BasicStatus.h"

#include <string>
#include <vector>

namespace GmClProto {
class t_JobChangeInfo;
}

namespace jqv {

// One job of the logged-in character as the game server's job table gives it.
class JobInfo {
public:
    // An item category the job can equip.
    struct EffectiveEquipmentInfo {
        item::category::ID category = 0;
    };

    JobInfo() = default;
    JobInfo(int jobId, std::string name, int level, int levelCap, int exp, int nextExp, int price,
            bool canJobChange, const common::gmcl::BasicStatus& baseStatus,
            std::vector<EffectiveEquipmentInfo> equipments);
    // Declaring the copy operations and the destructor suppresses the implicit moves, so assigning
    // a temporary JobInfo copies its name and equipment list.
    JobInfo(const JobInfo&) = default;
    JobInfo& operator=(const JobInfo&) = default;
    explicit JobInfo(const GmClProto::t_JobChangeInfo& info);
    virtual ~JobInfo() = default;

    int getJobId() const { return m_jobId; }
    const std::string& getName() const { return m_name; }
    int getLevel() const { return m_level; }
    int getLevelCap() const { return m_levelCap; }
    int getExp() const { return m_exp; }
    int getNextExp() const { return m_nextExp; }
    int getPrice() const { return m_price; }
    bool canJobChange() const { return m_canJobChange; }
    const common::gmcl::BasicStatus& getBaseStatus() const { return m_baseStatus; }
    // The reference lives as long as this record and shows the new list after an assignment.
    const std::vector<EffectiveEquipmentInfo>& getEffectiveEquipments() const { return m_equipments; }

private:
    int m_jobId = -1;
    std::string m_name;
    int m_level = 0;
    int m_levelCap = 0;
    int m_exp = 0;
    int m_nextExp = 0;
    int m_price = 0;
    bool m_canJobChange = false;
    common::gmcl::BasicStatus m_baseStatus;
    std::vector<EffectiveEquipmentInfo> m_equipments;
};

} // namespace jqv
