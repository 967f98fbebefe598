#include "../../resource/ResourceManagerFixture.h"

#include "flash/action/FlashKeyframe.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceColorProperty.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceImageItem.h"
#include "flash/resource/FlashResourceInstance.h"
#include "flash/resource/FlashResourceSymbolItem.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::FlashResource;
using qxan::data::FRAME_TYPE_STATIC;
using qxan::data::FRAME_TYPE_TWEEN;
using qxan::data::INSTANCE_TYPE_IMAGE;
using qxan::data::INSTANCE_TYPE_SYMBOL;

class FlashResourceTest : public resourcetest::ResourceManagerFixture {
protected:
    FlashResourceTest() { jqv::LinkageTbl::init(); }
    ~FlashResourceTest() override { jqv::LinkageTbl::term(); }

    // The resource read from the bytes, as the loader thread reads it.
    std::unique_ptr<FlashResource> load(std::vector<unsigned char> bytes)
    {
        auto pResource =
            std::make_unique<FlashResource>(jqv::StorageType::Package, "anim/test.qxan", "anim/test.qxan");
        m_accepted = pResource->loading(bytes);
        return pResource;
    }

    std::unique_ptr<FlashResource> load(const qxan::data::Document& document)
    {
        return load(testkit::serialize(document));
    }

    static const FlashResource::Frame& firstFrame(const FlashResource::MovieClip& clip)
    {
        return clip.getLayers().at(0).getFrames().at(0);
    }

    static const FlashResource::Frame& firstFrame(const FlashResource& resource)
    {
        return firstFrame(resource.getDocument().getMovieClip());
    }

    static bool isEmpty(const FlashResource& resource)
    {
        const FlashResource::Document& document = resource.getDocument();
        return document.getWidth() == 0 && document.getHeight() == 0 &&
               document.getMovieClip().getLayers().empty() && resource.getImages().empty() &&
               resource.getSymbols().empty();
    }

    static std::string textOf(const qxan::data::Document& document)
    {
        return resourcetest::textOf(testkit::serialize(document));
    }

    bool m_accepted = false;
};

// One layer with one frame of the given type and time scale, placing one image.
qxan::data::Document oneFrame(qxan::data::FrameType type, int timeScale = 30)
{
    qxan::data::Document document = testkit::flashDocument(200, 100, 30);
    testkit::addImage(document, "img", "png/img.png");
    qxan::data::Frame& frame =
        testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "l", 30), type, 0, 30, timeScale);
    testkit::addKeyframe(frame.mutable_motionx(), 0, 1.0f);
    testkit::addKeyframe(frame.mutable_motionx(), 30, 2.0f);
    testkit::addInstance(frame, INSTANCE_TYPE_IMAGE, "img");
    return document;
}

qxan::data::Frame& mainFrame(qxan::data::Document& document)
{
    return *document.mutable_movieclip()->mutable_layers(0)->mutable_frames(0);
}

TEST_F(FlashResourceTest, IsResourceKindSix)
{
    EXPECT_EQ(FlashResource(jqv::StorageType::Package, "a.qxan", "a.qxan").getType(), 6);
}

