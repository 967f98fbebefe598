/*
 * Turns the server's messages about the objects of an area into live characters and keeps the
 * table that holds them by CUID. Once initialized, it listens for a fixed list of event kinds;
 * each message is cast to its class and handed to a handler, which creates, changes or removes a
 * character. New characters pass through one path that fills in the common data, stores them,
 * hangs them on the scene node and attaches them to the landscape. The containers per type are
 * views on that same table and must be marked dirty when it changes. A warp empties everything and
 * starts over with a fresh node.
 */
#include "character/CharacterManager.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/ActiveEnemy.h"
#include "character/BattleSymbol.h"
#include "character/Character.h"
#include "character/CharacterPvPInfo.h"
#include "character/EmotionExecInfo.h"
#include "character/Enemy.h"
#include "character/Npc.h"
#include "character/OwnManager.h"
#include "character/Player.h"
#include "character/PvPBattleRecord.h"
#include "character/SelfPlayer.h"
#include "character/WarpSymbol.h"
#include "character/actor/CharacterActor.h"
#include "character/encounter/Encounter.h"
#include "character/encounter/EncounterInitializeParam.h"
#include "character/encounter/shape/Circle.h"
#include "field/FieldConstant.h"
#include "field/actor/ILevelAccessor.h"
#include "field_avatar/ShapeInfo.h"
#include "flash/table/MotionTbl.h"
#include "network/NetworkManager.h"
#include "network/battle/ActiveEnemyTarget_Response.h"
#include "network/battle/BattleEffectAppear.h"
#include "network/battle/BattleEffectUpdate.h"
#include "network/battle/BattleEntry_Response.h"
#include "network/battle/EnemyAppear.h"
#include "network/battle/NotifyActiveEnemyState.h"
#include "network/battle/NotifyPvPBattleRecord.h"
#include "network/battle/ObjectPvPInfo.h"
#include "network/battle/PartyMemberEncount.h"
#include "network/battle/PvPBattleEntryConfirm.h"
#include "network/battle/PvPBattleEntryResult.h"
#include "network/battle/PvPBattleEntry_Response.h"
#include "network/field/CharShape.h"
#include "network/field/CharacterDisapper.h"
#include "network/field/MoveReq.h"
#include "network/field/NpcAppear.h"
#include "network/field/PlayerAppear.h"
#include "network/field/PlayerFieldNameUpdate.h"
#include "network/field/PosModify.h"
#include "network/field/WarpEffectAppear.h"

#include "protocol/runtime/PairValue.h"

#include "engine/loop/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduling/Scheduler.h"

#include <string>

