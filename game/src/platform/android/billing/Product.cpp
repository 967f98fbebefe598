/*
 * Holds the values of one shop product, tests whether they are complete and renders them as one
 * line of text. The record from error() has an id but fails isValid, because its price and name
 * are empty.
 */
#include "platform/android/billing/Product.h"

#include "base/utility/Formatting.h"

#include <utility>

namespace jqv::billing {

Product::Product(std::string price, int point, std::string id, std::string name, std::string message)
    : m_price(std::move(price)), m_point(point), m_id(std::move(id)), m_name(std::move(name)),
      m_message(std::move(message))
{
}

Product Product::error()
{
    return Product(std::string(), 0, "error", std::string(), std::string());
}

bool Product::isValid() const
{
    return !m_price.empty() && !m_id.empty() && !m_name.empty() && m_point >= 0;
}

std::string Product::toString() const
{
    return formatting::Format(R"({ "price":"%s", "point":%d, "id":"%s", "name":"%s", "message":"%s" })",
                              m_price.c_str(), m_point, m_id.c_str(), m_name.c_str(), m_message.c_str());
}

} // namespace jqv::billing
