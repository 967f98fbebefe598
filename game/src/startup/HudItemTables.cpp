#include "startup/HudItemTables.h"

#include "item/category/CategoryTable.h"

namespace jqv {

void HudItemTables::waitForCategoryTable(const std::function<void(int status)>& callback)
{
    item::category::CategoryTable::waitForInitialize([callback](item::category::TableStatus status) {
        if (callback) {
            callback(static_cast<int>(status));
        }
    });
}

} // namespace jqv