TEST_F(FlashResourceTest, ReadsTheStageTheLibrariesAndTheTimeline)
{
    qxan::data::Document document = testkit::flashDocument(320, 240, 24);
    document.set_maxframelength(48);
    document.set_name("battle_effect");
    testkit::addImage(document, "a", "png/a.png").set_linkagename("link_a");
    testkit::addImage(document, "b", "png/b.gif");
    testkit::addSymbol(document, "s", "");
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "top", 48);
    qxan::data::Frame& frame = testkit::addFrame(layer, FRAME_TYPE_TWEEN, 6, 12, 24);
    frame.set_label("hit");
    testkit::addKeyframe(frame.mutable_rotationz(), 6, 90.0f);
    qxan::data::ColorProperty& colors = *frame.mutable_colors();
    colors.set_format(qxan::data::COLOR_TYPE_4);
    testkit::addKeyframe(colors.mutable_tintamount(), 0, 10.0f);
    testkit::addKeyframe(colors.mutable_advcolor()->mutable_greenoffset(), 3, -20.0f);
    testkit::addInstance(frame, INSTANCE_TYPE_IMAGE, "b");
    testkit::addInstance(frame, INSTANCE_TYPE_SYMBOL, "s");
    testkit::addFrame(layer, FRAME_TYPE_STATIC, 18, 30, 24);

    const auto pResource = load(document);
    ASSERT_TRUE(m_accepted);
    const FlashResource::Document& read = pResource->getDocument();
    EXPECT_EQ(read.getKind(), FlashResource::kDocument);
    EXPECT_EQ(read.getOwner(), nullptr);
    EXPECT_EQ(read.getWidth(), 320);
    EXPECT_EQ(read.getHeight(), 240);
    EXPECT_EQ(read.getMaxFrameLength(), 48);
    EXPECT_EQ(read.getTimeScale(), 24);
    EXPECT_EQ(read.getName(), "battle_effect");

    ASSERT_EQ(pResource->getImages().size(), 2u);
    const FlashResource::ImageItem& image = pResource->getImages()[0];
    EXPECT_EQ(image.getKind(), FlashResource::kImageItem);
    EXPECT_EQ(image.getOwner(), pResource.get());
    EXPECT_EQ(image.getName(), "a");
    EXPECT_EQ(image.getImagePath(), "png/a.png");
    EXPECT_EQ(image.getLinkageName(), "link_a");
    EXPECT_EQ(pResource->getImages()[1].getImagePath(), "png/b.gif");
    ASSERT_EQ(pResource->getSymbols().size(), 1u);
    EXPECT_EQ(pResource->getSymbols()[0].getKind(), FlashResource::kSymbolItem);
    EXPECT_EQ(pResource->getSymbols()[0].getMovieClip().getOwner(), pResource.get());

    const FlashResource::MovieClip& clip = read.getMovieClip();
    EXPECT_EQ(clip.getKind(), FlashResource::kMovieClip);
    EXPECT_EQ(clip.getOwner(), pResource.get());
    ASSERT_EQ(clip.getLayers().size(), 1u);
    const FlashResource::Layer& readLayer = clip.getLayers()[0];
    EXPECT_EQ(readLayer.getKind(), FlashResource::kLayer);
    EXPECT_EQ(readLayer.getDuration(), 48);
    EXPECT_EQ(readLayer.getName(), "top");
    ASSERT_EQ(readLayer.getFrames().size(), 2u);

    const FlashResource::Frame& tweened = readLayer.getFrames()[0];
    EXPECT_EQ(tweened.getKind(), FlashResource::kFrame);
    EXPECT_EQ(tweened.getOwner(), pResource.get());
    EXPECT_EQ(tweened.getFrameType(), FlashResource::Frame::kFrameTypeTween);
    EXPECT_EQ(tweened.getIndex(), 6);
    EXPECT_EQ(tweened.getDuration(), 12);
    EXPECT_EQ(tweened.getTimeScale(), 24);
    EXPECT_EQ(tweened.getLabel(), "hit");
    EXPECT_FALSE(tweened.isNotFlip());
    EXPECT_EQ(tweened.getMotionX(), nullptr);
    ASSERT_NE(tweened.getRotationZ(), nullptr);
    EXPECT_EQ(tweened.getRotationZ()->getKind(), FlashResource::kProperty);
    EXPECT_EQ(tweened.getRotationZ()->getOwner(), nullptr);
    ASSERT_EQ(tweened.getRotationZ()->getKeyframes().size(), 1u);
    const FlashResource::Keyframe& keyframe = tweened.getRotationZ()->getKeyframes()[0];
    EXPECT_EQ(keyframe.getKind(), FlashResource::kKeyframe);
    EXPECT_EQ(keyframe.getTime(), 6);
    EXPECT_EQ(keyframe.getValue(), 90.0f);
    ASSERT_NE(tweened.getColors(), nullptr);
    const FlashResource::ColorProperty& readColors = *tweened.getColors();
    EXPECT_EQ(readColors.getKind(), FlashResource::kColorProperty);
    EXPECT_EQ(readColors.getFormat(), 4);
    EXPECT_EQ(readColors.getAlphaAmount(), nullptr);
    ASSERT_NE(readColors.getTintAmount(), nullptr);
    EXPECT_EQ(readColors.getTintAmount()->getKeyframes()[0].getValue(), 10.0f);
    EXPECT_EQ(readColors.getBrightnessAmount(), nullptr);
    ASSERT_NE(readColors.getAdvColor(), nullptr);
    EXPECT_EQ(readColors.getAdvColor()->getKind(), FlashResource::kAdvanceColorProperty);
    EXPECT_EQ(readColors.getAdvColor()->getRedPct(), nullptr);
    ASSERT_NE(readColors.getAdvColor()->getGreenOffset(), nullptr);
    EXPECT_EQ(readColors.getAdvColor()->getGreenOffset()->getKeyframes()[0].getTime(), 3);

    ASSERT_EQ(tweened.getElements().size(), 2u);
    EXPECT_EQ(tweened.getElements()[0]->getKind(), FlashResource::kImageInstance);
    EXPECT_EQ(tweened.getElements()[0]->getLibraryIndex(), 1);
    EXPECT_EQ(tweened.getElements()[0]->getOwner(), pResource.get());
    EXPECT_EQ(tweened.getElements()[1]->getKind(), FlashResource::kSymbolInstance);
    EXPECT_EQ(tweened.getElements()[1]->getLibraryIndex(), 0);
    EXPECT_EQ(readLayer.getFrames()[1].getFrameType(), FlashResource::Frame::kFrameTypeStatic);
}

