/*
 * Keeps a character's enchantment effects in the order they were registered and shows the latest
 * one that has an effect. An entry is registered without an effect, filled when the effect arrives
 * and erased on removal. Filling, removing and toggling visibility all end in
 * setupLastEffectPlayback(), which works out anew what is shown.
 */
#include "battle/EnchantEffectManager.h"

#include "battle/BoutEffect.h"

#include <algorithm>

namespace jqv {

EnchantEffectManager* EnchantEffectManager::create()
{
    return engine::finishCreate(new EnchantEffectManager(), true);
}

void EnchantEffectManager::registerEnchantEffect(std::uint64_t enchantUid)
{
    m_entries.emplace_back(enchantUid, nullptr);
}

void EnchantEffectManager::addEnchantEffect(std::uint64_t enchantUid, BoutEffect* pEffect)
{
    if (m_entries.empty() || !pEffect) {
        return;
    }
    // The same uid can be registered more than once; two entries take two effects, the earlier
    // entry first.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [enchantUid](const auto& entry) {
        return entry.first == enchantUid && !entry.second;
    });
    if (found == m_entries.end()) {
        pEffect->removeFromParent(true);
        return;
    }
    found->second = pEffect;
    setupLastEffectPlayback();
}

void EnchantEffectManager::removeEnchantEffect(std::uint64_t enchantUid)
{
    // The fade has to start before the erase below, which drops the entries' references.
    for (auto& entry : m_entries) {
        if (entry.first == enchantUid && entry.second) {
            entry.second->changeFadeOutState();
        }
    }
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [enchantUid](const auto& entry) { return entry.first == enchantUid; }),
                    m_entries.end());
    // With A, B and C registered and filled, removing C makes B visible again.
    setupLastEffectPlayback();
}

void EnchantEffectManager::setVisible(bool visible)
{
    m_visible = visible;
    setupLastEffectPlayback();
}

void EnchantEffectManager::setupLastEffectPlayback()
{
    BoutEffect* pPrevious = nullptr;
    for (const auto& entry : m_entries) {
        if (!entry.second) {
            continue;
        }
        // Turns the current effect on and the previous one off, so after the loop just the last
        // filled entry can be visible, and none when m_visible is false.
        entry.second->setVisible(m_visible);
        if (pPrevious) {
            pPrevious->setVisible(false);
        }
        pPrevious = entry.second.get();
    }
}

void EnchantEffectManager::terminate()
{
    m_entries.clear();
}

} // namespace jqv
