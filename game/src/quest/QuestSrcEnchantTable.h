#pragma once

#include "quest/QuestSrcEnchant.h"

#include <vector>

namespace GmClProto {
class t_QuestEnchantSrcDataArray;
}

namespace jqv {

// The quest enchants and their prices, sorted by index. It survives a relogin.
class QuestSrcEnchantTable {
public:
    static QuestSrcEnchantTable& getInstance();

    void initialize() { m_enchants.clear(); }
    void terminate() { m_enchants.clear(); }
    void setSrc(const GmClProto::t_QuestEnchantSrcDataArray& data);
    // The sum, in 64 bits, of the prices of the enchants lit in `bits`.
    long long getPrice(int bits) const;
    std::vector<QuestSrcEnchant> getEnchants(int bits) const;

private:
    QuestSrcEnchantTable() = default;

    std::vector<QuestSrcEnchant> m_enchants;
};

} // namespace jqv
