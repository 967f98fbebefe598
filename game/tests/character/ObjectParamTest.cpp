/*
 * Checks that a parameter record from the server is applied by its mask, where each tested bit
 * lets its own fields through and a clear bit leaves the held values alone. fullRecord() gives
 * every field a distinct number, and fields() flattens the result into a list, so one comparison
 * finds a missing copy as well as one that landed in the wrong place.
 */
#include "character/ObjectParam.h"
#include "character/PlayerParam.h"

#include "protocol/login_social_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A record whose every field differs from the initial values and from the others.
GmClProto::t_ObjectParamOne fullRecord(std::uint32_t mask)
{
    GmClProto::t_ObjectParamOne record;
    record.ulMask = mask;
    record.ulHP = 11;
    record.ulMaxHP = 12;
    record.maxEnergyPoint = 13;
    record.nowEnergyPoint = 14;
    record.eSex = 15;
    record.eJob = 16;
    record.ulLevel = 17;
    record.ulExp = 18;
    record.ulNextExp = 19;
    record.ulMoney = 20;
    record.personalStatus.hitPoint = 21;
    record.personalStatus.darkResistance = 22;
    record.OverallPower = 23;
    record.HunterRank = 24;
    return record;
}

// The fields in the table's order; the personal status stands for two of its values.
std::vector<long long> fields(const jqv::ObjectParam& param)
{
    // The positions in this list are the indexes used by kInitial, by the changed lists and by
    // full; a new getter in the middle shifts them all.
    return {param.getHP(),
            param.getMaxHP(),
            param.getEP(),
            param.getMaxEP(),
            param.getSex(),
            param.getJobID(),
            param.getLevel(),
            param.getExp(),
            param.getNextExp(),
            param.getMoney(),
            param.getHunterRank(),
            param.getPersonalStatus().hitPoint,
            param.getPersonalStatus().darkResistance,
            param.getOverallPower(),
            param.getState()};
}

// The -1 at index 5 is the job: 0 is not used for "no job".
const std::vector<long long> kInitial = {0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

TEST(ObjectParam, StartsEmptyWithNoJob)
{
    EXPECT_EQ(fields(jqv::ObjectParam()), kInitial);
}

TEST(ObjectParam, EachMaskBitCopiesItsOwnFieldsOnly)
{
    struct Case {
        std::uint32_t bit;
        std::vector<std::size_t> changed;
    };
    // Bit 0x0100 brings the whole personal status and the overall power, hence three indexes. The
    // last three bits change none of the listed fields.
    const Case cases[] = {
        {0x0002, {0}},  {0x0001, {1}},          {0x2000, {2}}, {0x1000, {3}}, {0x0040, {4}},
        {0x0004, {5}},  {0x0008, {6}},          {0x0010, {7}}, {0x0020, {8}}, {0x0080, {9}},
        {0x0800, {10}}, {0x0100, {11, 12, 13}}, {0x0200, {}},  {0x0400, {}},  {0x4000, {}},
    };
    // Index 2 is the current EP (14) and index 3 the maximum (13), the reverse of the order in the
    // record. The final 0 is the state, which no bit sets.
    const std::vector<long long> full = {11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 24, 21, 22, 23, 0};
    for (const Case& c : cases) {
        const jqv::ObjectParam param(fullRecord(c.bit));
        std::vector<long long> expected = kInitial;
        for (const std::size_t index : c.changed) {
            expected[index] = full[index];
        }
        EXPECT_EQ(fields(param), expected) << std::hex << c.bit;
    }
}

TEST(ObjectParam, FieldsWhoseBitIsClearKeepTheirValues)
{
    jqv::PlayerParam param;
    param.applyObjectParam(fullRecord(0xFFFFFFFF));
    GmClProto::t_ObjectParamOne levelOnly;
    // Only the level's bit is set, so index 6 goes from 17 to 40 while the other values of the
    // first record must stay.
    levelOnly.ulMask = 0x0008;
    levelOnly.ulLevel = 40;
    param.applyObjectParam(levelOnly);
    std::vector<long long> expected = {11, 12, 14, 13, 15, 16, 40, 18, 19, 20, 24, 21, 22, 23, 0};
    EXPECT_EQ(fields(param), expected);
}

} // namespace
