#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class BoxGachaItemGroupList;
class FlashImageInstance;
class FlashPlayer;
class FlashResource;
class Gacha2LotResult_Response;
class GachaInfoOne;
class Resource;

// The draw's flash production over the screen: each placed capsule shows a picture of one thing drawn
// (a ball of its rarity, or the group icon of a box gacha prize's category). The window takes every
// touch and ignores the back key; at the animation's end it fades out and closes, and its on-end
// callback runs once it has left the stage. A flash that cannot be loaded ends it at once, and a
// production that has not ended after 30 s is ended.
class GachaProductionWindow : public MenuContentWindow {
public:
    using EndCallback = std::function<void()>;

    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kCloseDelaySeconds = 0.35f;
    static constexpr float kProductionLimitSeconds = 30.0f;
    static constexpr const char* kStartSound = "100_000_00006";

    // The result need only live while the window is made.
    static GachaProductionWindow* create(std::shared_ptr<GachaInfoOne> pGacha,
                                         const Gacha2LotResult_Response* pResult, EndCallback onEnd);

    using MenuContentWindow::init;
    bool init(std::shared_ptr<GachaInfoOne> pGacha, const Gacha2LotResult_Response* pResult,
              EndCallback onEnd);
    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void setOnCloseHandler(EndCallback onEnd) { m_onEnd = std::move(onEnd); }
    void onLoadCompleteFlashResource(const std::shared_ptr<Resource>& pResource);
    void onReceiveBoxGachaItemGroupList(const std::shared_ptr<BoxGachaItemGroupList>& pList);
    void startProduction();
    void startFlash();
    void createSpriteOfFlash(FlashImageInstance& instance);
    void onLoopEndFlash(engine::Ref* pSender);
    void endProduction();
    void endProductionCallbackSchedule(float delta);

    FlashPlayer* getFlashPlayer() const { return m_pFlashPlayer.get(); }
    bool isReady() const { return m_ready; }
    bool isEnding() const { return m_ending; }

protected:
    GachaProductionWindow() = default;
    ~GachaProductionWindow() override;

private:
    // The player is made only once the pictures are known: its first play asks for every capsule.
    void createPlayer();
    std::string takeNextPicturePath();

    engine::RefPtr<FlashPlayer> m_pFlashPlayer;
    std::shared_ptr<FlashResource> m_pResource;
    bool m_resourceArrived = false;
    std::deque<std::int32_t> m_rarityQueue;
    std::vector<std::uint32_t> m_boxIndexes;
    EndCallback m_onEnd;
    std::deque<std::uint32_t> m_categoryQueue;
    bool m_isBoxGacha = false;
    bool m_ready = false;
    bool m_started = false;
    bool m_ending = false;
    std::shared_ptr<GachaInfoOne> m_pGacha;
};

} // namespace jqv
