/*
 * Declares a node that owns one flash player and the movement around it. Callers create it with an
 * offset, then send it through the login and gender phases, or rewind it with resetPlay. To carry
 * an animation over a change of scene, they call checkSceneWarpTime before it and continuePlay
 * after it.
 */
#pragma once

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <memory>

namespace jqv {

// One layer of the title background: a flash animation that glides to its login position, may
// drift left and right there, and keeps its playing time across a change of scene.
class TitleFlashPlayer : public engine::Node {
public:
    static constexpr float kPhaseMoveDuration = 1.5f;
    static constexpr float kFlutterPause = 1.0f;
    static constexpr float kFlutterDuration = 5.0f;
    // Over the 5 seconds of a drift this makes 2 units per second.
    static constexpr float kFlutterDistance = 10.0f;

    static TitleFlashPlayer* create(const std::shared_ptr<FlashResource>& pResource,
                                    const engine::Vec2& position, bool flutter);

    using engine::Node::init;
    virtual bool init(const std::shared_ptr<FlashResource>& pResource, const engine::Vec2& position,
                      bool flutter);

    void switchToGenderPhase(float dy);
    void switchToLoginPhase();
    void continuePlay();
    void checkSceneWarpTime();
    void resetPlay();
    void startFluttering();
    void onFlutteredLeft();
    void onFlutteredRight();
    void setRepeatCallback(engine::Ref* pTarget, FlashPlayer::RepeatFunction function);

    FlashPlayer* getFlashPlayer() const { return m_pPlayer.get(); }
    const engine::Vec2& getLoginPosition() const { return m_loginPosition; }
    float getSeekTime() const { return m_seekTime; }
    // Tells whether the layer was created to flutter, not whether it is moving now.
    bool isFluttering() const { return m_flutter; }

    void onEnter() override;

protected:
    TitleFlashPlayer() = default;
    ~TitleFlashPlayer() override = default;

private:
    // next runs when the move ends; passing the handler for the opposite direction keeps the
    // flutter going.
    void drift(float dx, void (TitleFlashPlayer::*next)());

    engine::RefPtr<FlashPlayer> m_pPlayer;
    // Target of the login glide; the sign of its x also picks the first drift direction.
    engine::Vec2 m_loginPosition;
    // Written by checkSceneWarpTime and read by continuePlay.
    float m_seekTime = 0.0f;
    bool m_flutter = false;
};

} // namespace jqv