TEST_F(FlashResourceTest, OnlyATweenedFrameGetsKeyframes)
{
    const auto pStill = load(oneFrame(FRAME_TYPE_STATIC));
    ASSERT_NE(firstFrame(*pStill).getMotionX(), nullptr);
    EXPECT_EQ(firstFrame(*pStill).getMotionX()->getKeyframes().size(), 2u);
    EXPECT_EQ(firstFrame(*pStill).getKeyframes(), nullptr);

    const auto pTweened = load(oneFrame(FRAME_TYPE_TWEEN));
    ASSERT_NE(firstFrame(*pTweened).getKeyframes(), nullptr);
    ASSERT_EQ(firstFrame(*pTweened).getKeyframes()->size(), 2u);
    EXPECT_FLOAT_EQ(firstFrame(*pTweened).getKeyframes()->back().position.x(), 2.0f);
    EXPECT_FLOAT_EQ(firstFrame(*pTweened).getKeyframes()->back().duration, 1.0f);
}

TEST_F(FlashResourceTest, SymbolTimelinesGetKeyframesToo)
{
    qxan::data::Document document = oneFrame(FRAME_TYPE_STATIC);
    qxan::data::SymbolItem& symbol = testkit::addSymbol(document, "s", "");
    qxan::data::Frame& frame = testkit::addFrame(testkit::addLayer(*symbol.mutable_movieclip(), "l", 10),
                                                 FRAME_TYPE_TWEEN, 0, 10, 10);
    testkit::addKeyframe(frame.mutable_scaley(), 5, 200.0f);
    const auto pResource = load(document);
    const auto& pKeyframes = firstFrame(pResource->getSymbols()[0].getMovieClip()).getKeyframes();
    ASSERT_NE(pKeyframes, nullptr);
    ASSERT_EQ(pKeyframes->size(), 2u);
    EXPECT_FLOAT_EQ(pKeyframes->back().scale.y(), 2.0f);
}

TEST_F(FlashResourceTest, TheNotFlipKeywordCountsAnywhereInTheLabelWithBothBrackets)
{
    struct Case {
        const char* label;
        bool notFlip;
    };
    const Case cases[] = {
        {"[not_flip]", true}, {"walk [not_flip] loop", true}, {"x[not_flip]", true}, {"[not_flip", false},
        {"not_flip]", false}, {"[NOT_FLIP]", false},          {"", false},
    };
    for (const Case& entry : cases) {
        qxan::data::Document document = oneFrame(FRAME_TYPE_STATIC);
        mainFrame(document).set_label(entry.label);
        const auto pResource = load(document);
        EXPECT_EQ(firstFrame(*pResource).isNotFlip(), entry.notFlip) << entry.label;
        EXPECT_EQ(firstFrame(*pResource).getLabel(), entry.label);
    }
}

