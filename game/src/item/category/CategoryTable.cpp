#include "item/category/CategoryTable.h"

#include "base/logging/Log.h"

#include <memory>

namespace jqv::item::category {

namespace {

std::unique_ptr<CategoryTableImpl>& table()
{
    static std::unique_ptr<CategoryTableImpl> s_pTable;
    return s_pTable;
}

} // namespace

CategoryTableImpl& touch()
{
    if (!table()) {
        table() = std::make_unique<CategoryTableImpl>();
    }
    return *table();
}

bool CategoryTable::initialize()
{
    if (isInitialized()) {
        return false;
    }
    touch().initialize();
    return true;
}

bool CategoryTable::isInitialized()
{
    return table() && table()->getStatus() != Loading;
}

void CategoryTable::waitForInitialize(std::function<void(TableStatus)> callback)
{
    CategoryTableImpl& impl = touch();
    switch (impl.getStatus()) {
    case Ready:
        if (callback) {
            callback(Ready);
        }
        return;
    case Failed:
        impl.queue(std::move(callback));
        impl.initialize();
        return;
    case Loading:
        impl.queue(std::move(callback));
        return;
    }
}

const CategoryInfo& CategoryTable::findCategory(ID id)
{
    for (const CategoryInfo& info : touch().getCategories()) {
        if (info.getID() == id) {
            return info;
        }
    }
    return CategoryTableImpl::s_invalid;
}

const std::vector<CategoryInfo>& CategoryTable::getCategories()
{
    return touch().getCategories();
}

std::vector<ID> CategoryTable::selectCategoryId(const Predicate& predicate)
{
    std::vector<ID> ids;
    for (const CategoryInfo& info : touch().getCategories()) {
        if (predicate && predicate(info)) {
            ids.push_back(info.getID());
        }
    }
    return ids;
}

bool CategoryTable::readJson(const std::string& text)
{
    return touch().readJson(text);
}

void CategoryTable::disposeCallbacks(TableStatus status)
{
    touch().disposeCallbacks(status);
}

void CategoryTable::terminate()
{
    std::unique_ptr<CategoryTableImpl> pTable = std::move(table());
    if (pTable) {
        pTable->disposeCallbacks(Failed);
    }
}

void CategoryTable::reset()
{
    terminate();
    initialize();
}

std::vector<std::string> CategoryTable::dump()
{
    std::vector<std::string> lines;
    for (const CategoryInfo& info : touch().getCategories()) {
        lines.push_back(info.toString());
    }
    return lines;
}

TableStatus CategoryTable::getStatus()
{
    return touch().getStatus();
}

void CategoryTable::receive(std::uint64_t fetch, int statusCode, const std::string& body)
{
    if (!table()) {
        log::push(log::Item, log::Debug, "[ item category ] answer for a terminated table ignored");
        return;
    }
    table()->receive(fetch, statusCode, body);
}

} // namespace jqv::item::category
