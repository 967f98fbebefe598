// Reads arbitrary text as the item web API's category answer. Whatever is read stays within the
// bounds, every category read has a valid id and known attributes, and the predicates agree with
// the attributes.
#include "item/category/CategoryTable.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace category = jqv::item::category;
    const std::string text(reinterpret_cast<const char*>(data), size);
    category::CategoryTable::readJson(text);
    const auto& categories = category::CategoryTable::getCategories();
    if (categories.size() > category::CategoryTableImpl::kMaxCategories) {
        std::abort();
    }
    for (const category::CategoryInfo& info : categories) {
        if (info.getAttributes().size() > category::CategoryTableImpl::kMaxAttributes ||
            info.getIconID() != info.getID() % 10000U) {
            std::abort();
        }
        for (const category::Attribute attribute : info.getAttributes()) {
            if (attribute < category::Weapon || attribute > category::Equipable) {
                std::abort();
            }
        }
        if (category::filter::Weapon(info) != info.hasAttribute(category::Weapon) ||
            &category::CategoryTable::findCategory(info.getID()) == &category::CategoryTableImpl::s_invalid) {
            std::abort();
        }
        info.toString();
    }
    category::CategoryTable::selectCategoryId(
        category::filter::And({category::filter::Not(category::filter::Head), category::filter::All}));
    return 0;
}