TEST_F(FlashResourceTest, ASymbolNamedBeforeItIsListedResolvesToItsIndex)
{
    qxan::data::Document document = testkit::flashDocument(10, 10, 30);
    qxan::data::Frame& frame = testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "l", 30),
                                                 FRAME_TYPE_STATIC, 0, 30, 30);
    testkit::addInstance(frame, INSTANCE_TYPE_SYMBOL, "third");
    testkit::addInstance(frame, INSTANCE_TYPE_SYMBOL, "second");
    testkit::addSymbol(document, "first", "");
    testkit::addSymbol(document, "second", "");
    testkit::addSymbol(document, "third", "");
    const auto pResource = load(document);
    ASSERT_TRUE(m_accepted);
    EXPECT_EQ(firstFrame(*pResource).getElements()[0]->getLibraryIndex(), 2);
    EXPECT_EQ(firstFrame(*pResource).getElements()[1]->getLibraryIndex(), 1);
}

TEST_F(FlashResourceTest, NamesMatchTheFirstItemOfTheNameOrElseIndexZero)
{
    qxan::data::Document document = testkit::flashDocument(10, 10, 30);
    testkit::addImage(document, "other", "png/o.png");
    testkit::addImage(document, "twin", "png/t1.png");
    testkit::addImage(document, "twin", "png/t2.png");
    testkit::addSymbol(document, "solo", "");
    testkit::addSymbol(document, "pair", "");
    testkit::addSymbol(document, "pair", "");
    qxan::data::Frame& frame = testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "l", 30),
                                                 FRAME_TYPE_STATIC, 0, 30, 30);
    testkit::addInstance(frame, INSTANCE_TYPE_IMAGE, "twin");
    testkit::addInstance(frame, INSTANCE_TYPE_IMAGE, "missing");
    testkit::addInstance(frame, INSTANCE_TYPE_SYMBOL, "pair");
    testkit::addInstance(frame, INSTANCE_TYPE_SYMBOL, "Pair");
    const auto pResource = load(document);
    ASSERT_TRUE(m_accepted);
    const auto& elements = firstFrame(*pResource).getElements();
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0]->getLibraryIndex(), 1);
    EXPECT_EQ(elements[1]->getLibraryIndex(), 0);
    EXPECT_EQ(elements[2]->getLibraryIndex(), 1);
    EXPECT_EQ(elements[3]->getLibraryIndex(), 0);
}

TEST_F(FlashResourceTest, ALinkageNameOfAnItemAndAMotionKeepsTheMotionAndTheItemsNumber)
{
    struct Case {
        const char* linkageName;
        int linkageId;
        const char* name;
    };
    const Case cases[] = {
        {"hum.Upper_walk", 54, "walk"},
        {"hum.Upper", 54, "hum.Upper"},
        {"hum.Arm_hnc", 1, "hnc"},
        {"hum.Arm_hnc_run", 1, "run"},
        {"unknown_motion", 0, "unknown_motion"},
        {"plain", 0, "plain"},
        {"", 0, ""},
    };
    for (const Case& entry : cases) {
        qxan::data::Document document = testkit::flashDocument(10, 10, 30);
        document.mutable_movieclip()->set_linkagename(entry.linkageName);
        testkit::addSymbol(document, "s", entry.linkageName);
        const auto pResource = load(document);
        for (const FlashResource::MovieClip* pClip :
             {&pResource->getDocument().getMovieClip(), &pResource->getSymbols()[0].getMovieClip()}) {
            EXPECT_EQ(pClip->getLinkageId(), entry.linkageId) << entry.linkageName;
            EXPECT_EQ(pClip->getLinkageName(), entry.name) << entry.linkageName;
        }
    }
}

TEST_F(FlashResourceTest, WithoutTheLinkageTableEveryClipHasLinkageIdZero)
{
    jqv::LinkageTbl::term();
    qxan::data::Document document = testkit::flashDocument(10, 10, 30);
    document.mutable_movieclip()->set_linkagename("hum.Upper_walk");
    const auto pResource = load(document);
    EXPECT_EQ(pResource->getDocument().getMovieClip().getLinkageId(), 0);
    EXPECT_EQ(pResource->getDocument().getMovieClip().getLinkageName(), "hum.Upper_walk");
}

TEST_F(FlashResourceTest, AnUnreadDocumentHasLinkageIdMinusOne)
{
    const FlashResource resource(jqv::StorageType::Package, "a.qxan", "a.qxan");
    EXPECT_EQ(resource.getDocument().getMovieClip().getLinkageId(), -1);
}

