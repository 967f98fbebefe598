/*
 * Checks how property lists are built from XML text, from the built-in network configuration down
 * to text that is malformed or nested too deeply. Most tests wrap a few Property elements in a
 * root, create a list from those bytes and read typed values back. The failure tests check two
 * things together: what is raised, and that the list holds no document afterwards, so that a
 * create without arguments gives false. The nesting tests aim at the scan that runs ahead of
 * RapidXml and tell its refusal from the parser's own errors by the message.
 */
#include "corelib/property/Config.h"
#include "corelib/xml/DefaultConfig.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace tavol {
namespace {

// Passes the characters without the string's terminating zero, so these tests also rely on the
// loader to end the text itself.
bool createFrom(PropertyList& list, const std::string& text)
{
    return list.create(reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<unsigned int>(text.size()));
}

std::string propertyList(const std::string& properties)
{
    return "<?xml version=\"1.0\"?><PropertyList>" + properties + "</PropertyList>";
}

TEST(DefaultConfigTest, IsTheDocumentedText)
{
    EXPECT_EQ(kDefaultConfigSize, 730u);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(kDefaultConfigText)), 729u);
    EXPECT_STREQ(kDefaultConfigName, "DefaultConfig");
    const std::string text(reinterpret_cast<const char*>(kDefaultConfigText));
    // Searching backwards from position 0 can match just at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"Shift-JIS\"?><PropertyList>\t<Property\t\t", 0),
              0u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(DefaultConfigTest, YieldsTenTypedProperties)
{
    Config config;
    ASSERT_TRUE(config.create(kDefaultConfigText, kDefaultConfigSize));
    // Nine numbers and one bool, both groups checked below by name and type.
    EXPECT_EQ(config.getPropertyNum(), 10u);

    const struct {
        const char* name;
        unsigned int value;
    } numbers[] = {
        {"PingInterval", 1000},    {"ConnectTimeout", 10000},   {"AllowedNoCommunicationTime", 20000},
        {"SendWorkBufferSize", 0}, {"SendBufferSize", 1048576}, {"RecvBufferSize", 1048576},
        {"SendWindowSize", 32768}, {"RecvWindowSize", 65536},   {"MinimumSizeOfTransmission", 1024},
    };
    for (const auto& expected : numbers) {
        // Starts as null for each name, so a property left over from the previous turn cannot pass
        // for this one.
        Property* property = nullptr;
        config.getProperty(expected.name, Property::TYPE_U32, &property);
        ASSERT_NE(property, nullptr) << expected.name;
        EXPECT_STREQ(property->getTypeName(), "u32");
        EXPECT_EQ(config.getValue<unsigned int>(expected.name), expected.value) << expected.name;
    }
    Property* reuse = nullptr;
    config.getProperty("AllowedReuseAddress", Property::TYPE_BOOL, &reuse);
    ASSERT_NE(reuse, nullptr);
    EXPECT_STREQ(reuse->toString(), "true");
    EXPECT_TRUE(config.getValue<bool>("AllowedReuseAddress"));
}

TEST(PropertyListXmlTest, FirstDefinitionOfANameWins)
{
    PropertyList list;
    // A repeated name is not an error: creation succeeds and the second element has no effect.
    ASSERT_TRUE(createFrom(list, propertyList("<Property Name=\"A\" Type=\"u32\" Value=\"1\"/>"
                                              "<Property Name=\"A\" Type=\"u32\" Value=\"2\"/>")));
    EXPECT_EQ(list.getValue<unsigned int>("A"), 1u);
}

TEST(PropertyListXmlTest, ElementsThatMakeNoPropertyAreSkipped)
{
    PropertyList list;
    // The first element has no value, the second an unknown type and the third another element
    // name. None of them makes the creation fail, and the valid one after them is still read.
    ASSERT_TRUE(createFrom(list, propertyList("<Property Name=\"NoValue\" Type=\"u32\"/>"
                                              "<Property Name=\"Unknown\" Type=\"int\" Value=\"1\"/>"
                                              "<Other Name=\"Other\" Type=\"u32\" Value=\"1\"/>"
                                              "<Property Name=\"Kept\" Type=\"s32\" Value=\"-4\"/>")));
    EXPECT_EQ(list.getPropertyNum(), 1u);
    EXPECT_EQ(list.getValue<int>("Kept"), -4);
}

