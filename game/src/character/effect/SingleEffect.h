#pragma once

#include "base/utility/MultiID.h"
#include "character/effect/LevelModifyAction.h"
#include "flash/player/FlashPlayer.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv {
class Resource;
} // namespace jqv

namespace jqv::character {

// One flash animation with its sound. An animation that cannot be loaded or played counts as played,
// so the effects behind it on the character still play.
class SingleEffect : public LevelModifyAction {
public:
    static SingleEffect* create(const std::string& path, const MultiID& sound);

    using LevelModifyAction::init;

    bool isInitEnd() const override { return m_initEnd; }
    bool isPlayEnd() const override { return m_playEnd; }
    void play() override;
    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }

protected:
    explicit SingleEffect(const MultiID& sound) : m_sound(sound) {}
    ~SingleEffect() override;

private:
    bool init(const std::string& path);
    void callback_onLoadEnd(const std::shared_ptr<Resource>& pResource);
    void callback_onPlayEnd(engine::Ref* pPlayer);
    void finishWithoutPlaying();

    MultiID m_sound;
    bool m_initEnd = false;
    bool m_playEnd = false;
    engine::RefPtr<FlashPlayer> m_pPlayer;
};

} // namespace jqv::character