namespace jqv::character {

namespace {

// Scheduling and unscheduling must use this same key together with the manager's pointer, or
// terminate would leave the display pass running.
constexpr const char* kDisplayKey = "CharacterManager::displayCharacters";
constexpr const char* kQuestBoardObject = "QUEST_BOARD";
constexpr int kSelfPlayerTag = 0;
constexpr int kNoTag = -1;
constexpr int kTargetSuccess = 1;
constexpr int kFullTurn = 360;

// Brings any angle into 0 to 359. The % operator keeps the sign of its left side, so a full turn
// is added before the second remainder: -90 gives -90, then 270, then 270; 450 gives 90, then 450,
// then 90. Taking the remainder first also keeps the addition from overflowing.
std::uint32_t normalizedAngle(int degrees)
{
    return static_cast<std::uint32_t>(((degrees % kFullTurn) + kFullTurn) % kFullTurn);
}

// Gives null both for a null object and for one of another class, so a handler's null check covers
// a mismatched message as well.
template <class T> T* messageAs(NetworkObject* pObject)
{
    return dynamic_cast<T*>(pObject);
}

// The text goes in as an argument of "%s" and not as the format itself, so a percent sign in it
// would print as it stands.
void logMissing(const char* text, log::SeverityLevel severity = log::Error)
{
    log::push(log::Character, severity, "%s", text);
}

} // namespace

// The table sits behind a shared pointer because the containers per type are built on it too; its
// contents may be replaced, but the pointer has to stay the same for them to see the changes.
CharacterManager::CharacterManager()
    : m_pTable(std::make_shared<CharacterMap>()), m_pDisplayLimiter(std::make_shared<DisplayLimiter>())
{
}

// The instance is made on the first call, and the language guarantees that this happens once even
// when threads race for it.
CharacterManager& CharacterManager::getInstance()
{
    static CharacterManager s_instance;
    return s_instance;
}

// Adding and removing listeners both walk this list, so the two can't drift apart. A new kind
// needs an entry here and a case in onEventHandler: without the entry no listener is added, and
// without the case the message is dropped.
const std::vector<int>& CharacterManager::handledEventKinds()
{
    static const std::vector<int> s_kinds{
        S_GMCL_PLAYER_APPEAR,
        S_GMCL_NPC_APPEAR,
        S_GMCL_ENEMY_APPEAR,
        S_GMCL_WARP_EFFECT_APPEAR,
        S_GMCL_FIELD_BATTLE_EFFECT_APPEAR,
        S_GMCL_FIELD_BATTLE_EFFECT_UPDATE,
        S_GMCL_PLAYER_FIELD_NAME_UPDATE,
        S_GMCL_OBJECT_DISAPPEAR,
        S_GMCL_CHAR_SHAPE,
        S_GMCL_CHAR_MOVE_REQ,
        S_GMCL_CHAR_POS_MODIFY,
        S_GMCL_OBJECT_PVP_INFO,
        C_GMCL_BATTLE_ENTRY_REQ_Response,
        C_GMCL_PVP_BATTLE_ENTRY_REQ_Response,
        S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ,
        S_GMCL_PVP_BATTLE_ENTRY_REQ_RESULT,
        S_GMCL_BATTLE_PARTY_MEMBER_ENCOUNT,
        C_GMCL_ACTIVE_ENEMY_TARGET_Response,
        S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE,
        S_GMCL_PVP_BATTLEPOINT,
    };
    return s_kinds;
}

void CharacterManager::initialize()
{
    // Clears what an earlier initialize left behind, so that a repeated call doesn't register the
    // listeners and the scheduled calls twice.
    terminate();
    addNetworkListeners();
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    scheduler.scheduleUpdate(this, kUpdatePriority, false);
    scheduler.schedule([this](float dt) { displayCharacters(dt); }, this, 0.0f, false, kDisplayKey);
    m_scheduled = true;
    m_pDisplayLimiter->setManagedTypes({Type::Npc, Type::Enemy, Type::ActiveEnemy, Type::BattleSymbol,
                                        Type::WarpSymbol, Type::Player, Type::SelfPlayer});
    // The own character is managed as SelfPlayer, a type of its own, and so isn't among the
    // limited ones.
    m_pDisplayLimiter->setLimitedTypes({Type::Player});
}

// May be called before initialize or twice in a row: the listeners and the scheduled calls each
// have a flag that tells whether there is anything to undo. The table itself remains usable, only
// empty.
void CharacterManager::terminate()
{
    removeAllCharacters();
    // removeAllCharacters takes out the characters it finds in the table; this also drops any
    // other child still hanging on the node.
    if (m_pCharactersNode != nullptr) {
        m_pCharactersNode->removeAllChildren();
    }
    removeNetworkListeners();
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

// One display pass: the previous choice is forgotten before the limiter chooses again from the
// current table.
void CharacterManager::displayCharacters(float /*dt*/)
{
    m_pDisplayLimiter->resetDisplayedCharacter();
    m_pDisplayLimiter->display(*m_pTable);
}

// The raw pointer carries no ownership. It stays valid while the table or some other shared owner
// holds the character, so code that keeps it past a removal should take getSharedCharacter
// instead.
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

// Looks up the login CUID in the same table as the others, so the result is null without an
// OwnManager and also while the own character isn't on the field, such as just after a warp has
// emptied the table.
std::shared_ptr<Character> CharacterManager::getSharedSelfCharacter() const
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn != nullptr ? getSharedCharacter(pOwn->getLoginCUID()) : nullptr;
}

bool CharacterManager::isCharacter(std::uint64_t cuid) const
{
    return m_pTable->count(cuid) != 0;
}

// Compares by CUID and not by address: a different object with the CUID of a stored character also
// counts. The pointer is read, so it must still be alive.
bool CharacterManager::isCharacter(const Character* pCharacter) const
{
    return pCharacter != nullptr && isCharacter(pCharacter->getCUID());
}

// Builds the containers on first use. The type's number is the index, which works because
// makeCharacterContainers adds them in ascending order from 0.
Container& CharacterManager::getCharacterContainer(Type type)
{
    if (m_containers.empty()) {
        makeCharacterContainers();
    }
    return m_containers[static_cast<std::size_t>(type)];
}

// Don't keep the reference across removeAllCharacters, which destroys the containers and builds
// new ones.
const CharacterManager::CharacterMap& CharacterManager::getCharactersByType(Type type)
{
    return getCharacterContainer(type).get();
}

// Searches the children of the scene node and not the table. Tag 0 finds the own character and a
// player's index finds that player; NPCs, enemies and symbols share the tag -1 and can't be told
// apart this way.
Character* CharacterManager::getCharacterByTag(int tag) const
{
    if (m_pCharactersNode == nullptr) {
        log::push(log::Character, log::Warning, "CharacterManager AddNode is NULL");
        return nullptr;
    }
    return dynamic_cast<Character*>(m_pCharactersNode->getChildByTag(tag));
}

// False when either character is missing. The distance is taken between the node positions, and
// one of exactly kSelfRange is already out of range.
bool CharacterManager::isSelfCharacterRangeInCharacter(std::uint64_t cuid) const
{
    const Character* pSelf = getSelfCharacter();
    const Character* pOther = getCharacter(cuid);
    if (pSelf == nullptr || pOther == nullptr) {
        return false;
    }
    return pSelf->getPosition().distance(pOther->getPosition()) < kSelfRange;
}

// Null once the board has been destroyed, since only a weak pointer is kept and it doesn't hold
// the board in memory.
Character* CharacterManager::getQuestBoardCharacter() const
{
    return m_pQuestBoard.lock().get();
}

// Goes through the table to get the shared owner, so a character that hasn't been added yet clears
// the board just as null does.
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

// Characters can arrive before the landscape does. addCharacter then leaves them unattached, and
// this call catches up by attaching everyone already in the table. A null accessor is just stored
// and detaches nobody.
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

// Does nothing until a landscape is set; setLevelAccessor comes back for the characters skipped
// here. The character itself holds the accessor weakly, so it doesn't keep an old landscape alive.
void CharacterManager::attachToLevel(const std::shared_ptr<Character>& pCharacter)
{
    if (m_pLevelAccessor == nullptr) {
        return;
    }
    m_pLevelAccessor->attachActor(pCharacter->getActor());
    pCharacter->setLevelAccessor(m_pLevelAccessor);
}

// Takes a character whose CUID is already set, because the CUID is read here as the table's key. A
// character with the same CUID is replaced, whatever its type.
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
    // From here on the shared pointer owns the character, and the raw pointer is used only while
    // pShared lives. The entry with the same CUID had to go first, since emplace leaves an
    // existing entry untouched.
    const std::shared_ptr<Character> pShared = cc_make_shared(pCharacter);
    m_pTable->emplace(cuid, pShared);
    markDirty(pCharacter->type());
    if (m_pCharactersNode != nullptr) {
        m_pCharactersNode->addChild(pCharacter, zOrder, tag);
    }
    if (const std::shared_ptr<CharacterActor>& pActor = pCharacter->getActor()) {
        // The actor learns its owner before the landscape gets the actor in attachToLevel.
        pActor->setParent(pShared);
    }
    attachToLevel(pShared);
}

