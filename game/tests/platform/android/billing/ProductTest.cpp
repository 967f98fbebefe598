/*
 * Pins down the text form of a product, the rule for a valid one and how web numbers outside the
 * int range are treated. The tests build products directly or through the web JSON conversion and
 * need no Java side.
 */
#include "platform/android/billing/Product.h"
#include "platform/android/billing/ProductConversion.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

namespace {

using jqv::billing::Product;

TEST(ProductTest, TextAndValidity)
{
    EXPECT_EQ(Product("NT$90", 300, "p", "n", "m").toString(),
              R"({ "price":"NT$90", "point":300, "id":"p", "name":"n", "message":"m" })");
    struct Case {
        Product product;
        bool valid;
    };
    // A valid product has a price, an id, a name and a point count of at least 0. The message may
    // be empty and 0 points are allowed. Default and error products are both invalid.
    const Case cases[] = {
        {Product("1", 0, "p", "n", ""), true},
        {Product("", 1, "p", "n", "m"), false},
        {Product("1", 1, "", "n", "m"), false},
        {Product("1", 1, "p", "", "m"), false},
        {Product("1", -1, "p", "n", "m"), false},
        {Product(), false},
        {Product::error(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.product.isValid(), c.valid) << c.product.toString();
    }
    EXPECT_EQ(Product().getPoint(), 0);
}

TEST(ProductTest, WebNumbersOutsideTheIntRangeGiveTheErrorProduct)
{
    struct Case {
        const char* json;
        const char* id;
        const char* price;
    };
    // Both ends of the int range are still accepted, while 1e300 or -3e9 in either number gives
    // the error product. A fraction is cut off, so 2.5 becomes the price "2".
    const Case cases[] = {
        {R"({"price":300,"point":1e300,"id":"p","name":"n"})", "error", ""},
        {R"({"price":-3e9,"point":1,"id":"p","name":"n"})", "error", ""},
        {R"({"price":2147483647,"point":-2147483648,"id":"p","name":"n"})", "p", "2147483647"},
        {R"({"price":2.5,"point":1,"id":"p","name":"n"})", "p", "2"},
    };
    for (const Case& c : cases) {
        std::string error;
        const Product product = jqv::billing::WebApiJsonValueToProduct(json11::Json::parse(c.json, error));
        EXPECT_EQ(product.getId(), c.id) << c.json;
        EXPECT_EQ(product.getPrice(), c.price) << c.json;
    }
}

} // namespace
