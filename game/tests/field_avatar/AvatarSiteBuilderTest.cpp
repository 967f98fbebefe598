/*
 * Stacks site models in numbered layers and flattens them into one list, where the highest layer
 * above zero decides a site. The builder keeps its layers between calls, so removing one brings
 * back what lay beneath.
 */
#include "field_avatar/AvatarSiteBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::AvatarSiteBuilder;
using jqv::AvatarSiteModel;
using jqv::PSID;

// What an uncovered site reads as: 999 in the first of its three numbers, zero in the others.
constexpr int kNoSite = 999000000;

TEST(AvatarSiteBuilderTest, TheHighestLayerAboveZeroWinsEachOfTwelveSites)
{
    AvatarSiteBuilder builder;
    builder.set(1, {AvatarSiteModel{PSID{2}, 12003001}, AvatarSiteModel{PSID{5}, 4005006}});
    builder.set(2, {AvatarSiteModel{PSID{2}, 20001001}});
    // Layer 0 does not count, so site 8 stays empty below.
    builder.set(0, {AvatarSiteModel{PSID{8}, 7007007}});
    // A second model on a site and layer replaces the first.
    builder.set(1, {AvatarSiteModel{PSID{5}, 4005007}});

    const std::vector<jqv::AvatarTrippleID> sites = builder.toSites();
    ASSERT_EQ(sites.size(), 12u);
    EXPECT_EQ(sites[2].getID(), 20001001);
    EXPECT_EQ(sites[5].getID(), 4005007);
    EXPECT_EQ(sites[8].getID(), kNoSite);
    EXPECT_EQ(sites[0].toString(), "999_000_000");
}

TEST(AvatarSiteBuilderTest, RemovingALayerUncoversTheOneBelowAndClearEmptiesAll)
{
    AvatarSiteBuilder builder;
    builder.set(1, {AvatarSiteModel{PSID{2}, 12003001}});
    builder.set(2, {AvatarSiteModel{PSID{2}, 20001001}});
    // The number of the model is not compared.
    builder.remove(2, {AvatarSiteModel{PSID{2}, 1}});
    EXPECT_EQ(builder.toSites()[2].getID(), 12003001);
    // The layer matches but the site does not, so site 2 keeps its model.
    builder.remove(1, {AvatarSiteModel{PSID{3}, 1}});
    EXPECT_EQ(builder.toSites()[2].getID(), 12003001);
    builder.clear();
    EXPECT_EQ(builder.toSites()[2].getID(), kNoSite);
}

} // namespace