// An unknown CUID is ignored, so callers needn't check first.
void CharacterManager::removeCharacter(std::uint64_t cuid)
{
    const auto found = m_pTable->find(cuid);
    if (found == m_pTable->end()) {
        return;
    }
    // This copy keeps the character alive after the erase, which may drop the table's last
    // reference, so that its type and actor can still be read below.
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
    // The characters move into a local map, so the table is already empty while they're being
    // detached. They're released when this map goes out of scope at the end, unless someone else
    // still holds them.
    const CharacterMap characters = std::move(*m_pTable);
    // A map that has been moved from is valid but its contents are unspecified, so it's emptied
    // explicitly.
    m_pTable->clear();
    for (const auto& entry : characters) {
        detach(entry.second);
    }
    m_pDisplayLimiter->resetCoordCharacterTable();
    makeCharacterContainers();
    m_pQuestBoard.reset();
}

// Makes one container for each type number from 0 to kTypeCount - 1, all on the shared table. The
// order matters, because getCharacterContainer uses the type as an index.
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

// Takes the character off the landscape and out of the scene but leaves the table alone; both
// callers have taken it out of there beforehand. Either step is skipped when there's nothing to
// undo.
void CharacterManager::detach(const std::shared_ptr<Character>& pCharacter)
{
    if (m_pLevelAccessor != nullptr && pCharacter->getActor() != nullptr) {
        m_pLevelAccessor->detachActor(pCharacter->getActor());
    }
    if (pCharacter->getParent() != nullptr) {
        pCharacter->removeFromParent();
    }
}

