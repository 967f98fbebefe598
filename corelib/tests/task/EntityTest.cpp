#include "corelib/task/Entity.h"
#include "corelib/property/PropertyList.h"

#include <gtest/gtest.h>

namespace {

TEST(EntityTest, OwnsAnEmptyPropertyListOfItsOwn)
{
    tavol::Entity first;
    tavol::Entity second;
    EXPECT_EQ(first.getPropertyList().getPropertyNum(), 0u);
    EXPECT_NE(&first.getPropertyList(), &second.getPropertyList());
}

} // namespace
