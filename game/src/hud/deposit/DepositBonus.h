#pragma once

#include "gui/Component.h"

namespace jqv::gui {
class Group;
}

namespace jqv {

// The back HUD's row of deposit bonus tiers under the top of the field screen; it moves down
// while a quest's progress caption shows and fades out while the own character walks.
class DepositBonus : public gui::Component {
public:
    enum layoutModeIcon { kLayoutMode_None = 0, kLayoutMode_Field = 1, kLayoutMode_Quest = 2 };

    static constexpr float kFadeInSeconds = 0.45f;
    static constexpr float kMoveFadeSeconds = 0.2f;

    static DepositBonus* create(layoutModeIcon mode);

    using gui::Component::init;
    bool init(layoutModeIcon mode);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    gui::Group* createGroupBase();
    void setupIconGroup();
    void layoutMode(int mode);
    void updateDisplay(bool play);

    int getLayoutMode() const { return m_layoutMode; }
    gui::Group* getIconGroup() const { return m_pIconGroup; }

protected:
    DepositBonus() = default;
    ~DepositBonus() override = default;

private:
    int m_layoutMode = kLayoutMode_None;
    gui::Group* m_pIconGroup = nullptr;
    bool m_isMoving = false;
};

} // namespace jqv
