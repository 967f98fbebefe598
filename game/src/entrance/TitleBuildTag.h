#pragma once

#include "gui/Image9Slice.h"
#include "gui/LabelEdge.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

namespace jqv {

// The store version in the lower right corner of the design area, on a small plate.
class TitleBuildTag : public gui::Window {
public:
    static constexpr const char* kBackdropImage = "gui/title/image9Slice/title_version_base.png";

    static TitleBuildTag* create();

    bool init() override;
    gui::LabelEdge* getVersionLabel() const { return m_pLabel.get(); }
    gui::Image9Slice* getBackdrop() const { return m_pBackdrop.get(); }

protected:
    TitleBuildTag() = default;
    ~TitleBuildTag() override = default;

private:
    bool initLabel();

    engine::RefPtr<gui::LabelEdge> m_pLabel;
    engine::RefPtr<gui::Image9Slice> m_pBackdrop;
};

} // namespace jqv