void CharacterManager::addNetworkListeners()
{
    for (const int kind : handledEventKinds()) {
        // The callback receives only the message, so the kind is captured along with the manager.
        // The manager's pointer identifies the listener when it's removed.
        NetworkManager::event[static_cast<std::size_t>(kind)].addEventListener(
            this, [this, kind](NetworkObject* pObject) { onEventHandler(kind, pObject); });
    }
    m_listening = true;
}

void CharacterManager::removeNetworkListeners()
{
    if (!m_listening) {
        return;
    }
    for (const int kind : handledEventKinds()) {
        NetworkManager::event[static_cast<std::size_t>(kind)].removeEventListener(this);
    }
    m_listening = false;
}

// The kind picks the handler and the class the message is cast to. A message of the wrong class
// arrives there as null and has no effect on a character.
void CharacterManager::onEventHandler(int kind, NetworkObject* pObject)
{
    switch (kind) {
    case S_GMCL_PLAYER_APPEAR:
        return playerAppear(messageAs<PlayerAppear>(pObject));
    case S_GMCL_NPC_APPEAR:
        return npcAppear(messageAs<NpcAppear>(pObject));
    case S_GMCL_ENEMY_APPEAR:
        return enemyAppear(messageAs<EnemyAppear>(pObject));
    case S_GMCL_WARP_EFFECT_APPEAR:
        return warpSymbolAppear(messageAs<WarpEffectAppear>(pObject));
    case S_GMCL_FIELD_BATTLE_EFFECT_APPEAR:
        return battleSymbolAppear(messageAs<BattleEffectAppear>(pObject));
    case S_GMCL_FIELD_BATTLE_EFFECT_UPDATE:
        return battleSymbolUpdate(messageAs<BattleEffectUpdate>(pObject));
    case S_GMCL_PLAYER_FIELD_NAME_UPDATE:
        return playerFieldNameUpdate(messageAs<PlayerFieldNameUpdate>(pObject));
    case S_GMCL_OBJECT_DISAPPEAR:
        return disappear(messageAs<CharacterDisapper>(pObject));
    case S_GMCL_CHAR_SHAPE:
        return loadShape(messageAs<CharShape>(pObject));
    case S_GMCL_CHAR_MOVE_REQ:
        return moveReq(messageAs<MoveReq>(pObject));
    case S_GMCL_CHAR_POS_MODIFY:
        return modifyPosition(messageAs<PosModify>(pObject));
    case S_GMCL_OBJECT_PVP_INFO:
        return objectPvPInfo(messageAs<ObjectPvPInfo>(pObject));
    case C_GMCL_BATTLE_ENTRY_REQ_Response:
        return battleEntryResponse(messageAs<BattleEntry_Response>(pObject));
    case C_GMCL_PVP_BATTLE_ENTRY_REQ_Response:
        return pvpBattleEntryResponse(messageAs<PvPBattleEntry_Response>(pObject));
    case S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ:
        return pvpBattleEntryConfirm(messageAs<PvPBattleEntryConfirm>(pObject));
    case S_GMCL_PVP_BATTLE_ENTRY_REQ_RESULT:
        return pvpBattleEntryResult(messageAs<PvPBattleEntryResult>(pObject));
    case S_GMCL_BATTLE_PARTY_MEMBER_ENCOUNT:
        return partyMemberEncount(messageAs<PartyMemberEncount>(pObject));
    case C_GMCL_ACTIVE_ENEMY_TARGET_Response:
        return activeEnemyTargetResponse(messageAs<ActiveEnemyTarget_Response>(pObject));
    case S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE:
        return notifyActiveEnemyState(messageAs<NotifyActiveEnemyState>(pObject));
    case S_GMCL_PVP_BATTLEPOINT:
        return notifyPvPBattleRecord(messageAs<NotifyPvPBattleRecord>(pObject));
    default:
        return;
    }
}

