#pragma once

#include "battle/BoutObject.h"
#include "gui/Button.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include "protocol/battle_quest.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace jqv {

namespace gui {
class EventArgs;
} // namespace gui

class Avatar;
class BattleProductionPlayer;
class BoutEffect;
class BoutEnchantQueue;
class BoutField;
class CharacterInfoView;
class EnchantEffectManager;
class FlashPlayer;
class FlashResource;
class Resource;
class ShapeInfo;

// One combatant on the bout field: its avatar plays the battle motions, stands at its home facing
// its home direction, follows its main production player, reacts to hits, pulses grey when an
// enemy is in a pinch and carries its name plate and its enchantment effects.
class BoutCharacter : public BoutObject<BoutCharacter> {
public:
    static constexpr float HomeDirRight = 1.0f;
    static constexpr float HomeDirLeft = -1.0f;
    static constexpr int kFlareTag = 99;
    static constexpr int kTouchButtonPriority = 15;
    static constexpr float kTouchButtonSize = 100.0f;
    static constexpr int kMaxElemental = 6;
    // The hit reactions, by the skill effect's type.
    static constexpr int kEffectDamage = 0;
    static constexpr int kEffectCritical = 2;
    static constexpr int kEffectBlock = 5;

    static BoutCharacter* create(std::uint64_t uid, std::uint64_t groupUid, const std::string& name,
                                 Avatar* pAvatar, int motionObjectId, const GmClProto::t_CharShape& shape);
    static BoutCharacter* create(std::uint64_t uid, std::uint64_t groupUid, const std::string& name);

    std::uint64_t getBoutCharUID() const { return m_uid; }
    std::uint64_t getBattleGroupUID() const { return m_groupUid; }
    const std::string& getCharacterName() const { return m_name; }
    int getMotionObjectID() const { return m_motionObjectId; }
    Avatar* getAvatar() const { return m_pAvatar.get(); }

    void setHomePosition(float x, float y) { m_homePosition = engine::Vec2(x, y); }
    const engine::Vec2& getHomePosition() const { return m_homePosition; }
    void setHomeDir(float direction) { m_homeDir = direction; }
    float getHomeDir() const { return m_homeDir; }
    // The offset from the home, mirrored by this character's facing as a production's offsets are,
    // that draws it `place.x` in front of the target, whichever way the target faces, and `place.y`
    // above it. The target's place is taken apart from the offset `mover` gives it, so a production
    // that draws its own target does not chase the point it moves.
    engine::Vec2 offsetInFrontOf(const BoutCharacter& target, const engine::Vec2& place,
                                 const BattleProductionPlayer& mover) const;
    void setElemental(int elemental);
    int getElemental() const { return m_elemental; }
    void setWaitSkillRecastLimitTime(std::uint64_t time) { m_waitSkillRecastLimitTime = time; }
    std::uint64_t getWaitSkillRecastLimitTime() const { return m_waitSkillRecastLimitTime; }
    void setupMotionData();
    void setCharacterInfoView(CharacterInfoView* pView);
    CharacterInfoView* getCharacterInfoView() const { return m_pInfoView.get(); }
    // Passed to the name plate when there is one.
    void setRemainingLives(std::uint32_t remaining, std::uint32_t maximum);
    void updateRemainingLives(std::uint32_t remaining, std::uint32_t maximum);
    void onArrivedbattlePosition();
    bool isArrived() const { return m_arrived; }
    // From now on the character is no longer kept inside the visible rectangle.
    void clearArrived() { m_arrived = false; }
    const ShapeInfo* getAvatarShape() const;
    int getJobID() const;
    bool isEnemyObject() const;

    void changeStandbyState();
    // True and nothing more when already charging.
    bool changeChargeState();
    void changeExecuteSkillState(const std::string& skillName);
    void changeDeadState();
    void changeTerminateState();
    bool isStandbyState() const;
    bool isChargeState() const;
    bool isExecuteSkillState() const;
    bool isDead() const { return m_dead; }
    void revive();

    // Applied only when not older than the last status and of a later activation.
    void setStatus(int hitPoints, int maxHitPoints, std::uint64_t timeStamp, std::uint64_t activation);
    bool isPinch() const { return m_pinch; }
    void setEnergyPoint(int current, int maximum)
    {
        m_currentEnergyPoint = current;
        m_maxEnergyPoint = maximum;
    }
    int getCurrentEnergyPoint() const { return m_currentEnergyPoint; }
    int getMaxEnergyPoint() const { return m_maxEnergyPoint; }
    void onTakeRigidity(int effectType);
    void flareCharacter();
    void setAvatarInfo(int motionObjectId, const GmClProto::t_CharShape& shape);
    // The equipment look of a charge skill: the present appearance with these parts.
    void setAvatarInfo(int motionObjectId, const GmClProto::arrCharShape& parts);
    void addEnchantEffect(std::uint64_t enchantUid, BoutEffect* pEffect);
    void stopEnchant(std::uint64_t enchantUid);
    void registerEnchantEffect(std::uint64_t enchantUid);
    EnchantEffectManager* getEnchantEffectManager() const { return m_pEnchantEffects.get(); }
    // A null queue is ignored.
    void setEnchantQueue(BoutEnchantQueue* pQueue);
    BoutEnchantQueue* getEnchantQueue() const { return m_pEnchantQueue.get(); }
    // The enchant waits for `startEnchant`; a uid already waiting keeps its first entry.
    void prepareEnchant(std::uint64_t enchantUid, const std::string& name,
                        const GmClProto::t_BoutCharStatus& status, int productionId, std::uint64_t timeStamp,
                        std::uint64_t activation);
    // Applies and names every waiting enchant, in the order of their uids, and plays their productions.
    void startEnchant();
    bool hasPendingEnchant(std::uint64_t enchantUid) const
    {
        return m_pendingEnchants.count(enchantUid) != 0;
    }
    void fadeOutCharacterInfoView();

