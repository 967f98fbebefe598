#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

class FlashPlayer;
class Resource;

// The curtain over the end of a successful quest stage: it closes when the intermission count runs
// out, stays closed while the next quest state is asked for, and opens on the result. One at most.
class QuestEndWipeEffect : public gui::Window {
public:
    // A labelled stretch of the curtain animation, in seconds.
    struct LoopTime {
        float start = 0.0f;
        float end = 0.0f;
    };

    static constexpr const char* kOpenLabel = "[loopFrame00]";
    static constexpr const char* kClosedLabel = "[loopFrame01]";
    static constexpr int kWipeFlgClosing = 0;
    static constexpr int kWipeFlgOpening = 1;

    static constexpr const char* kWipePath = "gui/quest/effect/curtain_00.qxan";

    static QuestEndWipeEffect* create();
    static bool initialize();
    static QuestEndWipeEffect* getInstance();
    static bool isInitialize() { return s_instance != nullptr; }
    static void terminate();
    // Puts the wipe in the HUD's front effect layer when the active quest's end is to be wiped and
    // no wipe exists yet.
    static void addToFrontEffectLayer();
    // Whether the active quest's end is to be wiped; false while a wipe whose curtain could not be
    // made exists, so that the intermission moves the quest on by itself.
    static bool isEndWipePlay();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool isLoaded() const { return m_loaded; }
    // True when the curtain could not be loaded or played: the wipe then shows nothing and lets
    // the result run at once.
    bool isFailed() const { return m_failed; }
    bool isWipeFlg(int bit) const { return (m_wipeFlg & (1u << bit)) != 0; }
    bool isNextStateRequested() const { return m_nextStateRequested; }
    const std::array<LoopTime, 2>& getLoopTimes() const { return m_loopTimes; }
    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }
    gui::Window* getTouchBlocker() const { return m_pTouchBlocker.get(); }

protected:
    QuestEndWipeEffect() = default;
    ~QuestEndWipeEffect() override;

private:
    void setWipeFlg(int bit) { m_wipeFlg |= 1u << bit; }
    void callbackResouce(const std::shared_ptr<Resource>& pResource);
    void extractFlashLabel();
    void initStartSeekPos();
    void setupCurtainCloseResume();
    void setupCurtainCloseKeep();
    void setupCurtainOpenResume();
    void callbackRepeate(engine::Ref* pSender);
    void markFailed();
    void finishFailedInResult();
    void removePlayer();

    static engine::RefPtr<QuestEndWipeEffect> s_instance;

    engine::RefPtr<FlashPlayer> m_pPlayer;
    std::uint32_t m_wipeFlg = 0;
    std::array<LoopTime, 2> m_loopTimes{};
    bool m_nextStateRequested = false;
    bool m_loaded = false;
    bool m_failed = false;
    bool m_failedResultDone = false;
    engine::RefPtr<gui::Window> m_pTouchBlocker;
};

} // namespace jqv
