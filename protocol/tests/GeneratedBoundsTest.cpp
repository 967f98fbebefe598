#include "protocol/battle_quest/TypeList.h"
#include "protocol/catalogue/TypeList.h"
#include "protocol/common/TypeList.h"
#include "protocol/item_fusion_garage/TypeList.h"
#include "protocol/login_social_field/TypeList.h"
#include "protocol/shop_gift_avatar/TypeList.h"
#include "protocol/tests/support/FormChecks.h"
#include "protocol/unreached/TypeList.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace GmClProto::testing {
namespace {

// A family's generated type list, and whether its types have a binary form.
template <class TypeList, bool kHasBinaryForm> struct Family {
    using Types = TypeList;
    static constexpr bool kBinary = kHasBinaryForm;
};

template <class TypeFamily> class GeneratedBoundsTest : public ::testing::Test {
};

using Families =
    ::testing::Types<Family<type_lists::common, true>, Family<type_lists::catalogue, true>,
                     Family<type_lists::battle_quest, true>, Family<type_lists::item_fusion_garage, true>,
                     Family<type_lists::login_social_field, true>, Family<type_lists::shop_gift_avatar, true>,
                     Family<type_lists::unreached, false>>;

// Names each run after its family, in the order of Families.
struct FamilyName {
    template <class TypeFamily> static std::string GetName(int index)
    {
        static const char* const kNames[] = {
            "common",           "catalogue", "battle_quest", "item_fusion_garage", "login_social_field",
            "shop_gift_avatar", "unreached"};
        return kNames[index];
    }
};
TYPED_TEST_SUITE(GeneratedBoundsTest, Families, FamilyName);

template <bool kBinary, class... Types> void expectBoundsOfEvery(std::tuple<Types...>*)
{
    (expectGeneratedBounds<Types, kBinary>(), ...);
}

// Lists, enums and the list fields of records keep the bounds their schema gives them.
TYPED_TEST(GeneratedBoundsTest, EveryTypeKeepsItsGeneratedBounds)
{
    expectBoundsOfEvery<TypeParam::kBinary>(static_cast<typename TypeParam::Types*>(nullptr));
}

} // namespace
} // namespace GmClProto::testing
