/*
 * Sets up a running scene in which field characters can appear, with a resource package generated
 * in memory. The package contents go to the base fixture first; the constructor then starts the
 * flash engine, the log, the own manager and the character manager, and hangs the characters' node
 * in the scene. Tests build messages with appear(), hand them to manager() and step frames through
 * harness. The managers are process-wide singletons, so the destructor has to take them down again
 * in its fixed order before the next test starts.
 */
#pragma once

#include "base/utility/ReleaseObjectPool.h"
#include "character/CharacterManager.h"
#include "character/FaceIconManager.h"
#include "character/Npc.h"
#include "character/OwnManager.h"
#include "character/notice/NoticeInfoLevelModify.h"
#include "character/widget/ActiveEnemyIcon.h"
#include "character/widget/ReceiveTargetIcon.h"
#include "field/navigation/Guide.h"
#include "flash/engine/FlashEngine.h"
#include "flash/renderer/FlashRenderer.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "model/MotionTableFixture.h"
#include "network/field/Appear.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"

#include "protocol/common/ObjectUID.h"
#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace charactertest {

// The upper half (1) and the lower half (2) differ, so swapping them would give another id.
constexpr std::uint64_t kOwnCUID = 0x0000000100000002ull;
constexpr std::uint64_t kAreaUID = 0x0000000500000006ull;

// The character manager listening on a running scene over a package with a motion table, with the own
// character's login CUID set, so that appeared characters enter the scene as on the field.
class FieldKindsFixture : public MotionTableFixture {
protected:
    // A one-second animation of one static frame.
    static std::string animation()
    {
        // Document, layer and frame share this one value, so the animation keeps its length of one
        // second if the number changes.
        constexpr int kTimeScale = 30;
        qxan::data::Document document = testkit::flashDocument(16, 16, kTimeScale);
        qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", kTimeScale);
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
        const std::vector<unsigned char> bytes = testkit::serialize(document);
        return std::string(bytes.begin(), bytes.end());
    }

    // A picture of one colour.
    static std::string picture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < width * height; ++i) {
            // Four bytes per pixel, fully opaque: a 20 x 50 picture gives 1000 pixels, or 4000
            // bytes, for the encoder.
            pixels.insert(pixels.end(), {red, green, blue, 255});
        }
        const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
        return std::string(bytes.begin(), bytes.end());
    }

    // The icons' and the NPC bubble's animations, the navigation's pictures, and the level-change
    // effects unless left out.
    static resourcetest::StorageContents animations(bool withLevelEffects)
    {
        resourcetest::StorageContents contents;
        for (const char* pPath : {jqv::ActiveEnemyIcon::kIdlingFile, jqv::ActiveEnemyIcon::kTargetingFile,
                                  jqv::ReceiveTargetIcon::kFile, jqv::character::Npc::kBubblePath,
                                  jqv::FaceIconManager::kWaitMotionPath}) {
            contents.file(pPath, animation());
        }
        using jqv::quest::Guide;
        // The three pictures differ in both size and colour, so a test can tell from the shown
        // size which of them was chosen.
        contents.file(Guide::getFileName(Guide::kMarker), picture(20, 50, 255, 0, 0));
        contents.file(Guide::getFileName(Guide::kSignpost), picture(10, 40, 0, 255, 0));
        contents.file(Guide::getFileName(Guide::kGoal), picture(30, 10, 0, 0, 255));
        for (const char* pFrame : Guide::kTraceFrames) {
            contents.file(pFrame, picture(8, 8, 255, 255, 0));
        }
        // With the flag off the two paths are missing from the package altogether, which lets a
        // derived fixture run without those files.
        if (withLevelEffects) {
            contents.file(jqv::character::NoticeInfoLevelModify::kLevelUpPath, animation());
            contents.file(jqv::character::NoticeInfoLevelModify::kAbilityGetPath, animation());
        }
        return contents;
    }

    // animations() is static because it runs as the base's argument, before any part of this class
    // exists.
    explicit FieldKindsFixture(bool withLevelEffects = true)
        : MotionTableFixture(animations(withLevelEffects))
    {
        jqv::flash::Engine::initialize();
        // Every severity, the debug lines too.
        jqv::log::terminate();
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        // The options take effect through a restart: the running log is ended first and then
        // started with the new filter.
        jqv::log::initialize(options);
        jqv::OwnManager::initialize();
        // Has to be set here, since a derived constructor may already hand over the own
        // character's appear message, as NpcTest does.
        jqv::OwnManager::getInstance()->setLoginCUID(kOwnCUID);
        manager().initialize();
        m_pNode = manager().createCharactersNode();
        manager().setToAddNode(m_pNode.get());
        m_harness.scene().addChild(m_pNode.get());
    }
    // Tears down from the users to what they use: characters and their node first, then the
    // scene's children, and the resources and flash parts last.
    ~FieldKindsFixture() override
    {
        manager().terminate();
        // The manager singleton outlives this fixture and was given a plain pointer, so the
        // pointer is cleared before the node can be freed.
        manager().setToAddNode(nullptr);
        m_pNode->removeFromParent();
        jqv::OwnManager::terminate();
        m_harness.scene().removeAllChildren();
        // Emptied once the scene has dropped its children, while the resource manager and the
        // flash engine are still running.
        jqv::utility::ReleaseObjectPool::clear();
        jqv::ResourceManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    static jqv::character::CharacterManager& manager()
    {
        return jqv::character::CharacterManager::getInstance();
    }

    // An appear message of the kind at a map position.
    template <class Message>
    static engine::RefPtr<Message> appear(std::uint64_t cuid, float x = 0.0f, float y = 0.0f, int angle = 0)
    {
        // The caller owns the returned reference. In a call such as
        // playerAppear(appear<...>(id).get()) the temporary keeps the message alive until that
        // call has returned.
        engine::RefPtr<Message> pMessage(Message::create());
        // The 64-bit id is split into two 32-bit halves: 41 becomes upper 0 and lower 41.
        pMessage->objectuid = GmClProto::pairFromUInt64<GmClProto::ObjectUID>(cuid);
        pMessage->areaUID = GmClProto::pairFromUInt64<GmClProto::t_AreaUID>(kAreaUID);
        pMessage->mapPos = GmClProto::t_MapPos(x, y);
        pMessage->iAngle = angle;
        return pMessage;
    }

    bool logged(const std::string& text) const { return m_log.contains(text); }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int logCount(const std::string& text) const
    {
        int found = 0;
        for (const std::string& line : m_log.lines()) {
            found += line.find(text) != std::string::npos ? 1 : 0;
        }
        return found;
    }

    // Another name for the base's harness, not a second one, so frames stepped through it run the
    // scene that holds m_pNode.
    engine::testing::Harness& harness = m_harness;
    // Keeps the node alive on its own account, so it survives removeFromParent() in the
    // destructor.
    engine::RefPtr<engine::Node> m_pNode;
};

} // namespace charactertest
