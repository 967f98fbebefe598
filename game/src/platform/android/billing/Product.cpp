#include "platform/android/billing/Product.h"

namespace jqv::billing {

Product::Product(std::string priceText, int point, std::string productId, std::string name,
                 std::string message)
    : m_priceText(std::move(priceText)), m_point(point), m_productId(std::move(productId)),
      m_name(std::move(name)), m_message(std::move(message))
{
}

Product Product::error()
{
    return Product(std::string(), 0, "error", std::string(), std::string());
}

} // namespace jqv::billing
