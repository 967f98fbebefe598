#include "corelib/property/PropertyList.h"
#include "corelib/property/StringProperty.h"

#include <gtest/gtest.h>

namespace tavol {
namespace {

TEST(PropertyListTest, ReadsAndWritesValuesOfTheNamedType)
{
    PropertyList list;
    EXPECT_TRUE(list.addProperty("Port", new GeneralProperty<unsigned int>(80, 1, 65535, 1)));
    EXPECT_TRUE(list.addProperty("Reuse", new GeneralProperty<bool>(true, 1)));

    EXPECT_EQ(list.getValue<unsigned int>("Port"), 80u);
    EXPECT_TRUE(list.setValue<unsigned int>("Port", 8080));
    EXPECT_EQ(list.getValue<unsigned int>("Port"), 8080u);
    EXPECT_FALSE(list.setValue<unsigned int>("Port", 70000));
    EXPECT_FALSE(list.setValue<unsigned int>("Reuse", 1));
    EXPECT_FALSE(list.setValue<unsigned int>("Missing", 1));
    EXPECT_TRUE(list.getValue<bool>("Reuse"));
}

TEST(PropertyListTest, MissingOrMistypedNamesRaise)
{
    PropertyList list;
    list.addProperty("Reuse", new GeneralProperty<bool>(true, 1));
    list.addProperty("Empty", new GeneralProperty<int>(0, 0));
    EXPECT_THROW(list.getValue<unsigned int>("Reuse"), PropertyListNotFoundException);
    EXPECT_THROW(list.getValue<unsigned int>("Missing"), PropertyListNotFoundException);
    EXPECT_THROW(list.getValue<int>("Empty"), PropertyListNotFoundException);

    Property* found = reinterpret_cast<Property*>(1);
    list.getProperty("Reuse", Property::TYPE_U32, &found);
    EXPECT_EQ(found, nullptr);
    list.getProperty("Reuse", Property::TYPE_BOOL, &found);
    EXPECT_NE(found, nullptr);
}

TEST(PropertyListTest, FirstPropertyOfANameStays)
{
    PropertyList list;
    EXPECT_TRUE(list.addProperty("Name", new StringProperty("first")));
    StringProperty second("second");
    EXPECT_FALSE(list.addProperty("Name", &second));
    Property* found = nullptr;
    list.getProperty("Name", Property::TYPE_STRING, &found);
    EXPECT_STREQ(found->toString(), "first");
}

// Tells when it is destroyed.
class TracedProperty : public GeneralProperty<int> {
public:
    explicit TracedProperty(int& destructions) : GeneralProperty<int>(1, 1), m_destructions(destructions) {}
    ~TracedProperty() override { ++m_destructions; }

    TracedProperty(const TracedProperty&) = delete;
    TracedProperty& operator=(const TracedProperty&) = delete;

private:
    int& m_destructions;
};

TEST(PropertyListTest, RemoveDeletesTheProperty)
{
    int destructions = 0;
    PropertyList list;
    list.addProperty("A", new TracedProperty(destructions));
    list.addProperty("B", new TracedProperty(destructions));
    EXPECT_TRUE(list.removeProperty("A"));
    EXPECT_EQ(destructions, 1);
    EXPECT_FALSE(list.isExistProperty("A"));
    EXPECT_TRUE(list.isExistProperty("B"));
    EXPECT_FALSE(list.removeProperty("A"));
    EXPECT_EQ(destructions, 1);
}

TEST(PropertyListTest, CopiesHoldClones)
{
    PropertyList source;
    source.addProperty("ContractId", new GeneralProperty<unsigned int>(0, 1));
    PropertyList copy(source);
    EXPECT_TRUE(copy.setValue<unsigned int>("ContractId", 7));
    EXPECT_EQ(source.getValue<unsigned int>("ContractId"), 0u);
    EXPECT_EQ(copy.getValue<unsigned int>("ContractId"), 7u);

    PropertyList assigned;
    assigned.addProperty("Other", new GeneralProperty<bool>(false, 1));
    assigned = copy;
    EXPECT_FALSE(assigned.isExistProperty("Other"));
    EXPECT_EQ(assigned.getValue<unsigned int>("ContractId"), 7u);
}

TEST(PropertyListTest, EmbeddedPropertiesAreLetGoNotDeleted)
{
    GeneralProperty<unsigned int> kept(4u, 1);
    {
        PropertyList list;
        ASSERT_TRUE(list.addEmbeddedProperty("Kept", &kept));
        EXPECT_FALSE(list.addEmbeddedProperty("Kept", &kept));
        EXPECT_TRUE(list.isEmbedded(&kept));
        EXPECT_TRUE(list.setValue<unsigned int>("Kept", 5u));
        EXPECT_TRUE(list.removeProperty("Kept"));
        EXPECT_FALSE(list.isEmbedded(&kept));
        ASSERT_TRUE(list.addEmbeddedProperty("Kept", &kept));
    }
    EXPECT_EQ(*kept.getValue(), 5u);

    PropertyList source;
    source.addEmbeddedProperty("Kept", &kept);
    const PropertyList copy(source);
    EXPECT_FALSE(copy.isEmbedded(copy.getProperties().begin()->second));
    EXPECT_EQ(copy.getValue<unsigned int>("Kept"), 5u);
}

TEST(PropertyListTest, LongListsKeepEveryPropertyInNameOrder)
{
    PropertyList list;
    const char* names[] = {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"};
    for (unsigned int i = 0; i < 10; ++i) {
        ASSERT_TRUE(list.addProperty(names[i], new GeneralProperty<unsigned int>(i, 1)));
    }
    EXPECT_TRUE(list.removeProperty("P1"));
    EXPECT_TRUE(list.removeProperty("P7"));
    EXPECT_TRUE(list.addProperty("P1", new GeneralProperty<unsigned int>(11u, 1)));
    const PropertyList copy(list);
    for (const PropertyList* each : {static_cast<const PropertyList*>(&list), &copy}) {
        EXPECT_EQ(each->getPropertyNum(), 9u);
        EXPECT_EQ(each->getValue<unsigned int>("P1"), 11u);
        EXPECT_EQ(each->getValue<unsigned int>("P9"), 9u);
        EXPECT_FALSE(each->isExistProperty("P7"));
        const StringSymbol* previous = nullptr;
        for (const auto& entry : each->getProperties()) {
            if (previous != nullptr) {
                EXPECT_LT(*previous, entry.first);
            }
            previous = &entry.first;
        }
    }
}

} // namespace
} // namespace tavol
