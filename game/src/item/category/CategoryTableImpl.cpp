#include "item/category/CategoryTableImpl.h"

#include "item/category/CategoryTable.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "network/webapi/WebApi.h"

#include <cmath>
#include <memory>

namespace jqv::item::category {

namespace {

constexpr const char* kParseError = "[ ERROR ] ItemCategoryTable can not parse json. %s. json text:%s";

// Every fetch has its own number, so an answer can tell whether the table still waits for it.
std::uint64_t s_lastFetch = 0;

std::string quoted(const std::string& text)
{
    return text.size() <= CategoryTableImpl::kMaxQuotedText
               ? text
               : text.substr(0, CategoryTableImpl::kMaxQuotedText);
}

// A category id is a whole number that fits 32 unsigned bits; anything else makes the element invalid.
bool readID(const json11::Json& value, ID& id)
{
    if (!value.is_number()) {
        return false;
    }
    const double number = value.number_value();
    if (!(number >= 0.0 && number <= 4294967295.0) || std::floor(number) != number) {
        return false;
    }
    id = static_cast<ID>(number);
    return true;
}

bool parseCategory(const json11::Json& element, std::vector<CategoryInfo>& categories)
{
    ID id = 0;
    const json11::Json& attributes = element["attributes"];
    const json11::Json& caption = element["caption"];
    if (!readID(element["id"], id) || !attributes.is_array() || !caption.is_string()) {
        log::push(log::Item, log::Error, kParseError, "invalid category", quoted(element.dump()).c_str());
        return false;
    }
    std::vector<Attribute> read;
    bool valid = true;
    const auto& names = attributes.array_items();
    if (names.size() > CategoryTableImpl::kMaxAttributes) {
        log::push(log::Item, log::Warning,
                  "[ WARNING ] ItemCategoryTable category:%u has %zu attributes, %zu read", id, names.size(),
                  CategoryTableImpl::kMaxAttributes);
    }
    for (std::size_t i = 0; i < names.size() && i < CategoryTableImpl::kMaxAttributes; ++i) {
        Attribute attribute = None;
        if (names[i].is_string() && findAttribute(names[i].string_value(), attribute)) {
            read.push_back(attribute);
            continue;
        }
        const std::string reason = "invalid element. category:" + std::to_string(static_cast<int>(id)) +
                                   ", caption:" + caption.string_value();
        log::push(log::Item, log::Error, kParseError, reason.c_str(), quoted(names[i].dump()).c_str());
        valid = false;
    }
    if (!valid) {
        return false;
    }
    categories.emplace_back(id, std::move(read), caption.string_value(), id % 10000U);
    return true;
}

} // namespace

const CategoryInfo CategoryTableImpl::s_invalid(0, {None}, "", 0);

void CategoryTableImpl::initialize()
{
    m_status = Loading;
    m_fetchGeneration = ++s_lastFetch;
    const std::uint64_t fetch = m_fetchGeneration;
    // The answer goes to whichever table is current when it comes.
    const bool started = webapi::Call(webapi::ApiType::Item, webapi::RequestType::GET, "category", {},
                                      [fetch](int statusCode, const std::string& body) {
                                          CategoryTable::receive(fetch, statusCode, body);
                                      });
    if (!started) {
        log::push(log::Item, log::Error, "[ ERROR ] item::category::CategoryTable::initialize");
        disposeCallbacks(Failed);
    }
}

void CategoryTableImpl::receive(std::uint64_t fetch, int statusCode, const std::string& body)
{
    if (fetch != m_fetchGeneration || m_status != Loading) {
        log::push(log::Item, log::Debug, "[ item category ] answer of an earlier fetch ignored");
        return;
    }
    const bool read = statusCode >= 200 && statusCode <= 299 && readJson(body);
    log::push(log::Item, read ? log::Information : log::Error,
              "[ %s ] item::category::CategoryTable::readJson", read ? "OK" : "ERROR");
    disposeCallbacks(read ? Ready : Failed);
}

bool CategoryTableImpl::readJson(const std::string& text)
{
    m_categories.clear();
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty() || !json.is_array()) {
        log::push(log::Item, log::Error, kParseError, error.empty() ? "not array" : error.c_str(),
                  quoted(text).c_str());
        return false;
    }
    const auto& elements = json.array_items();
    if (elements.size() > kMaxCategories) {
        log::push(log::Item, log::Warning, "[ WARNING ] ItemCategoryTable %zu categories, %zu read",
                  elements.size(), kMaxCategories);
    }
    bool all = true;
    for (std::size_t i = 0; i < elements.size() && i < kMaxCategories; ++i) {
        all = parseCategory(elements[i], m_categories) && all;
    }
    return all;
}

void CategoryTableImpl::disposeCallbacks(TableStatus status)
{
    m_status = status;
    // A callback may queue again: it waits for the next fetch.
    std::vector<Callback> callbacks;
    callbacks.swap(m_callbacks);
    for (const Callback& callback : callbacks) {
        if (callback) {
            callback(status);
        }
    }
}

} // namespace jqv::item::category