// Fills in what all appear messages share. It must run before addCharacter, which needs the CUID
// as the key. The map is flat: its x and y become the first and third components, with a height of
// 0.
void CharacterManager::commonAppear(Character* pCharacter, const Appear* pMessage)
{
    pCharacter->setCUID(GmClProto::toUInt64(pMessage->objectuid));
    pCharacter->setAreaUID(GmClProto::toUInt64(pMessage->areaUID));
    pCharacter->setPosition3(Vector3(pMessage->mapPos.x, 0.0f, pMessage->mapPos.y));
    pCharacter->setDirection(normalizedAngle(pMessage->iAngle));
    pCharacter->setNamePrefix(NamePrefix(pMessage->strNamePrefix));
    markDirty(pCharacter->type());
}

// Accepts null, so the appear handlers can pass on the result of a failed create without checking
// it themselves.
void CharacterManager::addAppeared(Character* pCharacter, const Appear* pMessage, int tag)
{
    if (pCharacter == nullptr) {
        return;
    }
    commonAppear(pCharacter, pMessage);
    addCharacter(pCharacter, kAppearZOrder, tag);
}

void CharacterManager::playerAppear(PlayerAppear* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    OwnManager* pOwn = OwnManager::getInstance();
    const PlayerFieldNameInfo fieldName(pMessage->tFieldNameInfo);
    // True only with an OwnManager at hand, so the branches on it below can use pOwn without
    // another null check.
    const bool self = pOwn != nullptr && pOwn->isSelfCUID(GmClProto::toUInt64(pMessage->objectuid));
    Player* pPlayer = self ? SelfPlayer::create(pMessage->uIndex, pMessage->fRunVelocity, fieldName)
                           : Player::create(pMessage->uIndex, pMessage->fRunVelocity, fieldName);
    if (pPlayer == nullptr) {
        return;
    }
    if (self) {
        pOwn->setName(pMessage->strName);
        pOwn->setNamePrefix(NamePrefix(pMessage->strNamePrefix));
    }
    pPlayer->setName(pMessage->strName);
    // The own player gets the fixed tag 0, the others their index, for getCharacterByTag.
    addAppeared(pPlayer, pMessage, self ? kSelfPlayerTag : static_cast<int>(pMessage->uIndex));
}

void CharacterManager::npcAppear(NpcAppear* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    Npc* pNpc = Npc::create(pMessage->uIndex);
    if (pNpc != nullptr) {
        pNpc->setName(pMessage->strName);
    }
    addAppeared(pNpc, pMessage, kNoTag);
}

