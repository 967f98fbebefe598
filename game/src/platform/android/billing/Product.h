#pragma once

#include <string>

namespace jqv::billing {

// One product of the shop's point store, from the store's product details or the game web API.
class Product {
public:
    // No price, id, name or message, and 0 points.
    Product() = default;
    Product(std::string price, int point, std::string id, std::string name, std::string message);

    // The product a conversion gives for a malformed record: no price, 0 points, the id "error".
    static Product error();

    const std::string& getPrice() const { return m_price; }
    const int& getPoint() const { return m_point; }
    const std::string& getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getMessage() const { return m_message; }

    // True when price, id and name are set and the points are not negative; the message may be empty.
    bool isValid() const;
    std::string toString() const;

private:
    std::string m_price;
    int m_point = 0;
    std::string m_id;
    std::string m_name;
    std::string m_message;
};

} // namespace jqv::billing
