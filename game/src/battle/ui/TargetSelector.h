#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv {

class BoutCharacter;
class BoutLockonEffect;
class BoutSystem;

// Free (0) lets a lost target be replaced; locked (1) keeps the target the server forced.
enum TargetSelectorStatus : std::int32_t {
    kTargetSelectorFree = 0,
    kTargetSelectorLocked = 1,
};

// The player's character and its current target in a bout: keeps the target valid, moves the
// lock-on ring after it and shows the exclusive skill's recast on the ring.
class TargetSelector : public engine::Ref {
public:
    static constexpr int kLockOnPriority = 3;
    static constexpr const char* kProvokeEffectPath = "battle/pvp_lock_on/efc_100_pvplockon_%03d";
    static constexpr int kProvokeLock = 0;
    static constexpr int kProvokeRefusal = 1;
    static constexpr float kGlide = 0.25f;

    // Null when the ring cannot be made or the bout has no field.
    static TargetSelector* create(BoutSystem& bout, std::uint64_t executor);

    // "BoutCharUID{ high: 0, low: 7 }", the key of a character's provoke effects.
    static std::string toString(std::uint64_t characterUid);

    void activate() { m_active = true; }
    bool isActive() const { return m_active; }
    void update();
    void setTargetCUID(std::uint64_t uid);
    void setTargetSelectorStatus(TargetSelectorStatus status);
    TargetSelectorStatus getTargetSelectorStatus() const { return m_status; }
    // Clamped to 0 to 1.
    void setRecastRate(std::uint64_t now, std::uint64_t start, std::uint64_t castable);
    // The target kept or, with allowPick, re-picked; null when there is none.
    BoutCharacter* getTargetAndResetUID(std::uint64_t& target, bool allowPick) const;
    void playProvokeEffect(std::uint64_t uid, int effectNumber) const;
    void dumpTarget();
    void terminate();

    std::uint64_t getExecutorCUID() const { return m_executor; }
    std::uint64_t getTargetCUID() const { return m_target; }
    BoutLockonEffect* getLockonEffect() const { return m_pLockon.get(); }

protected:
    TargetSelector() = default;
    ~TargetSelector() override = default;

private:
    bool init(BoutSystem& bout, std::uint64_t executor);

    bool m_active = false;
    std::uint64_t m_executor = 0;
    std::uint64_t m_target = 0;
    engine::RefPtr<BoutLockonEffect> m_pLockon;
    TargetSelectorStatus m_status = kTargetSelectorFree;
};

} // namespace jqv