void CharacterManager::enemyAppear(EnemyAppear* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    Enemy* pEnemy =
        (pMessage->attributes & Enemy::kAttributeActive) != 0
            ? ActiveEnemy::create(pMessage->uIndex, pMessage->symbolId, pMessage->level, pMessage->attributes,
                                  pMessage->activeEnemyParam.targetArea,
                                  pMessage->activeEnemyParam.activeState)
            : Enemy::create(pMessage->uIndex, pMessage->symbolId, pMessage->level, pMessage->attributes);
    if (pEnemy != nullptr) {
        pEnemy->setPrefixIcon(static_cast<unsigned int>(pMessage->iPrefixIconID));
        pEnemy->setKillCount(pMessage->killCount);
    }
    addAppeared(pEnemy, pMessage, kNoTag);
}

void CharacterManager::warpSymbolAppear(WarpEffectAppear* pMessage)
{
    if (pMessage != nullptr) {
        addAppeared(WarpSymbol::create(), pMessage, kNoTag);
    }
}

// A CUID already in the table is left as it is and the message is dropped. The other appear
// handlers differ: through addCharacter they replace the old character with the new one.
void CharacterManager::battleSymbolAppear(BattleEffectAppear* pMessage)
{
    if (pMessage == nullptr || isCharacter(GmClProto::toUInt64(pMessage->objectuid))) {
        return;
    }
    BattleSymbol* pSymbol =
        BattleSymbol::create(pMessage->symbolId, pMessage->entryState, pMessage->encountInfo.iRarity,
                             pMessage->encountInfo.ulLevel, pMessage->attributes);
    if (pSymbol != nullptr) {
        pSymbol->setName(pMessage->strName);
        pSymbol->setKillCount(pMessage->killCount);
        pSymbol->setPrefixIcon(static_cast<unsigned int>(pMessage->iPrefixIconID));
    }
    addAppeared(pSymbol, pMessage, kNoTag);
}

void CharacterManager::battleSymbolUpdate(BattleEffectUpdate* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    // The cast also fails for a character that exists but isn't a BattleSymbol, so the error below
    // is logged in that case too.
    auto* pSymbol = dynamic_cast<BattleSymbol*>(getCharacter(pMessage->objectUid));
    if (pSymbol == nullptr) {
        logMissing("CharacterManager battleSymbolUpdate error!  character does not exist");
        return;
    }
    pSymbol->applyBattleSymbolParam(pMessage);
}

void CharacterManager::playerFieldNameUpdate(PlayerFieldNameUpdate* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    if (auto* pPlayer = dynamic_cast<Player*>(getCharacter(GmClProto::toUInt64(pMessage->cuid)))) {
        pPlayer->applyPlayerFieldName(PlayerFieldNameInfo(pMessage->tFieldNameInfo));
    }
}

void CharacterManager::disappear(CharacterDisapper* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    const std::uint64_t cuid = GmClProto::toUInt64(pMessage->objectuid);
    if (const Character* pCharacter = getCharacter(cuid)) {
        markDirty(pCharacter->type());
    }
    removeCharacter(cuid);
}

// Own shapes are stored in the OwnManager even when the character isn't in the table. For a
// character on the field the shape is loaded, and its motion object then tells whether it's the
// quest board; when several match, the last one loaded is remembered.
void CharacterManager::loadShape(CharShape* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    const std::uint64_t cuid = GmClProto::toUInt64(pMessage->cuid);
    const ShapeInfo shape(pMessage->shape);
    OwnManager* pOwn = OwnManager::getInstance();
    const bool own = pOwn != nullptr && pOwn->isSelfCUID(cuid);
    if (own) {
        pOwn->setShapeInfo(shape);
    }
    Character* pCharacter = getCharacter(cuid);
    if (pCharacter == nullptr) {
        // The own shape comes at the character login, before the first warp puts the character on a
        // field, so that the first loading screen shows it: kept, and no error.
        logMissing("CharacterManager loadShape error!  character does not exist",
                   own ? log::Debug : log::Error);
        return;
    }
    pCharacter->loadShape(shape);
    const MotionTbl* pTable = MotionTbl::getInstance();
    if (pTable != nullptr &&
        pTable->indexToObjectString(shape.getMotionObject().getID()) == kQuestBoardObject) {
        setQuestBoardCharacter(pCharacter);
        if (pCharacter->getActor() != nullptr) {
            pCharacter->getActor()->setPriorityOffset(CharacterActor::kQuestBoardPriorityOffset);
        }
    }
}

