#pragma once

#include "quest/tutorial/TutorialLayers.h"
#include "quest/tutorial/TutorialPlayer.h"
#include "quest/tutorial/TutorialSeals.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
struct Rect;
} // namespace engine

namespace jqv {

namespace gui {
class Component;
}

// The one entry point of the tutorial. The screens call its static operations every frame or at
// their events; each forwards to the player of its topic, the layers or the sealer, and does
// nothing (false, no object) while that piece is missing.
class TutorialManager {
public:
    enum Topic : std::size_t {
        kApproachEnemy,
        kReceiveQuest,
        kBattle,
        kCommunity,
        kEquip,
        kFusion,
        kHunterQuest,
        kSpecialQuest,
        kDeviceCodeConfirm,
        kDeviceCodeInput,
        kTopicCount,
    };

    // The steps of the topics whose operations walk through screens.
    enum Step : int {
        kEquipToMenu,
        kEquipToEquip,
        kEquipToSlot,
        kEquipToWeapon,
        kFusionIconNew,
        kFusionChooseBaseEquip,
        kFusionChooseElemEquip,
        kFusionNeedPoro,
        kFusionGrow,
        kDeviceCodeConfirmToMenu,
        kDeviceCodeConfirmToOption,
        kDeviceCodeConfirmToCode,
        kDeviceCodeInputToCodeInput,
    };

    // What the tutorial's players, sealer and layers are made by; absent pieces stay null.
    struct Parts {
        std::array<std::unique_ptr<TutorialPlayer>, kTopicCount> players;
        std::unique_ptr<TutorialSeals> pSealer;
        std::unique_ptr<TutorialLayers> pLayers;
        // Set by a factory that could not make one of its pieces; `initialize` then fails.
        bool incomplete = false;
    };
    using PartsFactory = std::function<Parts()>;

    // Installed by the tutorial's players once they exist; without it the manager has no parts.
    static void setPartsFactory(PartsFactory factory);
    // False, leaving no manager, when the factory reports a piece it could not make.
    static bool initialize();
    static void terminate();
    static bool isInitialized() { return s_pTutorialManager != nullptr; }

    static engine::Node* createTutorialLayer(bool flag);
    static void removeTutorialLayer();
    static engine::Node* createUITutorialLayer();
    static void removeUITutorialLayer();
    static void setTutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha);
    static void setUITutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha);

    static void startApproachEnemyTurtorial(engine::Node* pTarget);
    static void setApproachEnemyFieldScale(float scale);
    static void updateApproachEnemyTarget(engine::Node* pTarget, float dt);
    static void closeApproachEnemyTurtorial();
    static void startReceiveQuestTurtorial(engine::Node* pTarget);
    static void setReceiveQuestFieldScale(float scale);
    static void closeReceiveQuestTurtorial();
    static void startHitEnemyTutorial(engine::Node* pEnemy);
    static void updateHitEnemyTarget(engine::Node* pEnemy);
    static void closeHitEnemyTutorial();
    static void startUseSkillButtonTutorial(engine::Node* pIcon);
    static void closeUseSkillButtonTutorial();
    static bool isShowingUseSkill();
    static bool isBattleTutorialHold();
    static void setBattleTutorialHold(bool hold);
    static void startUseEPToBattleHintWindow();
    static void startChangeWeaponWindow();
    static void startCommunityTutotial(engine::Node* pButton);
    static void closeCommunityTutotial();
    static void setCanShowEquipTutorial(bool canShow);
    static void startEquipToMenuTutorial(engine::Node* pTarget);
    static void startEquipToEquipTutorial(engine::Node* pTarget);
    static void startEquipToToSlotTutorial(engine::Node* pTarget);
    static void startEquipToToWeaponTutorial(engine::Node* pTarget);
    static void finishEquipTutorial();
    static void closeEquipTutorial();
    static void startFusionIconNewHint(engine::Node* pTarget);
    static void endFusionIconNewHint();
    static void startFusionChooseBaseEquipHint();
    static void startFusionChooseElemEquipHint();
    static void startFusionNeedPoroHint();
    static void startFusionGrowHint();
    static void startHunterQuestTutorial(engine::Node* pTarget);
    static void closeHunterQuestTutorial();
    static void startSpecQuestTutorial(engine::Node* pTarget);
    static void closeSpecQuestTutorial();
    static void setCanShowDeviceCodeConfirmTutorial(bool canShow);
    static void startDeviceCodeConfirmToMenu(engine::Node* pTarget);
    static void startDeviceCodeConfirmToOption(engine::Node* pTarget);
    static void startDeviceCodeConfirmToCode(engine::Node* pTarget);
    static void finishDeviceCodeConfirmTutorial();
    static void closeDeviceCodeConfirmTutorial();
    static bool isDeviceChangeConfirmTutorialFinished();
    static void popUpCodeInputWindow();
    static void startDeviceCodeInputToCodeInput(engine::Node* pTarget);
    static void closeDeviceCodeInputTutorial();
    static void codeInputConfirmed();
    static void codeInputFailed();

    static void checkIconSealByFlag(int flag, gui::Component* pIcon, const std::string& coverPicture);
    static void checkIconSealByFlag(int flag, gui::Component* pIcon);
    static void startPopUpUnsealWindow();
    static void wipeSealMap();

private:
    explicit TutorialManager(Parts parts) : m_parts(std::move(parts)) {}

    // The topic's player, or null without the manager or the player.
    static TutorialPlayer* player(Topic topic);
    static TutorialSeals* sealer();
    static TutorialLayers* layers();

    static std::unique_ptr<TutorialManager> s_pTutorialManager;
    static PartsFactory s_partsFactory;

    Parts m_parts;
};

} // namespace jqv
