#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv {
class FlashPlayer;
class FlashResource;
} // namespace jqv

namespace jqv::gui {

// Hosts a flash player in a window. In `PlayAuto` it plays from the start whenever it comes on stage
// and stops when it leaves; in `PlayManual` the owner plays it, and leaving the stage only pauses a
// playing animation, which resumes where it was. With `RepeatOnce` it stops after its first pass.
class FlashAnimation : public Component {
public:
    enum RepeatType : int { RepeatLoop = 0, RepeatOnce = 1 };
    enum PlayMode : int { PlayAuto = 0, PlayManual = 1 };

    static FlashAnimation* create();
    static FlashAnimation* create(const std::shared_ptr<FlashResource>& pResource);
    // Null when the animation cannot be loaded.
    static FlashAnimation* create(const std::string& path);

    int getGUIType() const override;
    bool init() override;
    bool init(const std::shared_ptr<FlashResource>& pResource);
    bool init(const std::string& path);
    void onEnter() override;
    void onExit() override;

    // True when a player was made; an old player goes in any case.
    bool setupFlash(const std::shared_ptr<FlashResource>& pResource);
    bool setupFlash(const std::string& path);

    void play();
    void stop();
    void seek(float time);

    void setPlayMode(int mode);
    int getPlayMode() const { return m_playMode; }
    void setRepeatType(int type) { m_repeatType = type; }
    int getRepeatType() const { return m_repeatType; }

    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }

protected:
    FlashAnimation();
    ~FlashAnimation() override;

private:
    void onRepeatFrame(engine::Ref* pSender);
    void releasePlayer();

    engine::RefPtr<FlashPlayer> m_pPlayer;
    int m_repeatType = RepeatLoop;
    int m_playMode = PlayAuto;
};

} // namespace jqv::gui
