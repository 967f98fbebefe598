#pragma once

#include "gacha/GachaInfoOne.h"

#include "protocol/shop_gift_avatar/t_arrGachaList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace jqv {

// The gachas on sale, by id and in display order (the higher first).
class GachaInfoList {
public:
    GachaInfoList();
    virtual ~GachaInfoList() = default;

    // Rebuilds the list. The first record of an id is kept; an id received twice is listed twice, and
    // gachas of equal display order keep the order they came in.
    void setList(const GmClProto::t_arrGachaList& list);
    std::shared_ptr<GachaInfoOne> getInfoByGachaID(int gachaID) const;
    const std::vector<std::int32_t>& getSortedGachaIDArray() const { return m_sortedIDs; }
    void clear();

private:
    std::unordered_map<std::int32_t, std::shared_ptr<GachaInfoOne>> m_gachas;
    std::vector<std::int32_t> m_sortedIDs;
};

} // namespace jqv