TEST(PropertyListXmlTest, ReadsEveryAttributeTheLastRepeatWinning)
{
    PropertyList list;
    // Covers several rules in one text: spaces in a name are kept, an unknown attribute is
    // ignored, and both roots are read, since Text stands in the second. Value is given as 9 and
    // then 3, and the last one counts.
    ASSERT_TRUE(createFrom(list,
                           "<PropertyList><Property Name=\" Spaced name \" Type=\"u16\" Value=\"9\""
                           " Value=\"3\" ArraySize=\"2\" MaxValue=\"5\" MinValue=\"1\" Extra=\"x\"/>"
                           "</PropertyList><PropertyList>"
                           "<Property Name=\"Text\" Type=\"string\" Value=\"a &amp; b\"/></PropertyList>"));
    Property* property = nullptr;
    list.getProperty(" Spaced name ", Property::TYPE_U16, &property);
    ASSERT_NE(property, nullptr);
    // ArraySize 2 gives two elements, both filled with the one value 3.
    EXPECT_STREQ(property->toString(), "3, 3");
    auto* general = dynamic_cast<GeneralProperty<unsigned short>*>(property);
    EXPECT_EQ(general->getMaximum(), 5);
    EXPECT_EQ(general->getMinimum(), 1);

    Property* text = nullptr;
    list.getProperty("Text", Property::TYPE_STRING, &text);
    ASSERT_NE(text, nullptr);
    // The entity in the attribute has been decoded to a plain ampersand.
    EXPECT_STREQ(text->toString(), "a & b");
}

TEST(PropertyListXmlTest, OtherRootsGiveAnEmptyList)
{
    PropertyList list;
    // A foreign root is well-formed XML, so creation succeeds and the list merely stays empty.
    EXPECT_TRUE(createFrom(list, "<Settings><Property Name=\"A\" Type=\"u32\" Value=\"1\"/></Settings>"));
    EXPECT_EQ(list.getPropertyNum(), 0u);
}

TEST(PropertyListXmlTest, MalformedTextRaisesAndLeavesNoDocument)
{
    // In turn: a root left open, a root left open after a complete child, text without an element,
    // and an attribute value without quotes.
    const char* malformed[] = {"<PropertyList>", "<PropertyList><Property Name=\"A\"/>", "text", "<a b=c/>"};
    for (const char* text : malformed) {
        PropertyList list;
        // A new list is used for each text, so isLoaded reports on this failure and not on an
        // earlier one.
        EXPECT_THROW(createFrom(list, text), rapidxml::parse_error) << text;
        EXPECT_FALSE(list.isLoaded());
        EXPECT_FALSE(list.create()) << text;
    }
}

TEST(PropertyListXmlTest, MemoryWithoutATerminatorIsTerminated)
{
    // Exactly sized, so that a read past the end would be caught.
    const std::string text = propertyList("<Property Name=\"A\" Type=\"u32\" Value=\"12\"/>");
    std::vector<unsigned char> bytes(text.begin(), text.end());
    PropertyList list;
    ASSERT_TRUE(list.create(bytes.data(), static_cast<unsigned int>(bytes.size())));
    EXPECT_EQ(list.getValue<unsigned int>("A"), 12u);
}

// Builds elements nested to the given depth. Each level also carries a tag-like attribute value, a
// comment, a CDATA section and a self-closing element, none of which may add to the counted depth.
std::string nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<a x=\"<b>\"><!-- <c> --><![CDATA[<d>]]><e/>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</a>";
    }
    return text;
}

TEST(PropertyListXmlTest, NestingIsBoundedBeforeParsing)
{
    PropertyList list;
    // 1000 levels stay below the limit of 1024 and must still parse; the decoys would push the
    // count over it if they were taken for open tags.
    EXPECT_TRUE(createFrom(list, nested(1000)));
    EXPECT_THROW(createFrom(list, nested(100000)), rapidxml::parse_error);
    EXPECT_FALSE(list.isLoaded());
}

TEST(PropertyListXmlTest, NestingBehindTagsThatLookMalformedIsStillCounted)
{
    // Each prefix is one RapidXml reads without raising.
    const char* prefixes[] = {"<a\"b>", "<a x=\"/>\">", "<!DOCTYPE d [ < </ ]>", "<!-->-->", "<a<b>"};
    for (const char* prefix : prefixes) {
        PropertyList list;
        try {
            // 2000 levels exceed the limit on their own, so the text must be refused whatever the
            // prefix adds.
            createFrom(list, prefix + nested(2000));
            ADD_FAILURE() << prefix;
        } catch (const rapidxml::parse_error& error) {
            // Some prefixes open an element that is not closed, which RapidXml would also reject.
            // Comparing the message shows that the depth scan refused the text before the parser
            // ran.
            EXPECT_STREQ(error.what(), "too deeply nested elements") << prefix;
        }
    }
}

TEST(PropertyListXmlTest, AFileThatFailsToLoadLeavesNoDocument)
{
    PropertyList list;
    // A document is loaded first, so that the failed load has something to drop.
    ASSERT_TRUE(createFrom(list, propertyList("")));
    list.load("/nonexistent/tavol/config.xml");
    EXPECT_FALSE(list.isLoaded());
    EXPECT_FALSE(list.create());

    const testkit::TemporaryDirectory directory{"tavol-xml"};
    // An empty file can be opened, unlike the path above, but has to end the same way.
    const std::string path = directory.writeFile("empty.xml", "");
    ASSERT_TRUE(createFrom(list, propertyList("")));
    list.load(path.c_str());
    EXPECT_FALSE(list.create());
}

TEST(PropertyListXmlTest, NoDocumentMeansNoCreate)
{
    PropertyList list;
    EXPECT_FALSE(list.create());
}

} // namespace
} // namespace tavol
