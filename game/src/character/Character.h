#pragma once

#include "base/event/IStateContext.h"
#include "base/event/State.h"
#include "base/utility/Vector3.h"
#include "character/NamePrefix.h"
#include "character/Type.h"
#include "character/effect/ChatStampEffect.h"
#include "character/widget/WidgetLayer.h"
#include "field/actor/CameraMesurementData.h"

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace jqv {
namespace emotion {
struct EmotionExecInfo;
} // namespace emotion
class CharacterPvPInfo;
class ILevelAccessor;
class ShapeInfo;
} // namespace jqv

namespace jqv::character {

class CharacterActor;
class PvPBattleRecord;

namespace encounter {
class EncounterBase;
namespace shape {
class ShapeBase;
} // namespace shape
} // namespace encounter

// Everything the server reports as an object of the area: a node on the field with its actor,
// its motion state, its encounter and its PvP standing. It starts hidden and fades in and out as
// the display pass decides. The character manager owns it through a shared pointer.
class Character : public engine::Node, public IStateContext {
public:
    // The widget node's place among the character's children.
    static constexpr int kWidgetNodeZOrder = 3;
    static constexpr int kWidgetNodeTag = 3;
    // A full fade takes this long; a partial one its share.
    static constexpr float kFadeDuration = 0.2f;
    // A hidden model stops its motion this long after it faded out.
    static constexpr float kMotionStopDelay = 10.0f;

    ~Character() override;

    using engine::Node::init;
    virtual Type type() const = 0;
    // Makes the actor for the motion object, the idle state and the widget node.
    virtual bool init(int motionObject);
    // The move's result; 1 without an actor.
    virtual int move(const engine::Vec2& from, const engine::Vec2& to, float speed);
    virtual void updateEncounter(float dt);
    virtual void setAreaUID(std::uint64_t areaUID) { m_areaUID = areaUID; }
    virtual std::uint64_t getAreaUID() const { return m_areaUID; }
    // Keeps the prefix and shows it on the prefix widget when the character has one.
    virtual void setNamePrefix(const NamePrefix& prefix);
    virtual void setPvPInfo(std::shared_ptr<CharacterPvPInfo> pInfo) { m_pPvPInfo = std::move(pInfo); }
    virtual std::shared_ptr<CharacterPvPInfo> getPvPInfo() const { return m_pPvPInfo; }
    virtual void setPosition3(const Vector3& position);
    // The zero vector without an actor.
    virtual Vector3 getPosition3() const;
    // Puts the actor there at once and registers it on its new tile.
    virtual void modifyPosition(const engine::Vec2& position, bool sendRequest);
    // True when the model started loading the shape's parts; it shows once they have loaded.
    virtual bool loadShape(const ShapeInfo& shape);
    // True when the character answers a tap by talking; only NPCs do.
    virtual bool talkedBy() { return false; }
    // True when the model's touch box, placed at the character, holds the point; false without an actor.
    virtual bool contains(const engine::Vec2& point);
    // False when the landscape has gone; otherwise whether the landscape shows the actor.
    virtual bool canDisplay() const;
    // False without an actor.
    virtual bool isMoving() const;
    virtual float getEncounterRange() const { return 0.0f; }
    virtual std::shared_ptr<encounter::EncounterBase> getEncounter() const { return m_pEncounter; }
    virtual std::shared_ptr<encounter::shape::ShapeBase> getEncounterShape() const
    {
        return m_pEncounterShape;
    }
    virtual CameraMesurementData getMesurementData() const;
    // What the display pass decided: fades the model in or out on a change, then the actor keeps it.
    virtual void updateMesurementData(const CameraMesurementData& data);
    // The emote interrupts whatever the character does; it ends when the character moves.
    virtual void execEmotion(const emotion::EmotionExecInfo& info);
    // Queues standing unless another state is queued already.
    virtual void initState();
    virtual void updateState(float dt);
    virtual void showModel(const CameraMesurementData& data);
    virtual void hideModel();
    virtual void onLoadingFinished();
    virtual void onChangedMotion() {}
    // The old state lives on until the update that handed over has returned.
    void changeState(std::unique_ptr<State>&& pNext) override;
    virtual void createActor(int motionObject);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // Stops the appearance actions still running and runs the new ones on the model and the widgets.
    void runAppearanceAction(engine::Action* pForModel, engine::Action* pForWidgets);
    const std::shared_ptr<CharacterActor>& getActor() const { return m_pActor; }
    engine::Node* getWidgetNode() const { return m_pWidgetNode.get(); }
    WidgetLayer* getWidgetLayer() const { return m_pWidgetLayer.get(); }
    State* getState() const { return m_pState.get(); }
    void setDirection(std::uint32_t degrees);
    const NamePrefix& getNamePrefix() const { return m_namePrefix; }
    void setPvPBattleRecord(std::shared_ptr<PvPBattleRecord> pRecord)
    {
        m_pPvPBattleRecord = std::move(pRecord);
    }
    const std::shared_ptr<PvPBattleRecord>& getPvPBattleRecord() const { return m_pPvPBattleRecord; }
    // Shows the icon on the prefix-icon widget when the character has one.
    void setPrefixIcon(unsigned int iconNumber);
    // Shows the first 12 characters of the chat text, "..." after a longer one, in the balloon; a
    // character without a balloon gets one first.
    void showChatBalloon(const std::string& text);
    // The stamp pops above the character; made on the first stamp.
    void showChatStampEffect();
    void updateChatStampEffect(const engine::Vec2& position);
    ChatStampEffect* getChatStampEffect() const { return m_pChatStampEffect.get(); }
    void setCUID(std::uint64_t cuid) { m_cuid = cuid; }
    std::uint64_t getCUID() const { return m_cuid; }
    void setLevelAccessor(const std::shared_ptr<ILevelAccessor>& pAccessor) { m_pLevelAccessor = pAccessor; }
    std::shared_ptr<ILevelAccessor> getLevelAccessor() const { return m_pLevelAccessor.lock(); }

protected:
    Character() = default;

