#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <vector>

namespace GmClProto {
class t_CharShape;
}

namespace jqv {

class ContinuousBattleCounter;
class ContinuousBattleFlag;
class ContinuousBattleResult;

namespace gui {
class Image;
class SolidColorRectangle;
} // namespace gui

// The interlude between two bouts of a continuous battle: the screen dims, a belt shows one flag
// per coming group, the beaten group's flag dies, the belt walks on, the counter of battles left
// scrolls and the screen goes black for the next bout, which the milestone then fades to.
class ContinuousBattleMilestone : public gui::Window {
public:
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;
    static constexpr int kBeltImageZOrder = 5;
    static constexpr int kBeltZOrder = 10;
    static constexpr int kCounterZOrder = 15;
    static constexpr int kResultZOrder = 5;
    static constexpr std::size_t kVisibleFlags = 4;

    static ContinuousBattleMilestone* create(int remaining);

    void addFlag(const GmClProto::t_CharShape& shape, bool enterable, unsigned index, int zOrder);
    // The interlude after a won bout; `remaining` is the battles left after it.
    void triggerBattle(int remaining);
    void triggerFadeToNewBout();
    void congratResult();
    // The number of dead flags at the front of the belt.
    std::size_t getDeathCount() const;
    void eraseFlag(ContinuousBattleFlag& flag);
    void switchWalk();
    void switchStandBy();
    void startScroll();

    bool isScrollInComplete() const { return m_scrollInComplete; }
    const std::vector<engine::RefPtr<ContinuousBattleFlag>>& getFlags() const { return m_flags; }
    gui::Image* getBeltImage() const { return m_pBeltImage.get(); }
    gui::Window* getBelt() const { return m_pBelt.get(); }
    gui::SolidColorRectangle* getMask() const { return m_pMask.get(); }
    ContinuousBattleCounter* getCounter() const { return m_pCounter.get(); }
    ContinuousBattleResult* getResult() const { return m_pResult.get(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

protected:
    ContinuousBattleMilestone() = default;
    ~ContinuousBattleMilestone() override = default;

private:
    using gui::Window::init;
    bool init(int remaining);
    std::vector<engine::Node*> parts() const;
    void prepare();
    void fadeIn();
    void fadeOut();
    void triggerDeathAndScrollBelt(int remaining);
    void triggerDeath();
    void fadeInBackgroundWhenFlaredFlag();
    void flareDyingFlag();
    bool holdsFlag(const ContinuousBattleFlag& flag) const;

    std::vector<engine::RefPtr<ContinuousBattleFlag>> m_flags;
    bool m_scrollInComplete = true;
    engine::RefPtr<gui::Image> m_pBeltImage;
    engine::RefPtr<gui::Window> m_pBelt;
    engine::RefPtr<gui::SolidColorRectangle> m_pMask;
    engine::RefPtr<ContinuousBattleCounter> m_pCounter;
    engine::RefPtr<ContinuousBattleResult> m_pResult;
    // The flag whose death starts on the next frame, and the flag whose death started last.
    engine::RefPtr<ContinuousBattleFlag> m_pPendingDeath;
    engine::RefPtr<ContinuousBattleFlag> m_pDyingFlag;
};

} // namespace jqv
