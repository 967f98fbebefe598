#pragma once

#include "battle/BoutEffectQueue.h"
#include "battle/BoutState.h"
#include "battle/IBoutSystem.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Event;
class Touch;
class TouchListener;
} // namespace engine

namespace GmClProto {
class t_arrBattleSkillDetailInfo;
class t_BattleAppearStatus;
class t_BattleItemInfo;
class t_BattleSkillDetailInfo;
class t_SkillUID;
class t_BattlePosition;
class t_BoutCharAdditionalInfo;
class t_BoutCharStatus;
class t_CharShape;
} // namespace GmClProto

namespace jqv {

namespace gui {
class Component;
}

namespace battlePvP {
class BoutLobby;
}

class BoutBG;
class BoutCharacter;
class BoutCharacterManager;
class BoutEPManager;
class SkillSelectorManager;

// One bout: its layers, field and sequencer, and the state machine that loads it, tells the
// server it is ready, plays it and ends it. Laid out in a 960 x 640 design space scaled to the
// device's visible area.
class BoutSystem : public engine::Ref, public IBoutSystem {
public:
    static constexpr int kShadowPriority = 1;
    static constexpr int kInfoViewPriority = 10;
    static constexpr int kTapHintPriority = 18;
    static constexpr float kEnchantQueueRaise = 50.0f;
    static constexpr float BOUT_RESOLUTION_X = 960.0f;
    static constexpr float BOUT_RESOLUTION_Y = 640.0f;
    static constexpr int kUpdatePriority = -10;
    // Below every GUI root, so the bout takes the touches nothing else claimed.
    static constexpr int kTouchPriority = 10;
    static constexpr double kResultWait = 1.5;
    static constexpr double kContinuousResultWait = 10.0;
    // The most targets one skill request may name.
    static constexpr std::size_t kMaxSkillTargets = 32;

    static BoutSystem* create(std::uint64_t uid, int backgroundID, int bgmID, int startProductionID);

    void activate() override;
    bool isActivated() const override;
    void terminate() override;
    std::uint64_t getUID() const override { return m_uid; }
    bool isInitialized() const override { return m_initialized; }
    bool isFinished() const override { return m_finished; }
    void startOperative() override;
    void setBaseLayer(engine::Layer& layer) override;
    void setLowUILayer(gui::Window& window) override;
    void setHighUILayer(gui::Window& window) override;
    void setWeatherLayer(engine::Node& node) override;
    BoutField* getField() override { return m_pField.get(); }
    // The bout's background object once the bout loads, else null.
    BoutBG* getBackground() const { return m_pBackground.get(); }
    BoutSequencer* getBoutSequencer() override { return m_pSequencer.get(); }
    const BoutSequencer* getBoutSequencer() const override { return m_pSequencer.get(); }
    void setContinuePrice(int price) override { m_continuePrice = price; }
    void setOperative(bool operative) override { m_operative = operative; }
    bool isOperative() const override { return m_operative; }
    void goToFinishFlow(bool continuousBattle) override;
    engine::Rect getVisibleRect() const override { return m_visibleRect; }
    void requestToPlayEventEnd() override;
    std::uint32_t getCurrentBoutBgmID() const override { return m_bgmId; }
    BoutEffectQueue* getBoutEffectQueue() override { return m_pEffectQueue.get(); }
    // Made at activation; null before.
    BoutCharacterManager* getCharacterManager() const { return m_pCharacterManager.get(); }
    // Made at activation; null before or when it could not be made.
    SkillSelectorManager* getSkillSelectorManager() const { return m_pSkillSelectorManager.get(); }
    // Made at activation; null before.
    const std::shared_ptr<BoutEPManager>& getBoutEPManager() const { return m_pEPManager; }
    void addSkillItemListInfo(std::uint64_t character, std::uint64_t item,
                              const GmClProto::t_BattleItemInfo& info,
                              const GmClProto::t_arrBattleSkillDetailInfo& skills);
    void addEscapeSkillInfo(std::uint64_t character, const GmClProto::t_BattleSkillDetailInfo& skill);
    // The request index sent; -1 when the skill is unknown or its target rule finds no one (nothing
    // is sent and the counter stays).
    int requestToUseCommandSkill(std::uint64_t executor, std::uint64_t item,
                                 const GmClProto::t_SkillUID& skill, std::uint64_t tapped);
    int requestToContinue();
    // Queues a balloon for the speaker at once, outside the server's sequences; nothing without a
    // sequencer.
    void addChatMessageToEvent(unsigned chatType, std::uint64_t sender, const std::string& text);
    // The targets of a skill's target type, in the character manager's order.
    std::vector<std::uint64_t> collectTargets(int targetType, std::uint64_t executor,
                                              std::uint64_t tapped) const;
    int getRequestCounter() const { return m_requestCounter; }
    // The character, placed with its shadow and name plate; one already in the bout is returned as
    // it is. Null when it cannot be made.
    BoutCharacter* appearCharacter(std::uint64_t uid, const GmClProto::t_CharShape& shape,
                                   unsigned int motionObjectID, const std::string& name, int elemental,
                                   const GmClProto::t_BoutCharStatus& status,
                                   const GmClProto::t_BoutCharAdditionalInfo& info,
                                   const GmClProto::t_BattlePosition& position, int direction,
                                   std::uint64_t groupUid, std::uint64_t waitSkillRecastLimitTime,
                                   const GmClProto::t_BattleAppearStatus& appear);
    // The field's background and the start curtain's production of this bout.
    std::uint32_t getBackgroundID() const { return m_backgroundId; }
    std::uint32_t getStartProductionID() const { return m_startProductionId; }

