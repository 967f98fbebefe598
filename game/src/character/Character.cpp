/*
 * Forms the common base of field characters, joining an actor with its model, a state machine,
 * widgets and an encounter. Each frame, update runs the state, then the actor, then compares
 * movement with the previous frame: a character is taken off the manager's grid when it starts
 * moving and put back when it stops. Visibility runs through showModel and hideModel, which
 * replace one shared pair of fades for model and widgets. Loading a shape hides the model, and it
 * appears again at once or when the loading callback arrives. init must succeed before the node
 * enters the scene, since onEnter relies on the state it creates.
 */
#include "character/Character.h"

#include "base/utility/Unicode.h"
#include "character/CharacterManager.h"
#include "character/CharacterPvPInfo.h"
#include "character/actor/CharacterActor.h"
#include "character/effect/ChatStampEffect.h"
#include "character/encounter/EncounterBase.h"
#include "character/encounter/shape/ShapeBase.h"
#include "character/model/Model.h"
#include "character/state/EmotionState.h"
#include "character/state/IdleState.h"
#include "character/state/StandState.h"
#include "character/widget/CharacterNamePrefix.h"
#include "character/widget/ChatBalloon.h"
#include "character/widget/PrefixIcon.h"
#include "character/widget/WidgetArrangement.h"
#include "field/actor/ILevelAccessor.h"
#include "field/move/MoveInitializer.h"
#include "field/move/MoveLinearInitializer.h"
#include "field_avatar/ShapeInfo.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

namespace jqv::character {

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr int kChatStampZOrder = 10;
constexpr int kChatBalloonCharacters = 12;

// Scales the fade to the opacity left to cover, so an interrupted fade keeps its speed: from 204
// up to 255 leaves 51 of 255, a fifth of kFadeDuration.
float fadeTime(int opacityToGo)
{
    return static_cast<float>(opacityToGo) * Character::kFadeDuration / static_cast<float>(kOpaque);
}

} // namespace

Character::~Character()
{
    // The fades call back into the character, so none may outlive it.
    stopAppearanceActions();
}

bool Character::init(int motionObject)
{
    if (!engine::Node::init()) {
        return false;
    }
    createActor(motionObject);
    // Ensures m_pState is never null for the calls that follow; initState queues the standing
    // state once the character enters the scene.
    m_pState = std::make_unique<IdleState>(nullptr);
    m_pState->setContext(this);
    m_pWidgetNode = engine::Node::create();
    // Cascading lets the single fade run on this node reach the widgets below it.
    m_pWidgetNode->setCascadeColorEnabled(true);
    m_pWidgetNode->setCascadeOpacityEnabled(true);
    addChild(m_pWidgetNode.get(), kWidgetNodeZOrder, kWidgetNodeTag);
    m_pWidgetLayer = WidgetLayer::create(engine::Size(), engine::Vec2(), engine::Vec2());
    if (m_pWidgetLayer == nullptr) {
        return false;
    }
    m_pWidgetLayer->setParent(m_pWidgetNode.get(), kWidgetNodeZOrder, kWidgetNodeTag);
    return true;
}

void Character::createActor(int motionObject)
{
    m_pActor = std::make_shared<CharacterActor>(motionObject);
}

int Character::move(const engine::Vec2& from, const engine::Vec2& to, float speed)
{
    if (m_pActor == nullptr) {
        return MoveResult::kNoMovement;
    }
    MoveLinearInitializer initializer(m_pActor);
    return initializer.moveTo(from, to, speed).code;
}

