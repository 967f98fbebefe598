#pragma once

#include "item_fusion/extend/FusionExtendFrame.h"

namespace jqv {

namespace gui {
class LabelEdge;
} // namespace gui

// The frame of a raised level cap: the cap before and after, each as "Lv %d", with an arrow.
class FusionExtendFrameLevelCapStep : public FusionExtendFrame {
public:
    static constexpr const char* kImageBGPath = "gui/fusion/extend/evolution04_popup_up02.png";
    static constexpr const char* kArrowPath = "gui/fusion/grow/gousei02_parts08.png";
    static constexpr float kFontSize = 32.0F;

    struct CreateParam {
        gui::Group* pParent = nullptr;
        int levelCapBefore = 0;
        int levelCapAfter = 0;
        std::function<void()> endCallback;
    };

    // Null when a picture or a label cannot be made.
    static FusionExtendFrameLevelCapStep* create(const CreateParam& param);

    FrameType getFrameType() const override { return kFrameTypeLevelCapStep; }
    std::string getImageBGPath() const override { return kImageBGPath; }
    gui::LabelEdge* getLabelBefore() const { return m_pLabelBefore; }
    gui::LabelEdge* getLabelAfter() const { return m_pLabelAfter; }
    int getLevelCapBefore() const { return m_levelCapBefore; }
    int getLevelCapAfter() const { return m_levelCapAfter; }

protected:
    FusionExtendFrameLevelCapStep() = default;
    ~FusionExtendFrameLevelCapStep() override = default;

private:
    using FusionExtendFrame::init;
    bool init(const CreateParam& param);

    gui::LabelEdge* m_pLabelBefore = nullptr;
    gui::LabelEdge* m_pLabelAfter = nullptr;
    int m_levelCapBefore = 0;
    int m_levelCapAfter = 0;
};

} // namespace jqv
