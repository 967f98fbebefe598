#pragma once

#include "gui/Component.h"

#include <cstdint>
#include <memory>

namespace jqv::gui {
class Image;
}

namespace jqv::sixth_sense {

// The 90 x 90 picture of a sixth-sense item given as a reward: the lot item icon of its id.
class SixthSenseRewardIcon : public gui::Component {
public:
    struct SixthSenseRewardIconInfo {
        std::uint32_t id = 0;
    };

    static constexpr float kSize = 90.0f;

    static SixthSenseRewardIcon* create(const SixthSenseRewardIconInfo& info);

    using gui::Component::init;
    bool init(const SixthSenseRewardIconInfo& info);
    // Loads a picture only when the id's path differs from the one shown.
    void updateInfo(const SixthSenseRewardIconInfo& info);

    std::uint32_t getId() const { return m_id; }
    gui::Image* getPicture() const { return m_pPicture.get(); }

protected:
    SixthSenseRewardIcon() = default;
    ~SixthSenseRewardIcon() override = default;

private:
    std::uint32_t m_id = 0;
    std::shared_ptr<gui::Image> m_pPicture;
};

} // namespace jqv::sixth_sense