void Character::updateEncounter(float dt)
{
    if (m_pEncounterShape != nullptr && m_pActor != nullptr) {
        const engine::Vec2& position = getPosition();
        // A circle is centred on the model: half its width across and half the encounter range up.
        // With a width of 40 and a range of 25, the centre lies 20 and 12.5 from the position.
        // Other shapes sit on the position itself.
        if (m_pEncounterShape->getShapeType() == encounter::shape::ShapeBase::kCircle) {
            const float middle = m_pActor->getAABB().size.width / 2.0f;
            m_pEncounterShape->setPosition(position.x + middle, position.y + getEncounterRange() / 2.0f);
        } else {
            m_pEncounterShape->setPosition(position.x, position.y);
        }
    }
    if (m_pEncounter != nullptr && m_pActor != nullptr) {
        const Vector3 position3 = m_pActor->getPosition3();
        // The entry check works with x and z of the actor's 3D position, not with the node
        // position used for the shape above.
        m_pEncounter->checkBattleEntry(dt, engine::Vec2(position3.x, position3.z), m_pActor->getDirection(),
                                       m_pEncounterShape);
    }
}

void Character::setPosition3(const Vector3& position)
{
    if (m_pActor != nullptr) {
        m_pActor->setPosition3(position);
    }
}

Vector3 Character::getPosition3() const
{
    return m_pActor != nullptr ? m_pActor->getPosition3() : Vector3();
}

void Character::modifyPosition(const engine::Vec2& position, bool sendRequest)
{
    if (m_pActor == nullptr) {
        return;
    }
    MoveInitializer initializer(m_pActor);
    initializer.modify(position, sendRequest);
    // Taking the character off and putting it back files it under its new position; the manager
    // would otherwise keep the old place.
    CharacterManager::getInstance().detachCharacterFromGrid(*this);
    CharacterManager::getInstance().attachCharacterToGrid(*this);
}

bool Character::loadShape(const ShapeInfo& shape)
{
    if (m_pActor == nullptr) {
        return false;
    }
    hideModel();
    const bool loading = m_pActor->loadShape(shape);
    // If nothing has to load, the model is shown again here; otherwise onLoadingFinished does it
    // later.
    if (!loading) {
        showModel(m_pActor->getMesurementData());
    }
    return loading;
}

bool Character::canDisplay() const
{
    // The level accessor is held weakly; once it is gone the character counts as not displayable.
    const std::shared_ptr<ILevelAccessor> pAccessor = m_pLevelAccessor.lock();
    return pAccessor != nullptr && pAccessor->shouldBeDisplayedOn(m_pActor);
}

bool Character::isMoving() const
{
    return m_pActor != nullptr && m_pActor->isMoving();
}

CameraMesurementData Character::getMesurementData() const
{
    return m_pActor != nullptr ? m_pActor->getMesurementData() : CameraMesurementData();
}

void Character::updateMesurementData(const CameraMesurementData& data)
{
    if (m_pActor == nullptr) {
        return;
    }
    // Read before the actor takes the new data, since only a change of the displayed flag starts a
    // fade. Repeating the same flag just updates the measurements.
    const bool wasDisplayed = m_pActor->getMesurementData().displayed;
    if (wasDisplayed && !data.displayed) {
        hideModel();
    } else if (!wasDisplayed && data.displayed) {
        Model& model = m_pActor->getModel();
        // hideModel stops the motion after its delay, so a model coming back into view may need it
        // started again.
        if (!model.isPlayingMotion()) {
            model.playMotion();
        }
        // The new data is passed along because the actor still holds the old, which says not
        // displayed.
        showModel(data);
    }
    m_pActor->updateMesurementData(data);
}

void Character::execEmotion(const emotion::EmotionExecInfo& info)
{
    if (m_pState != nullptr) {
        m_pState->setState(std::make_unique<EmotionState>(m_pActor, info));
    }
}

bool Character::contains(const engine::Vec2& point)
{
    if (m_pActor == nullptr) {
        return false;
    }
    engine::Rect box = m_pActor->getModel().getTouchAABB();
    // The touch box is relative to the model; adding the position brings it into the parent's
    // coordinates, which the point must use too.
    box.origin += getPosition();
    return box.containsPoint(point);
}

void Character::initState()
{
    // A next state requested before the character entered, such as an emotion, is kept instead of
    // being replaced by standing.
    if (!m_pState->hasNextState()) {
        m_pState->setState(std::make_unique<StandState>(m_pActor));
    }
}

