#pragma once

#include "flash/player/FlashPlayer.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class Resource;

// One of the two small characters beside the patch bar: it idles in a loop and cheers once the
// patch has completed, whichever of its two animations arrives first.
class PatchDownloadMidget : public gui::Window {
public:
    enum MidgetType : int { kMidgetTypeKpo = 0, kMidgetTypeMdr = 1 };

    static constexpr const char* kLoopFrameLabel = "[loopFrame]";
    // The completion pose is held this many ticks before the animation's end.
    static constexpr float kCompletedPoseTicks = 1000.0f;

    static PatchDownloadMidget* create(MidgetType type);

    using gui::Window::init;
    bool init(MidgetType type);

    void switchToComplete();
    void onRepeatCallback(engine::Ref* pSender);
    void onLoadedIdleResource(const std::shared_ptr<Resource>& pResource);
    void onLoadedCompletedResource(const std::shared_ptr<Resource>& pResource);

    FlashPlayer* getIdlePlayer() const { return m_pIdlePlayer.get(); }
    FlashPlayer* getCompletedPlayer() const { return m_pCompletedPlayer.get(); }
    float getLoopStart() const { return m_loopStart; }
    bool isCompleted() const { return m_completed; }

    // The idle and completion animations of a type.
    static const char* idleAnimation(MidgetType type);
    static const char* completedAnimation(MidgetType type);
    // Seconds of `ticks` in the player's document; 0 for a document without a positive time scale.
    static float secondsOf(const FlashPlayer& player, float ticks);

protected:
    PatchDownloadMidget() = default;
    ~PatchDownloadMidget() override;

private:
    bool initFlashPlayers(MidgetType type);
    void findLoopStart();

    engine::RefPtr<FlashPlayer> m_pIdlePlayer;
    engine::RefPtr<FlashPlayer> m_pCompletedPlayer;
    float m_loopStart = 0.0f;
    bool m_completed = false;
    // Set when `init` fails after a load was asked for: the late answers then do nothing.
    bool m_failed = false;
};

} // namespace jqv
