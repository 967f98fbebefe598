/*
 * Loads a small map through a stream of the test's own and checks when its single answer arrives
 * and what it carries. The fixture installs the map files as a patch, then creates the stream and
 * an event whose callback counts answers. Each test starts a load and only steps harness frames
 * after that, so progress is seen through the phase, the event count and the log.
 */
#include "FieldFixture.h"

#include "field/FieldStream.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/resource/MapTerrainResource.h"
#include "game/testing/field/FieldMapFixture.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include <gtest/gtest.h>

namespace {

using jqv::field::FieldStream;
using testkit::FieldMapFixture;

class FieldStreamTest : public fieldtest::FieldFixture {
protected:
    explicit FieldStreamTest(bool withStructureSheet = true)
    {
        // Stops the base fixture from updating the process's field each frame, so this stream is
        // the only one under test.
        m_updateField = false;
        resourcetest::StorageContents patch;
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            if (withStructureSheet || name != FieldMapFixture::structureTextureName()) {
                patch.file(name, resourcetest::textOf(bytes));
            }
        }
        installPatch(patch);
        jqv::MapInfoResourceManager::shared().initialize();
        m_pStream = FieldStream::create();
        // Success is copied from the event handed to the callback, and the count tells a missing
        // answer from a failed one and exposes a repeated one.
        m_pEvent = FieldStream::LoadEvent::create([this](engine::Ref* pEvent) {
            ++m_events;
            m_success = dynamic_cast<FieldStream::LoadEvent*>(pEvent)->success;
        });
    }

    ~FieldStreamTest() override { jqv::MapInfoResourceManager::shared().terminate(); }

    // Loads the map and both texture sheets with blocking calls. The shared pointers stay in
    // m_cached so the resources remain alive while the stream looks for them.
    void cacheEveryFile()
    {
        m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::MapTerrainResource>(
            FieldMapFixture::mapName(), FieldMapFixture::mapFileID()));
        m_cached.push_back(
            jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(FieldMapFixture::chipTextureName()));
        m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(
            FieldMapFixture::structureTextureName()));
    }

    engine::RefPtr<FieldStream> m_pStream;
    engine::RefPtr<FieldStream::LoadEvent> m_pEvent;
    std::vector<std::shared_ptr<jqv::Resource>> m_cached;
    int m_events = 0;
    bool m_success = false;
};

// gtest default-constructs its fixtures, so leaving out the sheet takes a class of its own that
// passes the flag.
class FieldStreamWithoutStructureSheetTest : public FieldStreamTest {
protected:
    FieldStreamWithoutStructureSheetTest() : FieldStreamTest(false) {}
};

TEST_F(FieldStreamTest, ACachedMapCompletesOnTheFourthStepWithTheTerrainOfItsArea)
{
    cacheEveryFile();
    ASSERT_TRUE(m_pStream->loadField(42, FieldMapFixture::mapFileID(), m_pEvent.get()));
    EXPECT_TRUE(m_log.contains("FieldStream::loadField areaID:42 mapFileID:001_002_00003"));
    // A stream takes one load at a time: the second request is refused and leaves the first
    // running.
    EXPECT_FALSE(m_pStream->loadField(42, FieldMapFixture::mapFileID(), m_pEvent.get()));
    // Three frames bring the stream to its complete phase, but the event is sent only on the
    // fourth. Code that polls the phase therefore sees completion one frame before the callback.
    m_harness.step(3);
    EXPECT_EQ(m_events, 0);
    EXPECT_EQ(m_pStream->getPhase(), FieldStream::kPhaseComplete);
    m_harness.step();
    EXPECT_EQ(m_events, 1);
    EXPECT_TRUE(m_success);
    EXPECT_FALSE(m_pStream->isLoading());
    ASSERT_NE(m_pEvent->pTerrain, nullptr);
    EXPECT_EQ(m_pEvent->pTerrain->getAreaID(), 42);
    EXPECT_EQ(m_pEvent->mapFileID, FieldMapFixture::mapFileID());
    m_harness.step(3);
    EXPECT_EQ(m_events, 1);
}

TEST_F(FieldStreamTest, AnUncachedMapLoadsOverLaterFrames)
{
    ASSERT_TRUE(m_pStream->loadField(5, FieldMapFixture::mapFileID(), m_pEvent.get()));
    // The map is asked for and waited on; its answer comes through the resource manager's step.
    m_harness.step();
    // Either phase is right here, because the answer may or may not have arrived within the first
    // frame.
    EXPECT_TRUE(m_pStream->getPhase() == FieldStream::kPhaseWaiting ||
                m_pStream->getPhase() == FieldStream::kPhaseBlockTexture);
    m_harness.step(2);
    EXPECT_EQ(m_events, 0);
    ASSERT_TRUE(m_harness.runUntil([this] { return m_events == 1; }, 2000));
    EXPECT_TRUE(m_success);
    EXPECT_EQ(m_pEvent->pTerrain->getSize(), jqv::Coord(3, 2));
    EXPECT_TRUE(m_log.contains("FieldStream::onLoadComplete"));
}

TEST_F(FieldStreamWithoutStructureSheetTest, AMissingStructureSheetFailsTheWholeTerrain)
{
    ASSERT_TRUE(m_pStream->loadField(5, FieldMapFixture::mapFileID(), m_pEvent.get()));
    ASSERT_TRUE(m_harness.runUntil([this] { return m_events == 1; }, 2000));
    EXPECT_FALSE(m_success);
    // The map and chip sheet are present, yet no partial terrain is handed over. The event still
    // fires, so a receiver must look at success before using pTerrain.
    EXPECT_EQ(m_pEvent->pTerrain, nullptr);
    EXPECT_EQ(m_pEvent->mapFileID, jqv::MultiID());
    EXPECT_TRUE(m_log.contains("FieldStream::onLoadFailure areaID:5 mapFileID:001_002_00003"));
    EXPECT_FALSE(m_pStream->isLoading());
}

TEST_F(FieldStreamTest, AStreamWithoutItsEventRunsToTheEndAndTellsNobody)
{
    ASSERT_TRUE(m_pStream->loadField(5, FieldMapFixture::mapFileID(), m_pEvent.get()));
    m_pStream->releaseLoadEvent();
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_pStream->isLoading(); }, 2000));
    EXPECT_EQ(m_events, 0);
    // The stream is idle by now, so this refusal is not due to a load in progress.
    EXPECT_FALSE(m_pStream->loadField(5, FieldMapFixture::mapFileID(), nullptr));
}

} // namespace
