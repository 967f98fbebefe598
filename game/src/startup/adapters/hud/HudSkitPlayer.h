#pragma once

#include "hud/port/SkitScenePlayer.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <string>

namespace jqv {

class SkitEventPlayer;

// The skit player the HUD's event scene plays its scenes with: the story's player as its child.
class HudSkitPlayer : public SkitScenePlayer {
public:
    // Null when the player's layout or one of its parts is missing.
    static HudSkitPlayer* create();

    bool setSkitEvent(const std::string& script, std::function<void()> onFinish,
                      const std::string& playerName, const MultiID& bgm) override;
    void play() override;
    bool isPlaying() const override;
    void skip() override;

    SkitEventPlayer* getPlayer() const { return m_pPlayer.get(); }

protected:
    HudSkitPlayer() = default;
    ~HudSkitPlayer() override;

private:
    bool init() override;
    void onSkitEnd();

    engine::RefPtr<SkitEventPlayer> m_pPlayer;
    std::function<void()> m_onFinish;
};

} // namespace jqv
