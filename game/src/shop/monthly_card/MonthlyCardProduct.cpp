#include "shop/monthly_card/MonthlyCardProduct.h"

#include "shop/monthly_card/MonthlyCardGetListResult.h"

#include <utility>

namespace jqv {

MonthlyCardProduct::MonthlyCardProduct(std::string id, std::string name, std::string message,
                                       std::string price, std::string expiryDate, bool canBuy)
    : m_id(std::move(id)), m_name(std::move(name)), m_message(std::move(message)), m_price(std::move(price)),
      m_expiryDate(std::move(expiryDate)), m_canBuy(canBuy)
{
}

bool MonthlyCardProduct::buyCard(const MonthlyCardProduct&)
{
    // False for whatever card is passed; the argument is not even looked at.
    return false;
}

MonthlyCardGetListResult MonthlyCardProduct::getProductList()
{
    MonthlyCardGetListResult sample;
    sample.result = 0;
    // The last two arguments are the date line and the buyable flag.
    sample.products.emplace_back("id1", "name1", "message1", "price1", "999", true);
    sample.products.emplace_back("id2", "name2", "message2", "price2", "99", false);
    return sample;
}

} // namespace jqv
