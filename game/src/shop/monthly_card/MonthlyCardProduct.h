#pragma once

#include <string>
#include <vector>

namespace jqv {

struct MonthlyCardGetListResult;

// One monthly card as the page shows it.
class MonthlyCardProduct {
public:
    MonthlyCardProduct() = default;
    MonthlyCardProduct(std::string id, std::string name, std::string message, std::string price,
                       std::string expiryDate, bool canBuy);

    const std::string& getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getMessage() const { return m_message; }
    const std::string& getPrice() const { return m_price; }
    // The date line; "" shows none.
    const std::string& getExpiryDate() const { return m_expiryDate; }
    bool isCanBuy() const { return m_canBuy; }

    // Does nothing: the page buys through the publisher.
    static bool buyCard(const MonthlyCardProduct& product);
    // A fixed sample list of two cards, the first buyable.
    static MonthlyCardGetListResult getProductList();

private:
    std::string m_id;
    std::string m_name;
    std::string m_message;
    std::string m_price;
    std::string m_expiryDate;
    bool m_canBuy = false;
};

} // namespace jqv