TEST_F(FlashResourceTest, MatricesAndTransformPointsTurnIntoTheYUpSpace)
{
    qxan::data::Document document = oneFrame(FRAME_TYPE_STATIC);
    qxan::data::Instance& instance = *mainFrame(document).mutable_elements(0);
    testkit::setMatrix(instance, 1.0f, 0.0f, 0.0f, 1.0f, 10.0f, 20.0f);
    instance.mutable_transformpoint()->set_x(3.0f);
    instance.mutable_transformpoint()->set_y(4.0f);
    qxan::data::Instance& skewed = testkit::addInstance(mainFrame(document), INSTANCE_TYPE_IMAGE, "img");
    testkit::setMatrix(skewed, 2.0f, 0.5f, -0.25f, 3.0f, -1.0f, -2.0f);
    const auto pResource = load(document);

    const FlashResource::Instance& placed = *firstFrame(*pResource).getElements()[0];
    EXPECT_EQ(placed.getMatrix().getKind(), FlashResource::kMatrix);
    EXPECT_EQ(placed.getMatrix().getTx(), 10.0f);
    EXPECT_EQ(placed.getMatrix().getTy(), -20.0f);
    EXPECT_EQ(placed.getTransformPoint(), Eigen::Vector2f(3.0f, -4.0f));

    const FlashResource::Matrix& matrix = firstFrame(*pResource).getElements()[1]->getMatrix();
    EXPECT_EQ(matrix.getM00(), 2.0f);
    EXPECT_EQ(matrix.getM01(), -0.5f);
    EXPECT_EQ(matrix.getM10(), 0.25f);
    EXPECT_EQ(matrix.getM11(), 3.0f);
    EXPECT_EQ(matrix.getTx(), -1.0f);
    EXPECT_EQ(matrix.getTy(), 2.0f);
    FlashResource::Matrix::Transform transform;
    matrix.convertToAffineTransform(Eigen::Vector2f(5.0f, 7.0f), transform);
    // (x, y) maps to (m00·x + m10·y + tx + 5, m01·x + m11·y + ty + 7).
    const Eigen::Vector2f mapped = transform * Eigen::Vector2f(1.0f, 2.0f);
    EXPECT_FLOAT_EQ(mapped.x(), 2.0f + 0.5f - 1.0f + 5.0f);
    EXPECT_FLOAT_EQ(mapped.y(), -0.5f + 6.0f + 2.0f + 7.0f);
}

TEST_F(FlashResourceTest, BlendModesAreKept)
{
    qxan::data::Document document = oneFrame(FRAME_TYPE_STATIC);
    mainFrame(document).mutable_elements(0)->set_blendmode(qxan::data::BLEND_MODE_13);
    testkit::addInstance(mainFrame(document), INSTANCE_TYPE_IMAGE, "img");
    const auto pResource = load(document);
    EXPECT_EQ(firstFrame(*pResource).getElements()[0]->getBlendType(), 13);
    EXPECT_EQ(firstFrame(*pResource).getElements()[1]->getBlendType(), 0);
}

TEST_F(FlashResourceTest, BytesThatDoNotParseLeaveAnEmptyDocumentThatStillLoads)
{
    std::vector<unsigned char> truncated = testkit::serialize(oneFrame(FRAME_TYPE_TWEEN));
    truncated.resize(truncated.size() - 3);
    const std::vector<std::vector<unsigned char>> damaged{
        truncated, {0xFF, 0xFF, 0xFF}, {0x0A, 0x10, 'x'}, {0x2A, 0x05, 0x12, 0x03, 0x1A, 0x01, 0x00}};
    for (const std::vector<unsigned char>& bytes : damaged) {
        m_log.clear();
        const auto pResource = load(bytes);
        EXPECT_TRUE(m_accepted);
        EXPECT_TRUE(isEmpty(*pResource));
        EXPECT_TRUE(m_log.contains("[Resource][Error] Failed to parse qxan. anim/test.qxan"));
    }
}

TEST_F(FlashResourceTest, ADocumentAboveTheSizeLimitIsNotParsed)
{
    qxan::data::Document document = testkit::flashDocument(10, 10, 30);
    document.set_name(std::string(FlashResource::kMaximumDocumentBytes, 'n'));
    const auto pResource = load(document);
    EXPECT_TRUE(isEmpty(*pResource));
    EXPECT_TRUE(m_log.contains("[Resource][Error] Failed to parse qxan. anim/test.qxan"));
}

