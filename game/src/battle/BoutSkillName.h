#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

namespace gui {
class Image;
class LabelEdge;
} // namespace gui

// The name of the skill a character uses, sliding in on a plate under a sweeping light mark and
// gone 1.55 s after it pops up.
class BoutSkillName : public BoutObject<BoutSkillName> {
public:
    static constexpr int kDisplayPriority = 13;
    static constexpr const char* kPlatePath = "gui/Battle/base.png";
    static constexpr const char* kLightPath = "gui/Battle/trigger001.png";

    // At the character's home position; autoreleased and on the battle's bout field. Null when the
    // label cannot be made.
    static BoutSkillName* create(bool isEnemy, const std::string& text, float x, float y);
    // "%s  Lv.%d" for a skill with a level, the bare name otherwise.
    static std::string formatText(const std::string& name, int level);

    bool isActive() const override { return true; }

    float stateWaitImageLoad(float time);
    float stateSetupAnimation(float time);
    float stateActive(float time);

    void onEnter() override;
    void onExit() override;

    gui::LabelEdge* getLabel() const { return m_pLabel.get(); }
    gui::Image* getPlate() const { return m_pPlate.get(); }
    gui::Image* getLight() const { return m_pLight.get(); }

protected:
    BoutSkillName() = default;
    ~BoutSkillName() override = default;

private:
    using BoutObject<BoutSkillName>::init;
    bool init(bool isEnemy, const std::string& text, float x, float y);
    void popUpSkillName();

    engine::RefPtr<gui::Image> m_pPlate;
    engine::RefPtr<gui::Image> m_pLight;
    engine::RefPtr<gui::LabelEdge> m_pLabel;
};

} // namespace jqv
