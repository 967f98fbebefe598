#pragma once

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace GmClProto {
class t_BoutGroupSymbolInfo;
class t_CharShape;
} // namespace GmClProto

namespace jqv {

namespace gui {
class Component;
class Window;
} // namespace gui

class BattleCharacterCacher;
class BattleGiveUpHandler;
class BattleProtocolProcessor;
class BoutCharacter;
class BattleSceneHub;
struct BattleResultInfo;
class BoutSystem;

// The running battle, from the server's battle start until the battle scene finishes: its bouts
// (the one played and the one being prepared), their protocol processor, the layers carried to
// the battle scene, and the forwards to the HUD's battle counters.
class BattleSystem {
public:
    static constexpr int kResultEffectCongratulation = 1;
    static constexpr int kResultEffectDeathLimit = 2;
    static constexpr int kResultWindowPriority = 23;
    static constexpr int kMaxMilestoneFlags = 5;

    virtual ~BattleSystem();

    // Nothing when a battle runs already.
    static void initialize(std::uint64_t battleUid);
    // A battle of uid 0 around a bout made elsewhere, which becomes the current bout at once; it has
    // no character cache and leaves the graphics setting as it is.
    static void initialize(BoutSystem& bout);
    static bool isInitialized() { return s_pInst != nullptr; }
    static void terminate();

    static void receiveBattleBoutInitialize(std::uint64_t battleUid, std::uint64_t boutUid,
                                            std::uint32_t backgroundID, std::uint32_t backgroundEffectID,
                                            std::uint32_t bgmID, std::uint32_t startProductionID,
                                            int deadCount, int deadCountTotalLimit);
    static void checkUpcomingBoutReady();
    static void applyUpcomingBout();
    static void deleteBout();
    static void receiveBattleRushInfo(std::uint64_t battleUid, std::uint64_t boutUid, std::uint32_t boutCount,
                                      const std::vector<GmClProto::t_BoutGroupSymbolInfo>& groups);
    static void displayResult(std::uint64_t battleUid, const BattleResultInfo& result,
                              std::uint32_t effectID);

    static void setBaseLayer(engine::Layer& layer);
    static void setLowUILayer(gui::Window& window);
    static void setHighUILayer(gui::Window& window);
    static void setWeatherLayer(engine::Node& node);

    static void addDebutCharacter(std::uint64_t uid);
    static bool isCharacterDebuted(std::uint64_t uid);
    static void resetDebutCharacterList();

    static void addDeathLimitCounter(std::uint32_t deadCount, std::uint32_t totalLimit);
    static void activateDeathLimitCounter();
    static void stepDeathLimitCounter();
    static void removeDeathLimitCounter();
    static void addRemainingLivesCounter(std::uint32_t now, std::uint32_t maximum);
    static void activateRemainingLivesCounter();
    static void stepRemainingLivesCounter(std::uint32_t now, std::uint32_t maximum);
    static void removeRemainingLivesCounter();
    // True while the HUD shows a death-limit counter or a continuous-battle milestone exists.
    static bool isBattleResultNeedWait();

    // The give-up window of the own character; nothing without a battle.
    static void popUpGiveUpWindow(std::uint64_t character, std::uint64_t time);
    static void pullGiveUpWindow();
    static void closeGiveUpWindow(std::uint64_t character);
    static BattleGiveUpHandler* getGiveUpHandler();

    // A character of the battle, reusing its avatar from an earlier bout; null without a battle.
    static BoutCharacter* createBoutCharacter(std::uint64_t uid, std::uint64_t groupUid,
                                              const std::string& name, std::uint32_t motionObjectId,
                                              const GmClProto::t_CharShape& shape);
    static void uncacheCharacter(std::uint64_t uid);
    static BattleCharacterCacher* getCharacterCacher();

    static void setSkillUseMode(int mode) { s_useSkillMode = mode; }

    // 0 without a battle.
    static std::uint64_t getBattleUID();
    static BoutSystem* getCurrentBout();
    static BoutSystem* getUpcomingBout();
    // The upcoming bout, else the current one; null without either.
    static BoutSystem* getActiveBout();
    static BattleProtocolProcessor* getProtocolProcessor();
    static BattleSceneHub* getSceneHub();
    static bool isSceneHubStitched();
    // The continuous-battle milestone on the HUD, or null.
    static gui::Component* getMilestone();

    static int s_totalBattleCount;
    static int s_currentBattleCount;
    static int s_useSkillMode;
    // The item equipped in the item bar, kept across the bouts of a battle; zero for none.
    static std::uint64_t s_lastEquippedSlot;

private:
    explicit BattleSystem(std::uint64_t battleUid);

    static void createBout(std::uint64_t boutUid, std::uint32_t backgroundID, std::uint32_t bgmID,
                           std::uint32_t startProductionID);
    static void applyWeather(std::uint32_t backgroundEffectID);
    static void addMilestoneFlags(gui::Component& milestone, std::uint32_t boutCount,
                                  const std::vector<GmClProto::t_BoutGroupSymbolInfo>& groups);
    static void closeSceneHub();
    // The instance with its give-up handler and protocol processor, lent as the battle protocol port.
    static void createInstance(std::uint64_t battleUid);
    static void logUninitialized();

    static std::unique_ptr<BattleSystem> s_pInst;

    std::uint64_t m_battleUid;
    bool m_upcomingReady = false;
    BoutSystem* m_pCurrentBout = nullptr;
    BoutSystem* m_pUpcomingBout = nullptr;
    std::vector<std::uint64_t> m_debutList;
    engine::RefPtr<BattleGiveUpHandler> m_pGiveUpHandler;
    engine::RefPtr<BattleProtocolProcessor> m_pProcessor;
    engine::RefPtr<BattleCharacterCacher> m_pCacher;
    engine::RefPtr<BattleSceneHub> m_pSceneHub;
    std::function<void()> m_onApply;
};

} // namespace jqv
