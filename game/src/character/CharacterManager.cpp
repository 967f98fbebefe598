#include "character/CharacterManager.h"

#include "character/Character.h"
#include "character/OwnManager.h"
#include "character/actor/CharacterActor.h"
#include "field/actor/ILevelAccessor.h"
#include "system/logging/Log.h"
#include "system/object/CCMakeShared.h"

#include "engine/loop/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduling/Scheduler.h"

#include <string>

namespace jqv::character {

namespace {

constexpr const char* kDisplayKey = "CharacterManager::displayCharacters";

} // namespace

CharacterManager::CharacterManager()
    : m_pTable(std::make_shared<CharacterMap>()), m_pDisplayLimiter(std::make_shared<DisplayLimiter>())
{
}

CharacterManager& CharacterManager::getInstance()
{
    static CharacterManager s_instance;
    return s_instance;
}

void CharacterManager::initialize()
{
    terminate();
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    scheduler.scheduleUpdate(this, kUpdatePriority, false);
    scheduler.schedule([this](float dt) { displayCharacters(dt); }, this, 0.0f, false, kDisplayKey);
    m_scheduled = true;
    m_pDisplayLimiter->setManagedTypes({Type::Npc, Type::Enemy, Type::ActiveEnemy, Type::BattleSymbol,
                                        Type::WarpSymbol, Type::Player, Type::SelfPlayer});
    m_pDisplayLimiter->setLimitedTypes({Type::Player});
}

void CharacterManager::terminate()
{
    removeAllCharacters();
    if (m_pCharactersNode != nullptr) {
        m_pCharactersNode->removeAllChildren();
    }
    if (m_scheduled) {
        engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
        scheduler.unschedule(kDisplayKey, this);
        scheduler.unscheduleUpdate(this);
        m_scheduled = false;
    }
}

void CharacterManager::setDistanceCalculator(DisplayLimiter::DistanceCalculator calculator)
{
    m_pDisplayLimiter->setDistanceCalculator(std::move(calculator));
}

void CharacterManager::displayCharacters(float /*dt*/)
{
    m_pDisplayLimiter->resetDisplayedCharacter();
    m_pDisplayLimiter->display(*m_pTable);
}

Character* CharacterManager::getCharacter(std::uint64_t cuid) const
{
    return getSharedCharacter(cuid).get();
}

std::shared_ptr<Character> CharacterManager::getSharedCharacter(std::uint64_t cuid) const
{
    const auto found = m_pTable->find(cuid);
    return found != m_pTable->end() ? found->second : nullptr;
}

Character* CharacterManager::getSelfCharacter() const
{
    return getSharedSelfCharacter().get();
}

std::shared_ptr<Character> CharacterManager::getSharedSelfCharacter() const
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn != nullptr ? getSharedCharacter(pOwn->getLoginCUID()) : nullptr;
}

bool CharacterManager::isCharacter(std::uint64_t cuid) const
{
    return m_pTable->count(cuid) != 0;
}

bool CharacterManager::isCharacter(const Character* pCharacter) const
{
    return pCharacter != nullptr && isCharacter(pCharacter->getCUID());
}

Container& CharacterManager::getCharacterContainer(Type type)
{
    if (m_containers.empty()) {
        makeCharacterContainers();
    }
    return m_containers[static_cast<std::size_t>(type)];
}

const CharacterManager::CharacterMap& CharacterManager::getCharactersByType(Type type)
{
    return getCharacterContainer(type).get();
}

Character* CharacterManager::getCharacterByTag(int tag) const
{
    if (m_pCharactersNode == nullptr) {
        log::push(log::Character, log::Warning, "CharacterManager AddNode is NULL");
        return nullptr;
    }
    return dynamic_cast<Character*>(m_pCharactersNode->getChildByTag(tag));
}

bool CharacterManager::isSelfCharacterRangeInCharacter(std::uint64_t cuid) const
{
    const Character* pSelf = getSelfCharacter();
    const Character* pOther = getCharacter(cuid);
    if (pSelf == nullptr || pOther == nullptr) {
        return false;
    }
    return pSelf->getPosition().distance(pOther->getPosition()) < kSelfRange;
}

