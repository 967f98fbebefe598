#pragma once

#include "item/category/CategoryInfo.h"
#include "item/category/CategoryTableImpl.h"
#include "item/category/Filter.h"
#include "item/category/TableStatus.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jqv::item::category {

// The item categories of the web API, fetched after every login; callers ask attribute predicates,
// never category ids.
class CategoryTable {
public:
    // false when the table is ready or failed already, true when a fetch started.
    static bool initialize();
    // true when the table exists and is ready or failed, false while it loads or without it.
    static bool isInitialized();
    static void waitForInitialize(std::function<void(TableStatus)> callback);
    // The first category of the id, or the invalid one.
    static const CategoryInfo& findCategory(ID id);
    static const std::vector<CategoryInfo>& getCategories();
    static std::vector<ID> selectCategoryId(const Predicate& predicate);
    // true when every element of the text was read, false otherwise (the elements read stay).
    static bool readJson(const std::string& text);
    static void disposeCallbacks(TableStatus status);
    static void terminate();
    static void reset();
    static std::vector<std::string> dump();
    static TableStatus getStatus();

    // The web API's answer of one fetch.
    static void receive(std::uint64_t fetch, int statusCode, const std::string& body);
};

// The table, made on first use.
CategoryTableImpl& touch();

} // namespace jqv::item::category