TEST_F(FlashResourceTest, DocumentsThatCannotBePlayedAreRefused)
{
    struct Case {
        const char* what;
        qxan::data::Document document;
        const char* reason;
    };
    std::vector<Case> cases;
    {
        qxan::data::Document document = oneFrame(FRAME_TYPE_TWEEN, 0);
        cases.push_back({"frame time scale 0", document, "a frame has the time scale 0"});
    }
    {
        qxan::data::Document document = oneFrame(FRAME_TYPE_STATIC, -30);
        cases.push_back({"negative frame time scale", document, "a frame has the time scale -30"});
    }
    {
        qxan::data::Document document = oneFrame(FRAME_TYPE_STATIC);
        document.set_timescale(0);
        cases.push_back({"document time scale 0", document, "the document has layers and the time scale 0"});
    }
    {
        qxan::data::Document document = oneFrame(FRAME_TYPE_STATIC);
        document.clear_imagies();
        cases.push_back({"no image", document, "an image instance is placed, but the document has no image"});
    }
    {
        qxan::data::Document document = oneFrame(FRAME_TYPE_STATIC);
        testkit::addInstance(mainFrame(document), INSTANCE_TYPE_SYMBOL, "nowhere");
        cases.push_back(
            {"no symbol", document, "a symbol instance is placed, but the document has no symbol"});
    }
    {
        qxan::data::Document document = testkit::flashDocument(10, 10, 30);
        qxan::data::SymbolItem& symbol = testkit::addSymbol(document, "self", "");
        testkit::addInstance(testkit::addFrame(testkit::addLayer(*symbol.mutable_movieclip(), "l", 1),
                                               FRAME_TYPE_STATIC, 0, 1, 30),
                             INSTANCE_TYPE_SYMBOL, "self");
        cases.push_back({"symbol in itself", document, "the symbol \"self\" contains itself"});
    }
    {
        qxan::data::Document document = testkit::flashDocument(10, 10, 30);
        const char* const names[] = {"a", "b", "c"};
        const char* const placed[] = {"b", "c", "a"};
        for (int i = 0; i < 3; ++i) {
            qxan::data::SymbolItem& symbol = testkit::addSymbol(document, names[i], "");
            testkit::addInstance(testkit::addFrame(testkit::addLayer(*symbol.mutable_movieclip(), "l", 1),
                                                   FRAME_TYPE_STATIC, 0, 1, 30),
                                 INSTANCE_TYPE_SYMBOL, placed[i]);
        }
        cases.push_back({"symbol cycle", document, "the symbol \"a\" contains itself"});
    }
    for (const Case& entry : cases) {
        m_log.clear();
        const auto pResource = load(entry.document);
        EXPECT_FALSE(m_accepted) << entry.what;
        EXPECT_TRUE(isEmpty(*pResource)) << entry.what;
        EXPECT_TRUE(m_log.contains(std::string("[Resource][Error] Refused flash resource anim/test.qxan: ") +
                                   entry.reason))
            << entry.what;
        EXPECT_TRUE(m_log.contains("[Resource][Error] Failed to read flash resource. anim/test.qxan"))
            << entry.what;
    }
}

TEST_F(FlashResourceTest, SymbolsThatShareAChildAreNoCycle)
{
    qxan::data::Document document = testkit::flashDocument(10, 10, 30);
    const char* const names[] = {"top", "left", "right", "leaf"};
    for (const char* name : names) {
        testkit::addSymbol(document, name, "");
    }
    auto place = [&document](int symbol, const char* child) {
        qxan::data::MovieClip& clip = *document.mutable_symbols(symbol)->mutable_movieclip();
        if (clip.layers_size() == 0) {
            testkit::addFrame(testkit::addLayer(clip, "l", 1), FRAME_TYPE_STATIC, 0, 1, 30);
        }
        testkit::addInstance(*clip.mutable_layers(0)->mutable_frames(0), INSTANCE_TYPE_SYMBOL, child);
    };
    place(0, "left");
    place(0, "right");
    place(1, "leaf");
    place(2, "leaf");
    place(2, "leaf");
    const auto pResource = load(document);
    EXPECT_TRUE(m_accepted);
    EXPECT_EQ(pResource->getSymbols().size(), 4u);
}