    // A later start replaces the sequencer; the replaced one stops at once.
    void setupBoutSequencer(std::uint64_t playTime, std::uint64_t realTime, std::uint64_t delay,
                            std::uint64_t receiveLocalTime, int timeScale);
    int getContinuePrice() const { return m_continuePrice; }
    bool isContinuousBattleFinish() const { return m_continuousBattle; }
    // Nothing without a field or when a counter is shown already.
    void setContinuousBattleCounter(int battlesLeft);
    void wipeContinuousBattleCounter();
    gui::Component* getContinuousBattleCounter() const { return m_pContinuousCounter.get(); }
    // Starts the bout's music unless it is playing already.
    void changeCurrentBoutBgm();
    engine::Layer* getBaseLayer() const { return m_pBaseLayer.get(); }
    gui::Window* getLowUIWindow() const { return m_pLowWindow.get(); }
    gui::Window* getHighUIWindow() const { return m_pHighWindow.get(); }
    engine::TouchListener* getTouchListener() const { return m_pTouchListener.get(); }
    engine::Vec2 getLastTouchLocation() const { return m_lastTouchLocation; }

    // The PvP lobby until the stand-by end, made by the stand-by event.
    void setupPvPLobby(std::uint64_t time);
    void countDownPvPLobby(std::uint64_t time);
    void updatePvPLobby();
    bool isPvP() const { return m_pLobby != nullptr; }
    battlePvP::BoutLobby* getPvPLobby() const { return m_pLobby.get(); }

    virtual void update(float time);

    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent);
    void onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent);
    void onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent);
    void onTouchCancelled(engine::Touch* pTouch, engine::Event* pEvent);

    float stateSystemLoadStart(float time);
    float stateSystemLoadWait(float time);
    float stateBoutObjectLoadStart(float time);
    float stateBoutObjectLoadWait(float time);
    float stateStandby(float time);
    float stateRsult(float time);
    float stateExit(float time);

    bool isStateOf(BoutState<BoutSystem>::State state) const { return m_state.isCurrent(state); }

protected:
    BoutSystem(std::uint64_t uid, int backgroundID, int bgmID, int startProductionID);
    ~BoutSystem() override;

private:
    void adjustLayout(engine::Node& parent, engine::Node& child);
    void setupTouchDelegate();
    void addTapHint();
    void changeState(BoutState<BoutSystem>::State next) { m_state.requestChange(next); }
    float finishResultWait(float time);
    void sendInitializeComplete() const;
    void placeCharacter(BoutCharacter& character, const GmClProto::t_BattlePosition& position, int direction,
                        std::uint64_t waitSkillRecastLimitTime);
    void attachInfoView(BoutCharacter& character, int elemental, const GmClProto::t_BoutCharStatus& status,
                        const GmClProto::t_BoutCharAdditionalInfo& info, bool debuted);

    std::uint64_t m_uid;
    BoutState<BoutSystem> m_state;
    bool m_initialized = false;
    // The load tried the motion table and could not read it.
    bool m_motionTableUnreadable = false;
    bool m_finished = false;
    bool m_operative = false;
    engine::RefPtr<engine::Layer> m_pBaseLayer;
    engine::RefPtr<gui::Window> m_pLowWindow;
    engine::RefPtr<gui::Window> m_pHighWindow;
    engine::RefPtr<BoutField> m_pField;
    engine::RefPtr<BoutBG> m_pBackground;
    engine::RefPtr<BoutSequencer> m_pSequencer;
    engine::RefPtr<BoutEffectQueue> m_pEffectQueue;
    engine::RefPtr<BoutCharacterManager> m_pCharacterManager;
    engine::RefPtr<SkillSelectorManager> m_pSkillSelectorManager;
    std::shared_ptr<BoutEPManager> m_pEPManager;
    // Shared by the skill and the continue requests.
    int m_requestCounter = 0;
    engine::RefPtr<gui::Component> m_pContinuousCounter;
    int m_continuePrice = 0;
    engine::Rect m_visibleRect;
    engine::Vec2 m_lastTouchLocation;
    bool m_continuousBattle = false;
    // Counted in double: a float count of 1/60 s frames leaves 1.5 s a rounding short after 90 frames.
    double m_resultWait = 0.0;
    std::uint32_t m_backgroundId;
    std::uint32_t m_bgmId;
    std::uint32_t m_startProductionId;
    engine::RefPtr<engine::TouchListener> m_pTouchListener;
    engine::RefPtr<battlePvP::BoutLobby> m_pLobby;
};

} // namespace jqv
