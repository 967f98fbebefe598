#pragma once

#include "character/widget/WidgetBase.h"
#include "gui/Image.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

// The prefix icon beside an enemy's level or a battle symbol's name.
class PrefixIcon : public WidgetBase {
public:
    static constexpr const char* kFileFormat = "gui/character/prefixicon/prefixicon_%02d.dds";

    static PrefixIcon* create();

    WidgetType getType() const override { return kWidgetType_PrefixIcon; }
    // Icon 0 clears the icon.
    void setIcon(int iconNumber);
    // Null before the first icon.
    gui::Image* getImage() const { return m_pImage.get(); }

    static std::string iconPath(int iconNumber);

protected:
    PrefixIcon() = default;
    ~PrefixIcon() override = default;

    bool init() override;

private:
    engine::RefPtr<gui::Image> m_pImage;
};

} // namespace jqv
