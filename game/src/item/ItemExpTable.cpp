#include "item/ItemExpTable.h"

namespace jqv {

ItemExpTable& ItemExpTable::getInstance()
{
    static ItemExpTable s_instance;
    return s_instance;
}

void ItemExpTable::setExpTable(const GmClProto::item_exp2level_table& table)
{
    m_expTable.assign(table.get().begin(), table.get().end());
}

} // namespace jqv
