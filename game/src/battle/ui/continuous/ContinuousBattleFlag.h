#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class Avatar;
class Resource;
class ShapeInfo;

namespace gui {
class Image;
}

// One coming group of a continuous battle on the milestone's belt: the group's symbol character as
// an animated avatar. The flag of a beaten group shakes, turns grey, fades and leaves the belt.
class ContinuousBattleFlag : public gui::Window {
public:
    static constexpr int kGreyCopyTag = 99;
    static constexpr int kFlareCopyTag = 100;
    static constexpr int kMarkerZOrder = 10;

    static ContinuousBattleFlag* create(const ShapeInfo& shape, unsigned motionObjectId, float scale,
                                        bool enterable, unsigned index);

    // The flag's own opacity, and the avatar's unless the flag is dead.
    void setOpacity(std::uint8_t opacity) override;
    using gui::Window::setOpacity;
    void switchWalk();
    void switchStandBy();
    void startDeathFade();
    void flare();
    void fadeOutEnterableInfo();

    bool isDead() const { return m_dead; }
    unsigned getIndex() const { return m_index; }
    float getDefaultScale() const { return m_defaultScale; }
    Avatar* getAvatar() const { return m_pAvatar.get(); }
    gui::Image* getEnterableMarker() const { return m_pMarker.get(); }

protected:
    ContinuousBattleFlag() = default;
    ~ContinuousBattleFlag() override = default;

private:
    using gui::Window::init;
    bool init(const ShapeInfo& shape, unsigned motionObjectId, float scale, bool enterable, unsigned index);
    void loadMotion(const char* pTypeName);
    void onLoadMotion(const std::shared_ptr<Resource>& pResource);
    void onDeathShakeEnd();
    void eraseFromMilestone();

    engine::RefPtr<Avatar> m_pAvatar;
    engine::RefPtr<gui::Image> m_pMarker;
    unsigned m_motionObjectId = 0;
    bool m_dead = false;
    float m_defaultScale = 1.0f;
    unsigned m_index = 0;
};

} // namespace jqv