    void setEncounter(std::shared_ptr<encounter::EncounterBase> pEncounter)
    {
        m_pEncounter = std::move(pEncounter);
    }
    void setEncounterShape(std::shared_ptr<encounter::shape::ShapeBase> pShape)
    {
        m_pEncounterShape = std::move(pShape);
    }
    void setActor(std::shared_ptr<CharacterActor> pActor) { m_pActor = std::move(pActor); }
    // Places the overhead widgets on the model's box and gives the box; nothing without an actor.
    std::optional<engine::Rect> placeWidgetsOnModel();

private:
    void stopAppearanceActions();

    std::shared_ptr<CharacterActor> m_pActor;
    std::unique_ptr<State> m_pState;
    std::unique_ptr<State> m_pRetiredState;
    std::weak_ptr<ILevelAccessor> m_pLevelAccessor;
    engine::RefPtr<engine::Node> m_pWidgetNode;
    engine::RefPtr<WidgetLayer> m_pWidgetLayer;
    std::shared_ptr<encounter::EncounterBase> m_pEncounter;
    std::shared_ptr<encounter::shape::ShapeBase> m_pEncounterShape;
    std::shared_ptr<CharacterPvPInfo> m_pPvPInfo;
    std::shared_ptr<PvPBattleRecord> m_pPvPBattleRecord;
    engine::RefPtr<engine::Action> m_pModelAction;
    engine::RefPtr<engine::Action> m_pWidgetAction;
    engine::RefPtr<ChatStampEffect> m_pChatStampEffect;
    std::uint64_t m_cuid = 0;
    std::uint64_t m_areaUID = 0;
    NamePrefix m_namePrefix;
    bool m_moving = false;
};

} // namespace jqv::character