TEST_F(FlashResourceTest, ADocumentWithoutLayersNeedsNoTimeScale)
{
    const auto pEmpty = load(std::vector<unsigned char>());
    EXPECT_TRUE(m_accepted);
    EXPECT_TRUE(isEmpty(*pEmpty));
    EXPECT_EQ(pEmpty->getDocument().getMovieClip().getLinkageId(), 0);

    qxan::data::Document document = testkit::flashDocument(64, 32, 0);
    testkit::addImage(document, "unused", "png/u.png");
    const auto pStage = load(document);
    EXPECT_TRUE(m_accepted);
    EXPECT_EQ(pStage->getDocument().getWidth(), 64);
    EXPECT_EQ(pStage->getImages().size(), 1u);
}

TEST_F(FlashResourceTest, TheSampleDocumentsLoadOrFailAsTheyShould)
{
    for (const auto& [name, bytes] : testkit::sampleDocuments()) {
        const auto pResource = load(bytes);
        const bool refused = name == "cycle.qxan" || name == "no_time_scale.qxan";
        EXPECT_EQ(m_accepted, !refused) << name;
    }
}

TEST_F(FlashResourceTest, TheManagerHandsOutTheLoadedDocumentInALaterFrame)
{
    startWith(resourcetest::StorageContents().file("anim/ok.qxan", textOf(oneFrame(FRAME_TYPE_TWEEN))));
    ASSERT_TRUE(jqv::ResourceManager::load<FlashResource>("anim/ok.qxan", recorder()));
    EXPECT_TRUE(m_answers.empty());
    ASSERT_TRUE(waitForAnswers(1));
    const auto pResource = std::dynamic_pointer_cast<FlashResource>(m_answers[0]);
    ASSERT_NE(pResource, nullptr);
    EXPECT_EQ(pResource->getDocument().getWidth(), 200);
    EXPECT_NE(firstFrame(*pResource).getKeyframes(), nullptr);
    EXPECT_TRUE(jqv::ResourceManager::isCached("anim/ok.qxan"));
    EXPECT_EQ(jqv::ResourceManager::loadBlockWait<FlashResource>("anim/ok.qxan"), pResource);
}

TEST_F(FlashResourceTest, ARefusedDocumentFailsToLoad)
{
    qxan::data::Document cycle = testkit::flashDocument(10, 10, 30);
    qxan::data::SymbolItem& symbol = testkit::addSymbol(cycle, "self", "");
    testkit::addInstance(testkit::addFrame(testkit::addLayer(*symbol.mutable_movieclip(), "l", 1),
                                           FRAME_TYPE_STATIC, 0, 1, 30),
                         INSTANCE_TYPE_SYMBOL, "self");
    startWith(resourcetest::StorageContents()
                  .file("anim/cycle.qxan", textOf(cycle))
                  .file("anim/blocking.qxan", textOf(oneFrame(FRAME_TYPE_TWEEN, 0))));
    ASSERT_TRUE(jqv::ResourceManager::load<FlashResource>("anim/cycle.qxan", recorder()));
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(m_answers[0], nullptr);
    EXPECT_FALSE(jqv::ResourceManager::isCached("anim/cycle.qxan"));
    EXPECT_TRUE(m_log.contains("[Resource][Error] Failed to read flash resource. anim/cycle.qxan"));

    EXPECT_EQ(jqv::ResourceManager::loadBlockWait<FlashResource>("anim/blocking.qxan"), nullptr);
    EXPECT_FALSE(jqv::ResourceManager::isCached("anim/blocking.qxan"));
    EXPECT_TRUE(m_log.contains("[Resource][Error] Failed to read flash resource. anim/blocking.qxan"));
}

TEST_F(FlashResourceTest, ADamagedFileStillLoadsAsAnEmptyDocument)
{
    std::string damaged = textOf(oneFrame(FRAME_TYPE_TWEEN));
    damaged.resize(damaged.size() / 2);
    startWith(resourcetest::StorageContents().file("anim/cut.qxan", damaged));
    ASSERT_TRUE(jqv::ResourceManager::load<FlashResource>("anim/cut.qxan", recorder()));
    ASSERT_TRUE(waitForAnswers(1));
    const auto pResource = std::dynamic_pointer_cast<FlashResource>(m_answers[0]);
    ASSERT_NE(pResource, nullptr);
    EXPECT_TRUE(isEmpty(*pResource));
    EXPECT_TRUE(m_log.contains("[Resource][Error] Failed to parse qxan. anim/cut.qxan"));
}

} // namespace
