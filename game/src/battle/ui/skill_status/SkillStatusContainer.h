#pragma once

#include "base/utility/MultiID.h"
#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <vector>

namespace jqv::skillStatus {

class SkillStatusIcon;

// The status icons of one item icon, in its top-right corner: one shown at a time, the next one
// taking its place every second.
class SkillStatusContainer : public gui::Component {
public:
    static constexpr float kIconSize = 56.0f;
    static constexpr float kIconInset = kIconSize * 0.25f;
    static constexpr std::uint64_t kFlipInterval = 1000;
    static constexpr int kBadgeZOrder = 5;

    static SkillStatusContainer* create(const engine::Size& size);

    virtual bool init(const engine::Size& size);
    void addIcon(const MultiID& id);
    void removeIcon(const MultiID& id);
    void addBadge(const MultiID& id);

    void onEnter() override;
    void onExit() override;
    void update(float time) override;

    const std::vector<engine::RefPtr<SkillStatusIcon>>& getIcons() const { return m_icons; }

protected:
    SkillStatusContainer() = default;
    ~SkillStatusContainer() override = default;

private:
    using gui::Component::init;
    void findIconsAndflip();
    void loopIcons();
    static void flipIcons(SkillStatusIcon& current, SkillStatusIcon& next);

    std::vector<engine::RefPtr<SkillStatusIcon>> m_icons;
    // On the monotonic clock, so that a change of the device clock keeps the icons turning.
    std::uint64_t m_lastFlip = 0;
};

} // namespace jqv::skillStatus
