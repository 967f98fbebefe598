#pragma once

#include "item/category/CategoryInfo.h"
#include "item/category/TableStatus.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jqv::item::category {

// The one category table: the categories in the order received, the callbacks waiting for it and
// its status.
class CategoryTableImpl {
public:
    using Callback = std::function<void(TableStatus)>;

    // An answer cannot make the client hold more than this.
    static constexpr std::size_t kMaxCategories = 10000;
    static constexpr std::size_t kMaxAttributes = 32;
    // Error lines quote at most this much of the text they could not read.
    static constexpr std::size_t kMaxQuotedText = 1024;

    static const CategoryInfo s_invalid;

    // Starts the fetch from the item web API.
    void initialize();
    bool readJson(const std::string& text);
    void disposeCallbacks(TableStatus status);
    void queue(Callback callback) { m_callbacks.push_back(std::move(callback)); }

    TableStatus getStatus() const { return m_status; }
    void setStatus(TableStatus status) { m_status = status; }
    const std::vector<CategoryInfo>& getCategories() const { return m_categories; }
    // The answer of the fetch with the given number; one the table no longer waits for is ignored.
    void receive(std::uint64_t fetch, int statusCode, const std::string& body);

private:
    std::vector<CategoryInfo> m_categories;
    std::vector<Callback> m_callbacks;
    TableStatus m_status = Loading;
    std::uint64_t m_fetchGeneration = 0;
};

} // namespace jqv::item::category
