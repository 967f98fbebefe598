#pragma once

#include <string>

namespace jqv::billing {

// One product of the shop's point store, from the store's product details or the game web API.
class Product {
public:
    Product(std::string priceText, int point, std::string productId, std::string name, std::string message);

    // The product a conversion gives for a malformed record: no price, 0 points, the id "error".
    static Product error();

    const std::string& getPriceText() const { return m_priceText; }
    int getPoint() const { return m_point; }
    const std::string& getProductId() const { return m_productId; }
    const std::string& getName() const { return m_name; }
    const std::string& getMessage() const { return m_message; }

private:
    std::string m_priceText;
    int m_point;
    std::string m_productId;
    std::string m_name;
    std::string m_message;
};

} // namespace jqv::billing
