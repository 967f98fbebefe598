#pragma once

#include "character/Container.h"
#include "character/DisplayLimiter.h"
#include "character/Type.h"
#include "system/warp/IWarpObserver.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Node;
} // namespace engine

namespace engine {
class Ref;
} // namespace engine

namespace jqv {
class ActiveEnemyTarget_Response;
class Appear;
class BattleEffectAppear;
class BattleEffectUpdate;
class BattleEntry_Response;
class CharShape;
class CharacterDisapper;
class EnemyAppear;
class ILevelAccessor;
class MoveReq;
class NetworkObject;
class NotifyActiveEnemyState;
class NotifyPvPBattleRecord;
class NpcAppear;
class ObjectPvPInfo;
class PartyMemberEncount;
class PlayerAppear;
class PlayerFieldNameUpdate;
class PosModify;
class PvPBattleEntryConfirm;
class PvPBattleEntryResult;
class PvPBattleEntry_Response;
class WarpEffectAppear;
} // namespace jqv

namespace jqv::character {

class Character;

// Owns every character on the field map: a table by CUID with a view per kind, the node the
// characters are drawn under and the landscape their actors stand on. Every new area starts with
// no characters and a fresh characters node.
class CharacterManager : public warp::IWarpObserver {
public:
    using CharacterMap = Container::CharacterMap;

    // Within this distance of the own character another character counts as near it.
    static constexpr float kSelfRange = 600.0f;
    static constexpr int kUpdatePriority = 10;
    // Every appeared character is drawn at this local z-order under the characters node.
    static constexpr int kAppearZOrder = 10;
    // The network session's event kinds the manager handles, in the order of its handlers.
    static const std::vector<int>& handledEventKinds();

    static CharacterManager& getInstance();
    // Drops every character, makes the kinds' containers and runs the display pass every frame.
    void initialize();
    void terminate();

    // Null when absent.
    Character* getCharacter(std::uint64_t cuid) const;
    std::shared_ptr<Character> getSharedCharacter(std::uint64_t cuid) const;
    // The character of the login CUID.
    Character* getSelfCharacter() const;
    std::shared_ptr<Character> getSharedSelfCharacter() const;
    bool isCharacter(std::uint64_t cuid) const;
    // False for null.
    bool isCharacter(const Character* pCharacter) const;
    const CharacterMap& getCharacters() const { return *m_pTable; }
    Container& getCharacterContainer(Type type);
    const CharacterMap& getCharactersByType(Type type);
    // The characters node's child with that tag; null without a characters node.
    Character* getCharacterByTag(int tag) const;
    // True when both the own character and the named one exist closer than the self range.
    bool isSelfCharacterRangeInCharacter(std::uint64_t cuid) const;
    Character* getQuestBoardCharacter() const;
    void setQuestBoardCharacter(Character* pCharacter);

    engine::RefPtr<engine::Node> createCharactersNode() const;
    void setToAddNode(engine::Node* pNode);
    engine::Node* getCharactersNode() const { return m_pCharactersNode.get(); }
    // Attaches every character to a new landscape.
    void setLevelAccessor(const std::shared_ptr<ILevelAccessor>& pAccessor);
    void attachToLevel(const std::shared_ptr<Character>& pCharacter);

    void setDisplayLimitOfCharacters(unsigned limit) { m_pDisplayLimiter->setLimit(limit); }
    void setDistanceCalculator(DisplayLimiter::DistanceCalculator calculator);
    void attachCharacterToGrid(const Character& character)
    {
        m_pDisplayLimiter->attachCharacterToGrid(character);
    }
    void detachCharacterFromGrid(const Character& character)
    {
        m_pDisplayLimiter->detachCharacterFromGrid(character);
    }
    // The per-frame display pass.
    void displayCharacters(float dt);
    // Scheduled before the characters' own updates; it has nothing to do yet.
    void update(float /*dt*/) {}
    const DisplayLimiter& getDisplayLimiter() const { return *m_pDisplayLimiter; }

    void addCharacter(Character* pCharacter) { addCharacter(pCharacter, 0, -1); }
    void addCharacter(Character* pCharacter, int zOrder) { addCharacter(pCharacter, zOrder, -1); }
    // A character whose CUID is on the field already replaces the one there.
    void addCharacter(Character* pCharacter, int zOrder, int tag);
    void removeCharacter(std::uint64_t cuid);
    // Nothing for null.
    void removeCharacter(Character* pCharacter);
    void removeAllCharacters();
    void makeCharacterContainers();

    // Hands one received object to the handler of its kind; other kinds are ignored.
    void onEventHandler(int kind, NetworkObject* pObject);
    void playerAppear(PlayerAppear* pMessage);
    void npcAppear(NpcAppear* pMessage);
    void enemyAppear(EnemyAppear* pMessage);
    void warpSymbolAppear(WarpEffectAppear* pMessage);
    void battleSymbolAppear(BattleEffectAppear* pMessage);
    void battleSymbolUpdate(BattleEffectUpdate* pMessage);
    void playerFieldNameUpdate(PlayerFieldNameUpdate* pMessage);
    void disappear(CharacterDisapper* pMessage);
    void loadShape(CharShape* pMessage);
    void moveReq(MoveReq* pMessage);
    void modifyPosition(PosModify* pMessage);
    void objectPvPInfo(ObjectPvPInfo* pMessage);
    void battleEntryResponse(BattleEntry_Response* pMessage);
    void pvpBattleEntryResponse(PvPBattleEntry_Response* pMessage);
    void pvpBattleEntryConfirm(PvPBattleEntryConfirm* pMessage);
    void pvpBattleEntryResult(PvPBattleEntryResult* pMessage);
    void partyMemberEncount(PartyMemberEncount* pMessage);
    void activeEnemyTargetResponse(ActiveEnemyTarget_Response* pMessage);
    void notifyActiveEnemyState(NotifyActiveEnemyState* pMessage);
    void notifyPvPBattleRecord(NotifyPvPBattleRecord* pMessage);
    // The emote manager's execution event: a capsule of the emote a character plays.
    void onExecEmotion(engine::Ref* pData);
    bool isListening() const { return m_listening; }

    bool onWarpBegan(const warp::WarpData& data) override;
    // Drops every character, makes a new characters node and lets the landscape go; the field
    // scene adds the node to the new terrain.
    bool onWarpInfoReceived(const warp::WarpDestinationData& destination) override;
    bool isWarping() const { return m_warping; }

private:
    CharacterManager();

    void markDirty(Type type);
    void addNetworkListeners();
    void removeNetworkListeners();
    // Takes the message's place, facing and name prefix, and marks the kind's view.
    void commonAppear(Character* pCharacter, const Appear* pMessage);
    void addAppeared(Character* pCharacter, const Appear* pMessage, int tag);
    void detach(const std::shared_ptr<Character>& pCharacter);

    std::shared_ptr<CharacterMap> m_pTable;
    std::vector<Container> m_containers;
    engine::RefPtr<engine::Node> m_pCharactersNode;
    std::shared_ptr<ILevelAccessor> m_pLevelAccessor;
    // Kept weakly, so that a quest board that leaves the field leaves no dangling pointer.
    std::weak_ptr<Character> m_pQuestBoard;
    std::shared_ptr<DisplayLimiter> m_pDisplayLimiter;
    bool m_scheduled = false;
    bool m_listening = false;
    bool m_warping = false;
};

} // namespace jqv::character