void Character::updateState(float dt)
{
    m_pState->update(dt);
    m_pState->changeState();
    // The replaced state is freed only here, after its own methods have returned.
    m_pRetiredState.reset();
}

void Character::changeState(std::unique_ptr<State>&& pNext)
{
    if (pNext == nullptr) {
        return;
    }
    // The old state may be the caller of this change, so it is kept alive rather than destroyed in
    // the middle of its call. Only one is kept: a second change before updateState clears it
    // destroys the earlier one.
    m_pRetiredState = std::move(m_pState);
    m_pState = std::move(pNext);
}

void Character::showModel(const CameraMesurementData& data)
{
    if (!data.displayed || m_pActor == nullptr) {
        return;
    }
    setVisible(true);
    Model& model = m_pActor->getModel();
    // While a motion loads, the character is made visible but no fade starts; onLoadingFinished
    // calls again to run it.
    if (model.isLoadingMotion()) {
        return;
    }
    const float duration = fadeTime(kOpaque - model.getOpacity());
    // Model and widget node each need their own action object, because an action keeps a single
    // target.
    runAppearanceAction(
        engine::Spawn::create({engine::Show::create(), engine::FadeTo::create(duration, kOpaque)}),
        engine::Spawn::create({engine::Show::create(), engine::FadeTo::create(duration, kOpaque)}));
}

void Character::hideModel()
{
    if (m_pActor == nullptr) {
        return;
    }
    Model& model = m_pActor->getModel();
    const float duration = fadeTime(model.getOpacity());
    // The model lives until its motion has stopped; the character stops the fade when it goes.
    engine::RefPtr<Model> pModel(&model);
    // The order matters: the node is made invisible only after the fade, and the motion stops
    // after a further delay. A showModel in between stops this sequence, so neither pending call
    // can hide or freeze the returning model. The widgets need only the fade and the hide.
    runAppearanceAction(
        engine::Sequence::create({engine::FadeTo::create(duration, 0), engine::Hide::create(),
                                  engine::Call::create([this] { setVisible(false); }),
                                  engine::Delay::create(kMotionStopDelay),
                                  engine::Call::create([pModel] { pModel->stopMotion(); })}),
        engine::Sequence::create({engine::FadeTo::create(duration, 0), engine::Hide::create()}));
}

void Character::onLoadingFinished()
{
    if (m_pActor != nullptr) {
        showModel(m_pActor->getMesurementData());
    }
}

void Character::update(float dt)
{
    engine::Node::update(dt);
    // The state runs before the actor, so a move it starts is already seen by the actor and by the
    // grid check in the same frame.
    updateState(dt);
    if (m_pActor != nullptr) {
        m_pActor->update(dt);
    }
    const bool moving = isMoving();
    // Acts only on a change: from moving to still attaches, from still to moving detaches, and two
    // equal frames do nothing.
    if (m_moving && !moving) {
        CharacterManager::getInstance().attachCharacterToGrid(*this);
    } else if (!m_moving && moving) {
        CharacterManager::getInstance().detachCharacterFromGrid(*this);
    }
    m_moving = moving;
}

void Character::onEnter()
{
    engine::Node::onEnter();
    if (m_pActor != nullptr) {
        m_pActor->initialize();
        Model& model = m_pActor->getModel();
        // Bound weakly, so the model's callbacks do not keep the character alive.
        model.setLoadingFinishedDelegate(engine::weakCallback(this, &Character::onLoadingFinished));
        model.setChangedMotionDelegate(engine::weakCallback(this, &Character::onChangedMotion));
        setVisible(false);
        // Starting at opacity 0 makes the first showModel a full fade-in.
        model.setOpacity(0);
    }
    initState();
    CharacterManager::getInstance().attachCharacterToGrid(*this);
    scheduleUpdate();
}