    void setMainBattleProductionPlayer(BattleProductionPlayer* pPlayer);
    BattleProductionPlayer* getMainBattleProductionPlayer() const { return m_pMainPlayer.get(); }
    void addBattleProductionPlayer(BattleProductionPlayer* pPlayer);
    void onFinishMainBattleProductionPlayer(float overrun);
    void onFinishBattleProductionPlayer(BattleProductionPlayer* pPlayer);
    bool isPlayingBattleProduction() const { return m_pMainPlayer != nullptr; }
    // True when a load started or the avatar has the motion already.
    bool prepareMotion(int motionIndex);
    bool playMotion(int motionIndex, float startTime, bool repeat, bool force);
    int getCurrentMotion() const { return m_currentMotion; }
    bool isRepeatMotion() const { return m_repeatMotion; }
    int getPendingMotionLoads() const { return m_pendingLoads; }
    bool isMotionFinished() const;
    bool isShown() const { return m_shown; }

    engine::Rect getShadowRect();
    float getOpacityF32() const;
    BoutField* getParentField() const;
    bool isAvatarOwner() const;
    const engine::Vec3& getTint() const { return m_tint; }
    gui::Button* getTouchButton() const { return m_pTouchButton.get(); }
    void onSelectCharacter(gui::Component* pComponent, gui::EventArgs* pArgs);

    void onEnter() override;
    void onExit() override;
    void update(float time) override;
    bool isActive() const override { return m_active; }

    float stateWaitLoadComplete(float time);
    float stateStandby(float time);
    float stateCharge(float time);
    float stateExecuteSkill(float time);
    float stateDead(float time);
    float stateTerminate(float time);

protected:
    BoutCharacter(std::uint64_t uid, std::uint64_t groupUid, std::string name);
    ~BoutCharacter() override;

private:
    struct PendingEnchant {
        std::string name;
        GmClProto::t_BoutCharStatus status;
        int productionId = 0;
        std::uint64_t timeStamp = 0;
        std::uint64_t activation = 0;
    };

    using BoutObject<BoutCharacter>::init;
    bool init(Avatar* pAvatar, int motionObjectId, const GmClProto::t_CharShape& shape);
    bool initTouchButton();
    // Leaving the bout, the shown EP takes the points still flying to it.
    void deliverPendingEP();
    bool startMotionLoad(int motionIndex);
    void onLoadCompleteAvatarResource(const std::shared_ptr<Resource>& pResource);
    void resetRepeatCallbacks();
    void onRepeateMotion(engine::Ref* pPlayer);
    void playMotionByName(const char* pTypeName, bool repeat);
    void followMainPlayer(engine::Vec2& offset, float& facing);
    // Where an offset of the main player draws the character.
    engine::Vec2 placeAt(const engine::Vec2& offset) const;
    // Where the character is drawn apart from the offset that `player` gives it.
    engine::Vec2 placeApartFrom(const BattleProductionPlayer& player) const;
    void updateColor(float time);
    void updateTutorial();
    // The last shown shadow part of the avatar's motion decides; without one it stays as it was.
    void updateShadowTransform();

    std::uint64_t m_uid;
    std::uint64_t m_groupUid;
    bool m_active = false;
    bool m_pinch = false;
    int m_currentEnergyPoint = 0;
    int m_maxEnergyPoint = 0;
    engine::RefPtr<gui::Button> m_pTouchButton;
    std::string m_name;
    engine::RefPtr<Avatar> m_pAvatar;
    int m_motionObjectId = 0;
    int m_currentMotion = -1;
    int m_pendingLoads = 0;
    bool m_repeatMotion = false;
    engine::Vec2 m_homePosition;
    float m_homeDir = HomeDirRight;
    float m_scale = 1.0f;
    engine::Mat4 m_shadowTransform;
    bool m_arrived = false;
    float m_blinkSpeed = 0.5f;
    engine::Vec3 m_tint{1.0f, 1.0f, 1.0f};
    engine::RefPtr<BattleProductionPlayer> m_pMainPlayer;
    std::list<engine::RefPtr<BattleProductionPlayer>> m_players;
    engine::RefPtr<CharacterInfoView> m_pInfoView;
    std::uint64_t m_lastStatusTime = 0;
    // Empty until the first status is applied.
    std::optional<std::uint64_t> m_lastStatusActivation;
    int m_elemental = 0;
    engine::RefPtr<EnchantEffectManager> m_pEnchantEffects;
    engine::RefPtr<BoutEnchantQueue> m_pEnchantQueue;
    std::map<std::uint64_t, PendingEnchant> m_pendingEnchants;
    bool m_dead = false;
    bool m_shown = false;
    std::uint64_t m_waitSkillRecastLimitTime = 0;
};

} // namespace jqv
