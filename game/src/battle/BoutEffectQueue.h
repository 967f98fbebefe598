#pragma once

#include "battle/BoutEffectData.h"

#include "engine/base/Ref.h"

#include <deque>
#include <string>

namespace jqv {

class BoutField;

// The effects a bout wants to show, created on its field a few each frame while it stands by; each
// starts where it would be had it been created when it was queued.
class BoutEffectQueue : public engine::Ref {
public:
    static constexpr int kEffectsPerFrame = 4;

    static BoutEffectQueue* create();

    // Display priority of a production effect type: its layer on the field.
    static int generateDisplayPriority(battleProduction::BPEffectType type);

    void addBoutEffect(const std::string& path, std::uint64_t enchantUid, std::uint64_t characterUid,
                       const engine::Vec2& position, float rotation, const engine::Vec2& scale,
                       float direction, bool follow, bool flip, bool loop,
                       battleProduction::BPEffectType effectType, const std::string& key, bool unique);
    // Creates up to kEffectsPerFrame of the queued effects on the battle's bout.
    void popBoutEffect();
    void cleanBoutEffects() { m_queue.clear(); }
    // False without a field; a unique effect is not created while its layer holds a node of its key.
    static bool creatable(const BoutField* pField, bool unique, const std::string& key, int priority);

    std::size_t getQueuedCount() const { return m_queue.size(); }
    const std::deque<BoutEffectData>& getQueuedEffects() const { return m_queue; }

protected:
    BoutEffectQueue() = default;
    ~BoutEffectQueue() override = default;

private:
    std::deque<BoutEffectData> m_queue;
};

} // namespace jqv