void Character::onExit()
{
    if (m_pActor != nullptr) {
        Model& model = m_pActor->getModel();
        // Cleared on leaving so that a load finishing later cannot start a fade on a character
        // outside the scene; onEnter sets both again.
        model.setLoadingFinishedDelegate(nullptr);
        model.setChangedMotionDelegate(nullptr);
        if (m_pModelAction != nullptr && m_pModelAction->getTarget() != nullptr) {
            m_pModelAction->getTarget()->stopAction(m_pModelAction.get());
        }
        m_pModelAction = nullptr;
    }
    engine::Node::onExit();
    CharacterManager::getInstance().detachCharacterFromGrid(*this);
    unscheduleUpdate();
}

void Character::stopAppearanceActions()
{
    for (engine::RefPtr<engine::Action>* pRunning : {&m_pModelAction, &m_pWidgetAction}) {
        // An action without a target is not attached to a node, so there is nothing to stop it on.
        if (*pRunning != nullptr && (*pRunning)->getTarget() != nullptr) {
            (*pRunning)->getTarget()->stopAction(pRunning->get());
        }
    }
}

void Character::runAppearanceAction(engine::Action* pForModel, engine::Action* pForWidgets)
{
    // The previous pair goes first; a show and a hide running together would pull the opacity both
    // ways.
    stopAppearanceActions();
    m_pModelAction = pForModel;
    m_pWidgetAction = pForWidgets;
    if (m_pActor != nullptr && pForModel != nullptr) {
        m_pActor->getModel().runAction(pForModel);
    }
    if (m_pWidgetNode != nullptr && pForWidgets != nullptr) {
        m_pWidgetNode->runAction(pForWidgets);
    }
}

void Character::showChatStampEffect()
{
    // Created on first use and then reused, so characters that never send a stamp carry no effect
    // node.
    if (m_pChatStampEffect == nullptr) {
        m_pChatStampEffect = ChatStampEffect::create();
        if (m_pChatStampEffect == nullptr) {
            return;
        }
        addChild(m_pChatStampEffect.get(), kChatStampZOrder);
    }
    m_pChatStampEffect->show();
}

void Character::updateChatStampEffect(const engine::Vec2& position)
{
    if (m_pChatStampEffect != nullptr) {
        m_pChatStampEffect->setPosition(position);
    }
}

void Character::setDirection(std::uint32_t degrees)
{
    if (m_pActor != nullptr) {
        m_pActor->setDirection(degrees);
    }
}

void Character::setNamePrefix(const NamePrefix& prefix)
{
    // Stored even when there is no widget to show it yet.
    m_namePrefix = prefix;
    if (m_pWidgetLayer == nullptr) {
        return;
    }
    if (auto* pWidget = m_pWidgetLayer->get<CharacterNamePrefix>(kWidgetType_CharacterNamePrefix)) {
        pWidget->setNamePrefix(prefix);
    }
}

void Character::setPrefixIcon(unsigned int iconNumber)
{
    if (m_pWidgetLayer == nullptr) {
        return;
    }
    if (auto* pIcon = m_pWidgetLayer->get<PrefixIcon>(kWidgetType_PrefixIcon)) {
        pIcon->setIcon(static_cast<int>(iconNumber));
    }
}

void Character::showChatBalloon(const std::string& text)
{
    if (m_pWidgetLayer == nullptr) {
        return;
    }
    // The balloon is added with the first chat; if that fails, the text is dropped.
    if (!m_pWidgetLayer->exist(kWidgetType_ChatBalloon) &&
        !widget_arrangement::addChatBalloonOnFirstChat(*m_pWidgetLayer)) {
        return;
    }
    auto* pBalloon = m_pWidgetLayer->get<ChatBalloon>(kWidgetType_ChatBalloon);
    if (pBalloon == nullptr) {
        return;
    }
    pBalloon->setText(unicode::StintString(text, kChatBalloonCharacters, true));
    pBalloon->show();
}

std::optional<engine::Rect> Character::placeWidgetsOnModel()
{
    if (!m_pActor) {
        return std::nullopt;
    }
    const engine::Rect box = m_pActor->getModel().getAABB();
    // The layer lays out its widgets around the model's current box, so this has to be repeated
    // while the model animates. Callers get the same box, or nothing without an actor.
    getWidgetLayer()->update(&box);
    return box;
}

} // namespace jqv::character
