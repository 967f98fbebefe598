#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace battleProduction {
class BattleProductionOne;
}

namespace engine {
class FiniteTimeAction;
}

namespace jqv {

class BoutCharacter;
class BPActionLoop;

// Plays one battle production for a caster and its targets: five parallel chains of timed actions
// (motion and moves, effects, sounds, opacity, named triggers) run on this node, a child of the
// caster, which reads the offset, facing, opacity, visibility and pending motion from it every
// frame. Handlers registered for a trigger hear it once, at the latest when the player leaves.
class BattleProductionPlayer : public engine::Node {
public:
    using CharacterList = std::vector<BoutCharacter*>;
    // operation(player, trigger name, seconds late).
    using TriggerHandler = void (engine::Ref::*)(BattleProductionPlayer*, const std::string&, float);

    static constexpr const char* SYS_TRIGGER_HIT = "__system_trigger_hit__";
    static constexpr const char* SYS_TRIGGER_FINISH = "__system_trigger_finish__";

    // Null for an unknown production or without a caster.
    static BattleProductionPlayer* create(int id, BoutCharacter* pCaster, const CharacterList& targets,
                                          const CharacterList& missed, bool isMain);
    static BattleProductionPlayer* create(int id, BoutCharacter* pCaster, BoutCharacter* pTarget,
                                          bool markMissed, bool isMain);
    static BattleProductionPlayer* create(int id, BoutCharacter* pCaster, std::uint64_t enchantUid,
                                          bool isMain);
    static BattleProductionPlayer* create(int id, BoutCharacter* pCaster, bool isMain);

    using engine::Node::init;
    bool init(const battleProduction::BattleProductionOne* pProduction, BoutCharacter* pCaster,
              std::uint64_t enchantUid, const CharacterList& targets, const CharacterList& missed,
              bool isMain);
    // Starts the production `time` seconds in; called once, after the handlers are registered.
    void play(float time);
    // A null target adds nothing.
    void addTriggerHandler(const std::string& name, engine::Ref* pTarget, TriggerHandler handler);
    void onTrigger(const std::string& name, float time);
    void onFinish();
    int getBattleProdtionOneTime(int motionObject) const;

    void setPendingMotion(int index, float startTime, bool loop);
    void appliedMotion();
    int getPendingMotionIndex() const { return m_pendingMotion; }
    float getPendingMotionStartTime() const { return m_pendingMotionStart; }
    bool isPendingMotionLoop() const { return m_pendingMotionLoop; }
    void setReverse(bool reverse) { m_reverse = reverse; }
    bool isReverse() const { return m_reverse; }
    void setShadowBind(bool bind) { m_shadowBind = bind; }
    bool isShadowBind() const { return m_shadowBind; }
    void setPlayerOpacity(float opacity) { m_opacity = opacity; }
    float getPlayerOpacity() const { return m_opacity; }
    void setGroundPosition(const engine::Vec2& position) { m_groundPosition = position; }
    const engine::Vec2& getGroundPosition() const { return m_groundPosition; }
    // Where the production started the caster: the ground it moves the caster over.
    const engine::Vec2& getStartPosition() const { return m_groundPosition; }
    float getOverrun() const { return m_overrun; }
    int getPlayerTag() const { return m_tag; }
    bool isMain() const { return m_isMain; }
    BoutCharacter* getCaster() const { return m_pCaster.get(); }
    engine::FiniteTimeAction* getMainAction() const { return m_pMainAction.get(); }
    BPActionLoop* getLoopAction() const { return m_pLoopAction.get(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    BattleProductionPlayer();
    ~BattleProductionPlayer() override;

private:
    struct Handler {
        engine::RefPtr<engine::Ref> pTarget;
        TriggerHandler handler;
    };

    float mainElapsed() const;

    static int s_nextTag;

    const battleProduction::BattleProductionOne* m_pProduction = nullptr;
    engine::RefPtr<engine::FiniteTimeAction> m_pMainAction;
    engine::RefPtr<BPActionLoop> m_pLoopAction;
    engine::RefPtr<BoutCharacter> m_pCaster;
    std::vector<engine::RefPtr<BoutCharacter>> m_targets;
    int m_pendingMotion = -1;
    float m_pendingMotionStart = 0.0f;
    bool m_pendingMotionLoop = false;
    bool m_reverse = false;
    bool m_shadowBind = false;
    float m_overrun = 0.0f;
    float m_opacity = 1.0f;
    engine::Vec2 m_groundPosition;
    int m_tag;
    bool m_isMain = false;
    std::unordered_map<std::string, std::vector<Handler>> m_handlers;
};

} // namespace jqv
