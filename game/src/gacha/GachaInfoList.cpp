/*
 * Turns the received gacha list into a map for lookup by id and a separate vector of ids for
 * display. setList rebuilds both together, so neither keeps ids of an earlier list.
 */
#include "gacha/GachaInfoList.h"

#include "gacha/DisplayOrder.h"

#include <algorithm>

namespace jqv {

GachaInfoList::GachaInfoList() : m_gachas(10)
{
    m_gachas.max_load_factor(1.0F);
}

void GachaInfoList::setList(const GmClProto::t_arrGachaList& list)
{
    clear();
    m_gachas.reserve(list.get().size());
    std::vector<DisplayOrder> orders;
    orders.reserve(list.get().size());
    for (const GmClProto::t_GachaList& record : list.get()) {
        m_gachas.emplace(record.iGachaId, std::make_shared<GachaInfoOne>(record));
        orders.push_back(DisplayOrder{record.iGachaId, record.iPriority});
    }
    // Ids 5, 6 and 7 with priorities 1, 3 and 3 come out as 6, 7, 5: the stable sort keeps 6
    // before 7.
    std::stable_sort(orders.begin(), orders.end(), [](const DisplayOrder& a, const DisplayOrder& b) {
        return a.displayOrder > b.displayOrder;
    });
    for (const DisplayOrder& order : orders) {
        m_sortedIDs.push_back(order.gachaID);
    }
}

std::shared_ptr<GachaInfoOne> GachaInfoList::getInfoByGachaID(int gachaID) const
{
    const auto found = m_gachas.find(gachaID);
    return found == m_gachas.end() ? nullptr : found->second;
}

void GachaInfoList::clear()
{
    m_gachas.clear();
    m_sortedIDs.clear();
}

} // namespace jqv
