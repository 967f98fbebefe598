#pragma once

#include "item/status/BasicStatus.h"
#include "item_fusion/FusionStatusRows.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

namespace gui {
class Group;
class LabelTTF;
class Window;
} // namespace gui

// The extend result's status lines: one line for each shown status value that changed, with the
// new value and the difference.
class FusionExtendParam {
public:
    class StatusParam {
    public:
        // true only when the group and both labels exist under `root`.
        bool setStatusComponent(gui::Window* pRoot, const std::string& groupName,
                                const std::string& valueName, const std::string& diffName);
        // Shows the line only for a difference other than 0.
        void setStatusParam(std::int32_t value, std::int64_t difference);
        // true when the line's group exists and is visible.
        bool isValid() const;
        float getParamLabelHeight() const;

    private:
        engine::RefPtr<gui::Group> m_pGroup;
        engine::RefPtr<gui::LabelTTF> m_pValue;
        engine::RefPtr<gui::LabelTTF> m_pDiff;
    };

    // Empty when any of the lines' components is missing under `root`.
    static std::shared_ptr<FusionExtendParam> create(gui::Window* pRoot);

    void setupInfo(const common::gmcl::BasicStatus& before, const common::gmcl::BasicStatus& after);
    int getParamLineCount() const;
    float getParamLabelHeight() const;

private:
    std::array<StatusParam, fusion::kStatusRowCount> m_lines;
};

} // namespace jqv
