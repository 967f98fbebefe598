/*
 * Checks where the ShapeTest types test their limits and where they let a bad value in. Lists,
 * enums and string types check on construction from a value and in set or setValue, while add,
 * direct writes to value and changes through get() pass unchecked until isValid. A record's
 * isValid goes down into its typed fields; its constructors and copies take whatever they get, and
 * its assignment validates as it goes, so a failed assignment leaves the target partly changed.
 */
#include "protocol/shape.h"

#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <limits>

namespace GmClProto::testing {
namespace {

using namespace ShapeTest;

// Gives count ascending ids from 0, so idsOf(3) is {0, 1, 2}, the most that t_Ids accepts.
tavol::vector<unsigned int> idsOf(unsigned int count)
{
    tavol::vector<unsigned int> ids;
    for (unsigned int index = 0; index < count; ++index) {
        ids.push_back(index);
    }
    return ids;
}

TEST(ValidationTest, ListsCheckTheirMaximumInConstructionAndSetButNotAdd)
{
    EXPECT_NO_THROW(t_Ids(idsOf(3)).isValid());
    EXPECT_THROW(t_Ids(idsOf(4)), tavol::ValidationErrorException);

    t_Ids ids;
    EXPECT_THROW(ids.set(idsOf(4)), tavol::ValidationErrorException);
    // set stores first and checks afterwards, so the four ids stay in the list although it threw.
    EXPECT_EQ(ids.get().size(), 4u);

    t_Ids grown(idsOf(3));
    grown.add(3);
    EXPECT_EQ(grown.get().size(), 4u);
    EXPECT_THROW(grown.isValid(), tavol::ValidationErrorException);
}

TEST(ValidationTest, ListsCheckTheirElementsWhateverTheCount)
{
    t_Results results;
    e_Result unnamed;
    unnamed.value = 10;
    results.add(unnamed);
    EXPECT_THROW(results.isValid(), tavol::ValidationErrorException);

    t_Labels labels;
    labels.add(t_Label("ab"));
    // get() returns a reference to the stored data, so this lengthens the label without passing
    // its length check.
    labels.get()[0].get() = "abcde";
    EXPECT_THROW(labels.isValid(), tavol::ValidationErrorException);
}

TEST(ValidationTest, EnumsNameTheirValuesInOrder)
{
    EXPECT_EQ(e_Result::OK, 0);
    EXPECT_EQ(e_Result::NOT_IMPLEMENTED, 9);
    EXPECT_STREQ(e_Result::getNameByValue(3), "NOT_FOUND");
    EXPECT_EQ(e_Result::getValueByName("NOT_FOUND"), 3);
    for (const char* name : {"not_found", "Not_Found", "NOT_FOUND ", ""}) {
        EXPECT_THROW(e_Result::getValueByName(name), tavol::ValidationErrorException) << name;
    }
    for (int value : {-1, 10, std::numeric_limits<int>::min()}) {
        EXPECT_THROW(e_Result::getNameByValue(value), tavol::ValidationErrorException) << value;
        EXPECT_THROW(e_Result{value}, tavol::ValidationErrorException) << value;
        e_Result result(4);
        EXPECT_THROW(result.setValue(value), tavol::ValidationErrorException) << value;
        // Unlike set on lists and strings, setValue checks before it stores, so the earlier 4
        // survives.
        EXPECT_EQ(result.value, 4);
        result.value = value;
        EXPECT_THROW(result.isValid(), tavol::ValidationErrorException) << value;
    }
    EXPECT_NO_THROW(e_Result(9).isValid());
}

TEST(ValidationTest, StringTypesCheckTheirLength)
{
    EXPECT_NO_THROW(t_Label("abcd"));
    EXPECT_THROW(t_Label("abcde"), tavol::ValidationErrorException);
    EXPECT_THROW(t_Label(tavol::string("abcde")), tavol::ValidationErrorException);
    t_Label label;
    EXPECT_THROW(label.set("abcde"), tavol::ValidationErrorException);
    EXPECT_EQ(label.get(), "abcde");
}

TEST(ValidationTest, RecordsValidateTheirTypedFieldsOnly)
{
    t_Holder holder;
    EXPECT_NO_THROW(holder.isValid());
    // Plain numbers, flags and strings have no limits of their own, so extreme values pass.
    EXPECT_NO_THROW(t_Scalars(-1, 0xFFFFFFFF, -1.0f, true, 'x', "any").isValid());

    t_Holder overMax;
    overMax.numbers.get().assign(17, 1);
    EXPECT_THROW(overMax.isValid(), tavol::ValidationErrorException);

    t_Holder unnamed;
    unnamed.result.value = 12;
    EXPECT_THROW(unnamed.isValid(), tavol::ValidationErrorException);
}

TEST(ValidationTest, ConstructorsAndCopiesDoNotValidate)
{
    t_Numbers tooMany;
    tooMany.get().assign(17, 1);
    e_Result unnamed;
    unnamed.value = 11;
    const t_Holder built(t_Uid(), t_Models(), tooMany, unnamed, t_Label(), t_Time());
    const t_Holder copy(built);
    EXPECT_EQ(copy.numbers.get().size(), 17u);
    EXPECT_EQ(copy.result.value, 11);
}

TEST(ValidationTest, AssignmentValidatesFieldByFieldAndStopsPartWay)
{
    t_Holder source;
    source.uid = t_Uid(5, 6);
    source.models.add(t_Model(1, 2));
    source.numbers.get().assign(17, 1);
    source.result.value = 2;

    t_Holder target;
    // Fields are assigned in order: uid and models are taken, numbers is stored and then rejected,
    // and result is not reached.
    EXPECT_THROW(target = source, tavol::ValidationErrorException);
    EXPECT_EQ(target.uid.high, 5);
    EXPECT_EQ(target.models.get().size(), 1u);
    EXPECT_EQ(target.numbers.get().size(), 17u);
    EXPECT_EQ(target.result.value, 0);

    source.numbers.get().clear();
    source.result.value = 10;
    t_Holder second;
    EXPECT_THROW(second = source, tavol::ValidationErrorException);
    // Here numbers passes and result is the one rejected; the enum keeps its 0 because it checks
    // before storing.
    EXPECT_EQ(second.result.value, 0);

    source.result.value = 3;
    t_Holder third;
    third = source;
    EXPECT_EQ(third.result.value, 3);
}

} // namespace
} // namespace GmClProto::testing
