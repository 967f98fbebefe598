#pragma once

#include "item_fusion/extend/FusionExtendFrame.h"

namespace jqv {

namespace gui {
class LabelEdge;
} // namespace gui

// The frame of a new option: its name, shrunk to fit the frame.
class FusionExtendFramePowerRelease : public FusionExtendFrame {
public:
    static constexpr const char* kImageBGPath = "gui/fusion/extend/evolution04_popup_up01.png";
    static constexpr float kFontSize = 30.0F;
    static constexpr float kSideMargin = 40.0F;

    struct CreateParam {
        gui::Group* pParent = nullptr;
        std::string optionName;
        std::function<void()> endCallback;
    };

    // Null when the picture or the label cannot be made.
    static FusionExtendFramePowerRelease* create(const CreateParam& param);

    // The label's scale that fits a label of `labelWidth` into a frame of `frameWidth` less the
    // margin: 1 when it fits or has no width, never below 0.
    static float fittingScale(float frameWidth, float labelWidth);

    FrameType getFrameType() const override { return kFrameTypePowerRelease; }
    std::string getImageBGPath() const override { return kImageBGPath; }
    gui::LabelEdge* getLabelName() const { return m_pLabelName; }

protected:
    FusionExtendFramePowerRelease() = default;
    ~FusionExtendFramePowerRelease() override = default;

private:
    using FusionExtendFrame::init;
    bool init(const CreateParam& param);

    gui::LabelEdge* m_pLabelName = nullptr;
};

} // namespace jqv
