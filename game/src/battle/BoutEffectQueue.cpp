/*
 * Holds requested effects in arrival order and turns them into nodes on the active bout's field.
 * Each request is stored by value with its queue time; popBoutEffect later takes a few from the
 * front, derives a layer from the effect type, applies the uniqueness test and starts playback
 * with the stored time. Entries wait while there is no bout or field, but one that has been taken
 * out and refused is dropped, not put back.
 */
#include "battle/BoutEffectQueue.h"

#include "base/time/SteadyTime.h"
#include "battle/BattleSystem.h"
#include "battle/BoutEffect.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "battle/port/BoutCharactersPort.h"

namespace jqv {

namespace {

constexpr int kFrontEffectPriority = 6;
constexpr int kBackEffectPriority = 4;

} // namespace

BoutEffectQueue* BoutEffectQueue::create()
{
    return engine::finishCreate(new BoutEffectQueue(), true);
}

int BoutEffectQueue::generateDisplayPriority(battleProduction::BPEffectType type)
{
    switch (type) {
    case battleProduction::kBPEffectType0:
        return kFrontEffectPriority;
    case battleProduction::kBPEffectType3:
        return kBackEffectPriority;
    default:
        return BoutField::kCharacterPriority;
    }
}

void BoutEffectQueue::addBoutEffect(const std::string& path, std::uint64_t enchantUid,
                                    std::uint64_t characterUid, const engine::Vec2& position, float rotation,
                                    const engine::Vec2& scale, float direction, bool follow, bool flip,
                                    bool loop, battleProduction::BPEffectType effectType,
                                    const std::string& key, bool unique)
{
    // Positional initialisation: the values must stay in the order in which BoutEffectData
    // declares its members.
    m_queue.push_back(BoutEffectData{enchantUid, path, characterUid, position, rotation, scale, direction,
                                     follow, flip, loop, steadyMilliseconds(), key, unique, effectType});
}

bool BoutEffectQueue::creatable(const BoutField* pField, bool unique, const std::string& key, int priority)
{
    if (!pField) {
        return false;
    }
    if (!unique) {
        return true;
    }
    const engine::Node* pLayer = pField->getLayer(priority);
    // A layer that does not exist holds no node of that key, so creation is allowed.
    return !pLayer || !pLayer->getChildByName(key);
}

void BoutEffectQueue::popBoutEffect()
{
    BoutSystem* pBout = BattleSystem::getActiveBout();
    BoutField* pField = pBout ? pBout->getField() : nullptr;
    if (m_queue.empty() || !pField) {
        return;
    }
    for (int handled = 0; handled < kEffectsPerFrame && !m_queue.empty(); ++handled) {
        // A copy, because pop_front destroys the element it is taken from.
        const BoutEffectData entry = m_queue.front();
        m_queue.pop_front();
        const int priority = generateDisplayPriority(entry.effectType);
        if (!creatable(pField, entry.unique, entry.key, priority)) {
            // A refused entry still uses up one of this call's turns.
            continue;
        }
        BoutEffect* pEffect = BoutEffect::create(entry.path);
        if (!pEffect) {
            continue;
        }
        pField->addObject(priority, pEffect);
        // The name is what creatable searches for, so it must be set before the next entry is
        // tested.
        pEffect->setName(entry.key);
        pEffect->play(entry.characterUid, entry.position, entry.rotation, entry.scale, entry.direction,
                      entry.follow, entry.flip, entry.loop, entry.queueTime);
        if (entry.enchantUid != 0 && entry.characterUid != 0) {
            FeaturePorts::get<BoutCharactersPort>().addEnchantEffect(*pBout, entry.characterUid,
                                                                     entry.enchantUid, *pEffect);
        }
    }
}

} // namespace jqv
