/*
 * Holds one object's parameters as plain values behind virtual getters. A server record enters
 * through the explicit constructor or applyParam, and its mask, built from the constants below,
 * tells which fields it carries. Callers read the result through the getters, which a derived
 * class can override to report something else. Copies are memberwise, so a copy is a snapshot that
 * later records applied to the source do not change.
 */
#pragma once

#include "protocol/common.h"

#include <cstdint>

namespace GmClProto {
class t_ObjectParamOne;
}

namespace jqv {

// The parameters of one field object as the server last reported them. A record carries only the
// fields its mask selects; the others keep their values.
class ObjectParam {
public:
    // Each constant is a single bit, so a mask can combine several: 0x0003 selects both max HP and
    // HP.
    static constexpr std::uint32_t kMask_MaxHP = 0x0001;
    static constexpr std::uint32_t kMask_HP = 0x0002;
    static constexpr std::uint32_t kMask_Job = 0x0004;
    static constexpr std::uint32_t kMask_Level = 0x0008;
    static constexpr std::uint32_t kMask_Exp = 0x0010;
    static constexpr std::uint32_t kMask_NextExp = 0x0020;
    static constexpr std::uint32_t kMask_Sex = 0x0040;
    static constexpr std::uint32_t kMask_Money = 0x0080;
    static constexpr std::uint32_t kMask_Status = 0x0100;
    static constexpr std::uint32_t kMask_HunterRank = 0x0800;
    static constexpr std::uint32_t kMask_MaxEP = 0x1000;
    static constexpr std::uint32_t kMask_EP = 0x2000;

    ObjectParam() = default;
    explicit ObjectParam(const GmClProto::t_ObjectParamOne& record);
    ObjectParam(const ObjectParam&) = default;
    ObjectParam& operator=(const ObjectParam&) = default;
    virtual ~ObjectParam() = default;

    void applyParam(const GmClProto::t_ObjectParamOne& record);

    virtual std::uint32_t getHP() const { return m_hp; }
    virtual std::uint32_t getMaxHP() const { return m_maxHP; }
    virtual int getEP() const { return m_ep; }
    virtual int getMaxEP() const { return m_maxEP; }
    virtual int getSex() const { return m_sex; }
    virtual int getJobID() const { return m_jobID; }
    virtual std::uint32_t getLevel() const { return m_level; }
    virtual std::uint32_t getExp() const { return m_exp; }
    virtual std::uint32_t getNextExp() const { return m_nextExp; }
    virtual std::uint32_t getMoney() const { return m_money; }
    virtual int getHunterRank() const { return m_hunterRank; }
    // Refers to the member itself, so the reference must not outlive this object; copy the status
    // to keep it.
    virtual const GmClProto::t_GmBasicStatus& getPersonalStatus() const { return m_personalStatus; }
    // None of the mask constants names the overall power on its own.
    virtual int getOverallPower() const { return m_overallPower; }
    virtual std::uint32_t getState() const { return m_state; }

private:
    std::uint32_t m_hp = 0;
    std::uint32_t m_maxHP = 0;
    int m_ep = 0;
    int m_maxEP = 0;
    int m_sex = 0;
    // Starts at -1 while the other numbers start at 0, so an object that has received no job
    // reports -1.
    int m_jobID = -1;
    std::uint32_t m_level = 0;
    std::uint32_t m_exp = 0;
    std::uint32_t m_nextExp = 0;
    std::uint32_t m_money = 0;
    int m_hunterRank = 0;
    GmClProto::t_GmBasicStatus m_personalStatus{};
    int m_overallPower = 0;
    // Kept by copies; no record carries it.
    std::uint32_t m_state = 0;
};

} // namespace jqv
