#pragma once

#include "item_fusion/option/FusionGrowOptionSkillFrame.h"

namespace jqv {

namespace gui {
class Image;
}

// The option skill frame with the name before, an arrow and the name after.
class FusionGrowOptionSkillFrameBeforeAfter : public FusionGrowOptionSkillFrame {
public:
    static FusionGrowOptionSkillFrameBeforeAfter* create(const CreateParam& param);

protected:
    FusionGrowOptionSkillFrameBeforeAfter() = default;
    ~FusionGrowOptionSkillFrameBeforeAfter() override = default;

    bool initComponent() override;
    void setup(const CreateParam& param) override;

private:
    gui::Label* m_pLabelBeforeName = nullptr;
    gui::Image* m_pImageChangeArrow = nullptr;
};

} // namespace jqv
