/*
 * Covers the plain resource kinds: text, JSON, binary and the MicroBin kind. Most tests store
 * files with startWith and load them back with a blocking request, while one goes through the
 * asynchronous request and its recorded answers. The last builds its resource directly and needs
 * no storage.
 */
#include "ResourceManagerFixture.h"

#include "resource/resources/BinaryResource.h"
#include "resource/resources/JsonResource.h"
#include "resource/resources/MicroBinResource.h"
#include "resource/resources/TextResource.h"

namespace {

using namespace jqv;
using resourcetest::StorageContents;

class BasicResourceKindsTest : public resourcetest::ResourceManagerFixture {};

TEST_F(BasicResourceKindsTest, TextDropsALeadingByteOrderMarkOnly)
{
    // The first file has the three mark bytes at its start and again at its end; the third has
    // only two of them followed by an x.
    startWith(StorageContents()
                  .file("text/bom.txt", "\xEF\xBB\xBFline\n\xEF\xBB\xBF")
                  .file("text/plain.txt", "plain")
                  .file("text/partial.txt", "\xEF\xBBx"));
    const auto bom = ResourceManager::loadBlockWait<TextResource>("text/bom.txt");
    ASSERT_TRUE(bom);
    EXPECT_EQ(bom->getType(), 2);
    // Only the mark at the very start is removed; the same bytes later in the text are content.
    EXPECT_EQ(bom->getText(), "line\n\xEF\xBB\xBF");
    EXPECT_EQ(ResourceManager::loadBlockWait<TextResource>("text/plain.txt")->getText(), "plain");
    // Two of the three bytes do not make a mark, so nothing is cut.
    EXPECT_EQ(ResourceManager::loadBlockWait<TextResource>("text/partial.txt")->getText(), "\xEF\xBBx");
}

TEST_F(BasicResourceKindsTest, TextArrivesThroughAnAsynchronousRequest)
{
    startWith(StorageContents().file("gui/layout.lua", "return 1"));
    ASSERT_TRUE(ResourceManager::load<TextResource>("./gui/layout.lua", recorder()));
    // The answer arrives later, so the test must wait before it touches m_answers; front() on an
    // empty container is undefined.
    ASSERT_TRUE(waitForAnswers(1));
    // Answers are recorded through a common base pointer; the cast gives null if another kind
    // arrived.
    const auto text = std::dynamic_pointer_cast<TextResource>(m_answers.front());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getText(), "return 1");
    // The leading "./" of the request is gone from the resource's name.
    EXPECT_EQ(text->getName(), "gui/layout.lua");
}

TEST_F(BasicResourceKindsTest, CoreJsonParsesOrReportsFailure)
{
    startWith(StorageContents()
                  .file("data/table.json", R"({"key": [1, "two"]})")
                  .file("data/broken.json", "{\"key\":"));
    const auto table = ResourceManager::loadBlockWait<JsonResource>("data/table.json");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getType(), 4);
    EXPECT_TRUE(table->isSucceed());
    EXPECT_EQ(table->getValue().getType(), tavol::JSON::Value::ObjectType);

    const auto broken = ResourceManager::loadBlockWait<JsonResource>("data/broken.json");
    // A parse failure still delivers a resource. Callers have to ask isSucceed(), since the
    // pointer is set and the value is merely null.
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->isSucceed());
    EXPECT_EQ(broken->getValue().getType(), tavol::JSON::Value::NullType);
}

TEST_F(BasicResourceKindsTest, BinaryKeepsTheFileBytes)
{
    // The length is passed explicitly because the first byte is zero; without it the string would
    // end there and the file would be empty.
    startWith(StorageContents().file("data/blob.bin", std::string("\x00\x01\xFF", 3)));
    const auto blob = ResourceManager::loadBlockWait<BinaryResource>("data/blob.bin");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->getType(), 1);
    EXPECT_EQ(blob->getFileData(), (std::vector<unsigned char>{0x00, 0x01, 0xFF}));
}

TEST_F(BasicResourceKindsTest, MicroBinKindHoldsNothingOfItsOwn)
{
    MicroBinResource pack(StorageType::Package, "gui/common.mbn", "gui/common.mbn");
    EXPECT_EQ(pack.getType(), 19);
    EXPECT_FALSE(pack.isDummy());
    EXPECT_FALSE(pack.needReloadWhenGLDeviceLost());
}

} // namespace