Character* CharacterManager::getQuestBoardCharacter() const
{
    return m_pQuestBoard.lock().get();
}

void CharacterManager::setQuestBoardCharacter(Character* pCharacter)
{
    m_pQuestBoard = pCharacter != nullptr ? getSharedCharacter(pCharacter->getCUID()) : nullptr;
}

engine::RefPtr<engine::Node> CharacterManager::createCharactersNode() const
{
    return engine::RefPtr<engine::Node>(engine::Node::create());
}

void CharacterManager::setToAddNode(engine::Node* pNode)
{
    m_pCharactersNode = pNode;
}

void CharacterManager::setLevelAccessor(const std::shared_ptr<ILevelAccessor>& pAccessor)
{
    m_pLevelAccessor = pAccessor;
    if (m_pLevelAccessor == nullptr) {
        return;
    }
    for (const auto& entry : *m_pTable) {
        attachToLevel(entry.second);
    }
}

void CharacterManager::attachToLevel(const std::shared_ptr<Character>& pCharacter)
{
    if (m_pLevelAccessor == nullptr) {
        return;
    }
    m_pLevelAccessor->attachActor(pCharacter->getActor());
    pCharacter->setLevelAccessor(m_pLevelAccessor);
}

void CharacterManager::addCharacter(Character* pCharacter, int zOrder, int tag)
{
    if (pCharacter == nullptr) {
        return;
    }
    const std::uint64_t cuid = pCharacter->getCUID();
    if (isCharacter(cuid)) {
        log::push(log::Character, log::Debug, "The character having %s is already added.",
                  std::to_string(cuid).c_str());
        // The old character leaves the scene and the landscape, so that the new one is the only one drawn.
        removeCharacter(cuid);
    }
    const std::shared_ptr<Character> pShared = cc_make_shared(pCharacter);
    m_pTable->emplace(cuid, pShared);
    markDirty(pCharacter->type());
    if (m_pCharactersNode != nullptr) {
        m_pCharactersNode->addChild(pCharacter, zOrder, tag);
    }
    if (const std::shared_ptr<CharacterActor>& pActor = pCharacter->getActor()) {
        pActor->setParent(pShared);
    }
    attachToLevel(pShared);
}

void CharacterManager::removeCharacter(std::uint64_t cuid)
{
    const auto found = m_pTable->find(cuid);
    if (found == m_pTable->end()) {
        return;
    }
    const std::shared_ptr<Character> pCharacter = found->second;
    m_pTable->erase(found);
    // Otherwise the kind's view would hand out a character that has left the field.
    markDirty(pCharacter->type());
    detach(pCharacter);
}

void CharacterManager::removeCharacter(Character* pCharacter)
{
    if (pCharacter != nullptr) {
        removeCharacter(pCharacter->getCUID());
    }
}

void CharacterManager::removeAllCharacters()
{
    const CharacterMap characters = std::move(*m_pTable);
    m_pTable->clear();
    for (const auto& entry : characters) {
        detach(entry.second);
    }
    m_pDisplayLimiter->resetCoordCharacterTable();
    makeCharacterContainers();
    m_pQuestBoard.reset();
}

void CharacterManager::makeCharacterContainers()
{
    m_containers.clear();
    for (int kind = 0; kind < kTypeCount; ++kind) {
        m_containers.emplace_back(static_cast<Type>(kind), m_pTable);
    }
}

void CharacterManager::markDirty(Type type)
{
    getCharacterContainer(type).setDirty();
}

void CharacterManager::detach(const std::shared_ptr<Character>& pCharacter)
{
    if (m_pLevelAccessor != nullptr && pCharacter->getActor() != nullptr) {
        m_pLevelAccessor->detachActor(pCharacter->getActor());
    }
    if (pCharacter->getParent() != nullptr) {
        pCharacter->removeFromParent();
    }
}

bool CharacterManager::onWarpBegan(const warp::WarpData& /*data*/)
{
    m_warping = true;
    return true;
}

bool CharacterManager::onWarpInfoReceived(const warp::WarpDestinationData& /*destination*/)
{
    removeAllCharacters();
    setToAddNode(createCharactersNode().get());
    m_pLevelAccessor.reset();
    m_warping = false;
    return true;
}

} // namespace jqv::character