void CharacterManager::moveReq(MoveReq* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    Character* pCharacter = getCharacter(GmClProto::toUInt64(pMessage->objectuid));
    if (pCharacter == nullptr) {
        logMissing("CharacterManager moveReq error!  character does not exist");
        return;
    }
    pCharacter->move(pMessage->start, pMessage->end, pMessage->velocity);
}

void CharacterManager::modifyPosition(PosModify* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    if (Character* pCharacter = getCharacter(GmClProto::toUInt64(pMessage->objectuid))) {
        // The casts drop any fraction, so the character lands on the position FieldConstant gives
        // for the whole tile and not somewhere within it. No request is sent, as the position
        // already comes from the server.
        const Coord coord(static_cast<int>(pMessage->tPos.x), static_cast<int>(pMessage->tPos.y));
        pCharacter->modifyPosition(FieldConstant::coordToPosition(coord), false);
    }
}

void CharacterManager::objectPvPInfo(ObjectPvPInfo* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    Character* pCharacter = getCharacter(pMessage->objectUid);
    if (pCharacter == nullptr) {
        logMissing("CharacterManager objectPvPInfo error!  character does not exist");
        return;
    }
    // Each message makes a new info object instead of changing the old one, so whoever still holds
    // the earlier pointer keeps the earlier values.
    pCharacter->setPvPInfo(
        std::make_shared<CharacterPvPInfo>(GmClProto::toUInt64(pMessage->teamInfo.tTeamUID),
                                           pMessage->teamInfo.iTeamID, pMessage->continuousWinCount));
}

void CharacterManager::battleEntryResponse(BattleEntry_Response* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    // The CUID may belong to an Enemy or to a BattleSymbol, and the casts find out which. A null
    // character fails both casts and ends in the same error as one of another type.
    Character* pCharacter = getCharacter(pMessage->symbolUid);
    if (auto* pEnemy = dynamic_cast<Enemy*>(pCharacter)) {
        pEnemy->battleEntryResponse(pMessage);
    } else if (auto* pSymbol = dynamic_cast<BattleSymbol*>(pCharacter)) {
        pSymbol->battleEntryResponse(pMessage);
    } else {
        logMissing("CharacterManager battleEntry error!  character does not exist");
    }
}

// The answer concerns the own character, so it goes to that character's encounter. A missing own
// character is logged; a missing message or encounter is passed over silently. The confirm and
// result handlers work the same way.
void CharacterManager::pvpBattleEntryResponse(PvPBattleEntry_Response* pMessage)
{
    const Character* pSelf = getSelfCharacter();
    if (pSelf == nullptr) {
        logMissing("CharacterManager pvpBattleEntry error! self character does not exist.");
        return;
    }
    if (pMessage != nullptr && pSelf->getEncounter() != nullptr) {
        pSelf->getEncounter()->receivePvPBattleEntryReponse(pMessage);
    }
}

void CharacterManager::pvpBattleEntryConfirm(PvPBattleEntryConfirm* pMessage)
{
    const Character* pSelf = getSelfCharacter();
    if (pSelf == nullptr) {
        logMissing("CharacterManager pvpBattleEntryConfirm error! self character does not exist.");
        return;
    }
    if (pMessage != nullptr && pSelf->getEncounter() != nullptr) {
        pSelf->getEncounter()->receivePvPBattleEntryConfirm(pMessage);
    }
}

void CharacterManager::pvpBattleEntryResult(PvPBattleEntryResult* pMessage)
{
    const Character* pSelf = getSelfCharacter();
    if (pSelf == nullptr) {
        logMissing("CharacterManager pvpBattleEntryResult error! self character does not exist.");
        return;
    }
    if (pMessage != nullptr && pSelf->getEncounter() != nullptr) {
        pSelf->getEncounter()->receivePvPBattleEntryResult(pMessage);
    }
}

