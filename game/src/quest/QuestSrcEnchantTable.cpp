/*
 * Holds the enchant master list and answers two questions about a set of bits: what the lit
 * enchants cost together, and which records they are. setSrc() replaces the whole list, and both
 * lookups test the index of each held enchant against the given bits, so a lit bit without a
 * record adds nothing.
 */
#include "quest/QuestSrcEnchantTable.h"

#include "quest/EnchantBits.h"

#include "protocol/battle_quest/t_QuestEnchantSrcDataArray.h"

#include <algorithm>

namespace jqv {

QuestSrcEnchantTable& QuestSrcEnchantTable::getInstance()
{
    static QuestSrcEnchantTable s_instance;
    return s_instance;
}

void QuestSrcEnchantTable::setSrc(const GmClProto::t_QuestEnchantSrcDataArray& data)
{
    m_enchants.clear();
    for (const auto& entry : data.get()) {
        m_enchants.push_back({entry.index, entry.iconid, entry.price});
    }
    // Sorting once here lets getEnchants() return its copies in index order, whatever the order of
    // arrival.
    std::sort(m_enchants.begin(), m_enchants.end(),
              [](const QuestSrcEnchant& a, const QuestSrcEnchant& b) { return a.index < b.index; });
}

long long QuestSrcEnchantTable::getPrice(int bits) const
{
    long long price = 0;
    for (const QuestSrcEnchant& enchant : m_enchants) {
        if (quest::testEnchantBit(bits, enchant.index)) {
            price += enchant.price;
        }
    }
    return price;
}

std::vector<QuestSrcEnchant> QuestSrcEnchantTable::getEnchants(int bits) const
{
    std::vector<QuestSrcEnchant> lit;
    for (const QuestSrcEnchant& enchant : m_enchants) {
        if (quest::testEnchantBit(bits, enchant.index)) {
            lit.push_back(enchant);
        }
    }
    return lit;
}

} // namespace jqv
