#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/object/StringSymbol.h"

#include <gtest/gtest.h>

namespace tavol {
namespace {

const StringSymbol kContractId("ContractId");
const StringSymbol kForceSend("ForceSend");
const StringSymbol kEncryption("Encryption");

TEST(TransactionDataTest, FreshUnitHasTheThreeHeaderPropertiesAndNoDestinations)
{
    const TransactionData unit(16);
    EXPECT_EQ(unit.getHeader().getPropertyNum(), 3u);
    EXPECT_EQ(unit.getHeader().getValue<unsigned int>(kContractId), 0u);
    EXPECT_FALSE(unit.getHeader().getValue<bool>(kForceSend));
    EXPECT_FALSE(unit.getHeader().getValue<bool>(kEncryption));
    EXPECT_TRUE(unit.getDestinations().empty());
    EXPECT_EQ(unit.getPayload().getCapacity(), 16u);
    EXPECT_EQ(unit.getPayload().getUsedSize(), 0u);
}

TEST(TransactionDataTest, HeaderPropertiesHaveTheirTypes)
{
    const TransactionData unit(0);
    EXPECT_THROW(unit.getHeader().getValue<bool>(kContractId), PropertyListNotFoundException);
    EXPECT_THROW(unit.getHeader().getValue<unsigned int>(kForceSend), PropertyListNotFoundException);
    EXPECT_THROW(unit.getHeader().getValue<unsigned int>(StringSymbol("Missing")),
                 PropertyListNotFoundException);
}

TEST(TransactionDataTest, UnitFromABufferCopiesItsUsedBytes)
{
    Buffer work(64);
    work.push(0x31318435u);
    work.push(tavol::string("hi"));
    const TransactionData unit(work);

    EXPECT_EQ(unit.getPayload().getCapacity(), 10u);
    EXPECT_EQ(unit.getPayload().getUsedSize(), 10u);
    EXPECT_EQ(unit.getPayload().getStorage(),
              tavol::vector<unsigned char>(work.getStorage().begin(), work.getStorage().begin() + 10));
    EXPECT_EQ(unit.getHeader().getValue<unsigned int>(kContractId), 0u);
}

TEST(TransactionDataTest, CopyKeepsHeaderPayloadAndDestinations)
{
    TransactionData unit(8);
    ASSERT_TRUE(unit.getHeader().setValue<unsigned int>(kContractId, 0xcee114bdu));
    ASSERT_TRUE(unit.getHeader().setValue<bool>(kForceSend, true));
    unit.getPayload().push(7);
    unit.getDestinations().insert(1000);
    unit.getDestinations().insert(1002);

    const TransactionData copy(unit);
    EXPECT_EQ(copy.getHeader().getValue<unsigned int>(kContractId), 0xcee114bdu);
    EXPECT_TRUE(copy.getHeader().getValue<bool>(kForceSend));
    EXPECT_FALSE(copy.getHeader().getValue<bool>(kEncryption));
    EXPECT_EQ(copy.getDestinations(), (tavol::set<unsigned int>{1000, 1002}));
    EXPECT_EQ(copy.getPayload().getCapacity(), 4u);
    EXPECT_EQ(copy.getPayload().getUsedSize(), 4u);

    unit.getHeader().setValue<unsigned int>(kContractId, 1u);
    EXPECT_EQ(copy.getHeader().getValue<unsigned int>(kContractId), 0xcee114bdu);
}

TEST(TransactionDataTest, InitializingAgainKeepsTheValues)
{
    TransactionData unit(0);
    unit.getHeader().setValue<unsigned int>(kContractId, 5u);
    unit.initializeHeader();
    EXPECT_EQ(unit.getHeader().getPropertyNum(), 3u);
    EXPECT_EQ(unit.getHeader().getValue<unsigned int>(kContractId), 5u);
}

TEST(TransactionDataTest, RemovedHeaderPropertyComesBackFreshOnInitializing)
{
    TransactionData unit(0);
    unit.getHeader().setValue<unsigned int>(kContractId, 5u);
    ASSERT_TRUE(unit.getHeader().removeProperty(kContractId));
    EXPECT_FALSE(unit.getHeader().isExistProperty(kContractId));

    unit.initializeHeader();
    EXPECT_EQ(unit.getHeader().getValue<unsigned int>(kContractId), 0u);
}

// The header is a property list like any other: a standard name may be taken over by another
// property and further names added, and a copy holds the same names, types and values.
TEST(TransactionDataTest, CopyKeepsReplacedAndAddedHeaderProperties)
{
    TransactionData unit(0);
    ASSERT_TRUE(unit.getHeader().removeProperty(kEncryption));
    ASSERT_TRUE(unit.getHeader().addProperty(kEncryption, new GeneralProperty<int>(-3, 1)));
    ASSERT_TRUE(unit.getHeader().addProperty(StringSymbol("SendNodeId"), new GeneralProperty<short>(7, 2)));
    unit.getHeader().setValue<bool>(kForceSend, true);

    const TransactionData copy(unit);
    EXPECT_EQ(copy.getHeader().getPropertyNum(), 4u);
    EXPECT_EQ(copy.getHeader().getValue<int>(kEncryption), -3);
    EXPECT_THROW(copy.getHeader().getValue<bool>(kEncryption), PropertyListNotFoundException);
    EXPECT_EQ(copy.getHeader().getValue<short>(StringSymbol("SendNodeId")), 7);
    EXPECT_TRUE(copy.getHeader().getValue<bool>(kForceSend));
    EXPECT_EQ(copy.getHeader().getValue<unsigned int>(kContractId), 0u);

    unit.getHeader().setValue<bool>(kForceSend, false);
    EXPECT_TRUE(copy.getHeader().getValue<bool>(kForceSend));
}

TEST(TransactionDataTest, AssignedHeaderListHoldsItsOwnCopies)
{
    TransactionData unit(0);
    PropertyList other;
    other.addProperty(kContractId, new GeneralProperty<unsigned int>(9u, 1));
    unit.getHeader() = other;
    EXPECT_EQ(unit.getHeader().getPropertyNum(), 1u);
    EXPECT_EQ(unit.getHeader().getValue<unsigned int>(kContractId), 9u);

    const TransactionData copy(unit);
    EXPECT_EQ(copy.getHeader().getPropertyNum(), 1u);
    EXPECT_EQ(copy.getHeader().getValue<unsigned int>(kContractId), 9u);
}

TEST(TransactionDataTest, UnitFromBytesHoldsExactlyThem)
{
    const unsigned char bytes[] = {1, 2, 3};
    const TransactionData unit(bytes, 3);
    EXPECT_EQ(unit.getPayload().getCapacity(), 3u);
    EXPECT_EQ(unit.getPayload().getUsedSize(), 3u);
    EXPECT_EQ(unit.getPayload().getStorage(), (tavol::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(unit.getHeader().getPropertyNum(), 3u);
}

} // namespace
} // namespace tavol