// Checks whether a battle joined by a party member can be entered. The circle around the battle's
// position and the encounter are built for this one check; the manager keeps neither, and no
// character in the table is needed.
void CharacterManager::partyMemberEncount(PartyMemberEncount* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    log::push(log::Character, log::Debug, "CharacterManager::partyMemberEncount range : %d",
              pMessage->battleInRange);
    auto pShape = std::make_shared<encounter::shape::Circle>(static_cast<float>(pMessage->battleInRange));
    pShape->setPosition(pMessage->position.x, pMessage->position.y);
    encounter::EncounterInitializeParam param;
    param.type = encounter::EncounterType::PartyMember;
    param.objectUID = pMessage->symbolUid;
    param.areaUID = pMessage->areaUid;
    encounter::Encounter encounter(param, pMessage->symbolId);
    encounter.checkBattleEntry(0.0f, pMessage->position, 0, pShape);
}

void CharacterManager::activeEnemyTargetResponse(ActiveEnemyTarget_Response* pMessage)
{
    // Any result but success leaves the enemy's target unchanged.
    if (pMessage == nullptr || pMessage->result != kTargetSuccess) {
        return;
    }
    if (auto* pEnemy = dynamic_cast<ActiveEnemy*>(getCharacter(pMessage->objectUid))) {
        pEnemy->targetSelfPlayer();
    }
}

void CharacterManager::notifyActiveEnemyState(NotifyActiveEnemyState* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    if (auto* pEnemy = dynamic_cast<ActiveEnemy*>(getCharacter(pMessage->objectUid))) {
        pEnemy->changeActiveEnemyState(GmClProto::e_ActiveEnemyState(pMessage->state));
    }
}

// The character and the OwnManager receive the same record object. They're served separately, so
// the OwnManager gets its record even when the own character isn't on the field.
void CharacterManager::notifyPvPBattleRecord(NotifyPvPBattleRecord* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    auto pRecord = std::make_shared<PvPBattleRecord>(pMessage->battlePointNow, pMessage->battlePointGain);
    if (Character* pCharacter = getCharacter(pMessage->characterUid)) {
        pCharacter->setPvPBattleRecord(pRecord);
    }
    OwnManager* pOwn = OwnManager::getInstance();
    if (pOwn != nullptr && pOwn->isSelfCUID(pMessage->characterUid)) {
        pOwn->receivePvPBattleRecord(pRecord);
    }
}

void CharacterManager::onExecEmotion(engine::Ref* pData)
{
    const auto* pInfo = dynamic_cast<CCCapsule<emotion::EmotionExecInfo>*>(pData);
    if (pInfo == nullptr) {
        return;
    }
    const emotion::EmotionExecInfo& info = pInfo->getValue();
    // Joins the two 32-bit halves: high 1 and low 5 give 4294967301. The casts to 32 unsigned bits
    // matter if the halves are signed, because a negative low half would otherwise be widened with
    // ones and overwrite the high half.
    const std::uint64_t cuid =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(info.uidCUID.high)) << 32U) |
        static_cast<std::uint32_t>(info.uidCUID.low);
    Character* pCharacter = getCharacter(cuid);
    if (pCharacter == nullptr) {
        logMissing("CharacterManager execEmotion error!  character does not exist");
        return;
    }
    pCharacter->execEmotion(info);
}

// The flag set here stays up until onWarpInfoReceived clears it.
bool CharacterManager::onWarpBegan(const warp::WarpData& /*data*/)
{
    m_warping = true;
    return true;
}

bool CharacterManager::onWarpInfoReceived(const warp::WarpDestinationData& /*destination*/)
{
    // Must come before the accessor is released: detach needs it to take the actors off the old
    // landscape. Characters that appear afterwards go onto the new node and wait for
    // setLevelAccessor to attach them.
    removeAllCharacters();
    setToAddNode(createCharactersNode().get());
    m_pLevelAccessor.reset();
    m_warping = false;
    return true;
}

} // namespace jqv::character
