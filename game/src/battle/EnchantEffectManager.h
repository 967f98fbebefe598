#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace jqv {

class BoutEffect;

// The enchantment effects of one bout character: of the announced enchantments that have an effect,
// only the most recently announced one is shown.
class EnchantEffectManager : public engine::Ref {
public:
    static EnchantEffectManager* create();

    void registerEnchantEffect(std::uint64_t enchantUid);
    // Fills the first entry of the uid without an effect; an effect nobody waits for leaves the scene.
    void addEnchantEffect(std::uint64_t enchantUid, BoutEffect* pEffect);
    // Fades out the effects of every entry of the uid and drops the entries.
    void removeEnchantEffect(std::uint64_t enchantUid);
    void setVisible(bool visible);
    void setupLastEffectPlayback();
    // Forgets every effect; the effect nodes stay where they are.
    void terminate();

    bool isVisible() const { return m_visible; }
    const std::vector<std::pair<std::uint64_t, engine::RefPtr<BoutEffect>>>& getEntries() const
    {
        return m_entries;
    }

protected:
    EnchantEffectManager() = default;
    ~EnchantEffectManager() override = default;

private:
    std::vector<std::pair<std::uint64_t, engine::RefPtr<BoutEffect>>> m_entries;
    bool m_visible = true;
};

} // namespace jqv
