/*
 * Declares the escape button, whose readiness rests on a span of bout clock time and two flags.
 * The span runs from the clock reading at the last setCastableTime call to the castable time
 * itself. One flag lets the per-frame check run, the other holds its latest result, which a tap
 * must find true before the confirmation opens.
 */
#pragma once

#include "gui/Button.h"

#include "protocol/battle_quest/t_SkillUID.h"

#include <cstdint>

namespace jqv {

class ItemChargeGauge;
class ItemEPCostInfo;

namespace gui {
class EventArgs;
class Image;
} // namespace gui

// The escape command on the bout's HUD: a charge gauge, the EP cost and a no-skill mark; tapping
// it (or the back key) asks for confirmation, which lets the command menu send the escape.
class EscapeButton : public gui::Button {
public:
    static constexpr const char* kImagePath = "gui/Battle/bat_escape.png";
    static constexpr const char* kNoSkillPath = "gui/Battle/bat_escape_parts01.png";
    static constexpr std::uint8_t kGrey = 175;
    // The gauge lies lowest, the cost above it and the no-skill mark on top of both.
    static constexpr int kGaugeZOrder = 5;
    static constexpr int kCostZOrder = 10;
    static constexpr int kNoSkillZOrder = 15;

    static EscapeButton* create(std::uint64_t executor, const GmClProto::t_SkillUID& skill,
                                unsigned skillCost, unsigned epCost, std::uint64_t castableTime);

    void onEnter() override;
    void onExit() override;
    void update(float time) override;

    // Resumes the readiness updates.
    void setCastableTime(std::uint64_t castableTime);
    void callbackEscapeButton(gui::Component* pComponent, gui::EventArgs* pArgs);
    // The two answers of EscapeConfirmMenu; both turn touch back on, but only this one requests
    // the escape.
    void callbackConfirmEscape();
    void callbackCancelEscape();

    bool isUsable() const { return m_usable; }
    bool isCastableTimeSet() const { return m_castableTimeSet; }
    std::uint64_t getCastableTime() const { return m_castableTime; }
    std::uint64_t getBaseTime() const { return m_baseTime; }
    unsigned getEPCost() const { return m_epCost; }
    ItemChargeGauge* getChargeGauge() const { return m_pGauge; }
    ItemEPCostInfo* getEPCostInfo() const { return m_pCost; }
    gui::Image* getNoSkillMarker() const { return m_pNoSkill; }

protected:
    EscapeButton() = default;
    ~EscapeButton() override = default;

private:
    using gui::Button::init;
    bool init(std::uint64_t executor, const GmClProto::t_SkillUID& skill, unsigned skillCost, unsigned epCost,
              std::uint64_t castableTime);
    void updateReadiness();
    void setTouchable(bool touchable);

    std::uint64_t m_executor = 0;
    GmClProto::t_SkillUID m_skill;
    unsigned m_skillCost = 0;
    unsigned m_epCost = 0;
    std::uint64_t m_castableTime = 0;
    // Bout clock when m_castableTime was last set. If it is not below the castable time, the gauge
    // shows full at once.
    std::uint64_t m_baseTime = 0;
    // Cleared by an accepted tap, which freezes m_usable and the gauge until the next
    // setCastableTime.
    bool m_castableTimeSet = false;
    bool m_usable = false;
    // These three are added as children in init, so the pointers are valid only as long as the
    // children stay attached.
    ItemEPCostInfo* m_pCost = nullptr;
    ItemChargeGauge* m_pGauge = nullptr;
    gui::Image* m_pNoSkill = nullptr;
};

} // namespace jqv
