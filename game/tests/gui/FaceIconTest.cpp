/*
 * Checks an icon that shows a face picture between a background and a frame, with a loading
 * animation for slow answers. The fixture replaces the face service with one that stores each
 * request and its callback in a shared list, so a test decides when and in what order answers
 * arrive. A test makes an icon, calls answer() with the index of a request, and then looks at the
 * icon's children. Requests are made when an appearance is set, so indexes follow the order of the
 * set appearances.
 */
#include "PictureFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/port/ScopedPort.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "gui/Button.h"
#include "gui/FaceIcon.h"
#include "gui/GUIType.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/port/FaceIconPort.h"
#include "sprite/Sprite.h"

#include <utility>
#include <vector>

namespace {

using jqv::ShapeInfo;
using jqv::gui::FaceIcon;

// Builds a one-layer document that lasts 30 units at 30 units a second, so one second. The bytes
// go into the string by range, which keeps zero bytes that a C string would cut at.
std::string loadingDocument()
{
    qxan::data::Document document = testkit::flashDocument(24, 24, 30);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", 30);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, 30, 30);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// Two results with the same body hold equal values and so count as the same appearance; a
// different body makes a new one.
ShapeInfo shape(int body)
{
    ShapeInfo info;
    info.setShapeInfo(1, 0, 1, 1, 1, body, 1, 1, 1, 1, 1.0f);
    return info;
}

// The face service of the test: it keeps the requests until the test answers them.
class HeldFaces : public jqv::FaceIconPort {
public:
    // Shape and callback are kept by value, since both are used after requestFaceIcon() has
    // returned.
    struct Request {
        ShapeInfo shape;
        Callback callback;
    };

    explicit HeldFaces(std::vector<Request>& requests) : m_requests(requests) {}

    void requestFaceIcon(const ShapeInfo& shape, const Callback& callback) override
    {
        // Nothing is answered here, so the icon stays without a face until answer() runs the
        // callback.
        m_requests.push_back({shape, callback});
    }

private:
    // The list belongs to the fixture and must outlive this object.
    std::vector<Request>& m_requests;
};

class FaceIconTest : public PictureFixture {
protected:
    FaceIconTest() : m_faces(std::make_unique<HeldFaces>(m_requests))
    {
        jqv::flash::Engine::initialize();
        // The icon finds its background, frame and loading animation under its own path constants.
        // The face is 48 x 48, the size from which the expected scale is worked out.
        startWith(resourcetest::StorageContents()
                      .file(FaceIcon::kBackgroundPath, png(30, 30, engine::Color4B(20, 20, 20, 255)))
                      .file(FaceIcon::kFramePath, png(30, 30, engine::Color4B(200, 200, 200, 255)))
                      .file("gui/test/face.png", png(48, 48, engine::Color4B(230, 180, 140, 255)))
                      .file(FaceIcon::kLoadingPath, loadingDocument()));
    }

    ~FaceIconTest() override
    {
        // Icons leave the scene first, then the held callbacks go, and the Flash engine and
        // renderer end last, when no player is left on the scene.
        scene().removeAllChildren();
        m_requests.clear();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // Answers a request with a copy of its own shape and a fresh sprite. The request stays in the
    // list, so indexes don't shift and the list's size is the number of requests made so far. An
    // index without a request makes at() throw, which fails the test.
    void answer(std::size_t index)
    {
        const HeldFaces::Request& request = m_requests.at(index);
        request.callback(std::make_shared<ShapeInfo>(request.shape),
                         jqv::Sprite::create("gui/test/face.png"));
    }

    // The returned reference keeps the icon alive for the test, whatever happens to its place on
    // the scene.
    engine::RefPtr<FaceIcon> onStage(const ShapeInfo& info, float size, int dir)
    {
        engine::RefPtr<FaceIcon> pIcon = FaceIcon::create(info, size, dir);
        scene().addChild(pIcon.get());
        return pIcon;
    }

    // Declared before m_faces because the service takes a reference to it on construction; members
    // are destroyed in reverse, so the list also goes last.
    std::vector<HeldFaces::Request> m_requests;
    testkit::ScopedPort<jqv::FaceIconPort> m_faces;
};

TEST_F(FaceIconTest, ANewIconIsA48PointBoxThatTakesNoTouches)
{
    engine::RefPtr<FaceIcon> pIcon = FaceIcon::create();
    EXPECT_EQ(jqv::gui::kGUI_FaceIcon, pIcon->getGUIType());
    EXPECT_EQ(engine::Size(48, 48), pIcon->getContentSize());
    EXPECT_EQ(engine::Vec2(0, 0), pIcon->getAnchorPoint());
    EXPECT_FALSE(pIcon->isEnabled());
    // No appearance was given, so there is nothing to ask for.
    EXPECT_TRUE(m_requests.empty());
}

TEST_F(FaceIconTest, Size64GivesBackgroundAndFrameOfThatSizeOnEnteringTheStage)
{
    engine::RefPtr<FaceIcon> pIcon = onStage(shape(1), 64, 0);
    EXPECT_EQ(engine::Size(64, 64), pIcon->getContentSize());
    ASSERT_NE(nullptr, pIcon->getBackground());
    ASSERT_NE(nullptr, pIcon->getFrame());
    EXPECT_EQ(engine::Size(64, 64), pIcon->getBackground()->getContentSize());
    // The layers from back to front are background 0, face 1, frame 2 and loading animation 3.
    EXPECT_EQ(0, pIcon->getBackground()->getLocalZOrder());
    EXPECT_EQ(2, pIcon->getFrame()->getLocalZOrder());
}

TEST_F(FaceIconTest, AFaceWithinTheDelayIsShownWithoutTheLoadingAnimation)
{
    engine::RefPtr<FaceIcon> pIcon = onStage(shape(1), 64, 0);
    // Request 0 is left open until the loading player exists, so that the check at the end is
    // about its state and not about its absence.
    ASSERT_TRUE(harness().runUntil([&]() { return pIcon->getLoading() != nullptr; }, 2000));
    pIcon->setShapeInfo(shape(2));
    // Index 1 is the request for the second appearance; it is answered before any further frame
    // runs.
    answer(1);
    // Gives a start that was still pending time to happen, which would show as a playing
    // animation.
    harness().runFor(0.3);

    ASSERT_NE(nullptr, pIcon->getFaceImage());
    EXPECT_TRUE(pIcon->getFaceImage()->isVisible());
    // The 48-point picture is scaled to the 64-point icon, a factor of about 1.33.
    EXPECT_FLOAT_EQ(64.0f / 48.0f, pIcon->getFaceImage()->getScale());
    EXPECT_EQ(1, pIcon->getFaceImage()->getLocalZOrder());
    EXPECT_NE(jqv::FlashPlayer::kStatePlaying, pIcon->getLoading()->getState());
}

TEST_F(FaceIconTest, AFaceArrivingWhileItsRowFadesInEndsAsOpaqueAndAsColouredAsTheRow)
{
    engine::RefPtr<jqv::gui::Component> pRow(jqv::gui::Component::create());
    scene().addChild(pRow.get());
    // The row is dimmed before the face exists, so the face has to pick up the row's state on
    // arrival.
    pRow->setOpacity(40);
    pRow->setColor(engine::Color3B(128, 128, 128));
    engine::RefPtr<FaceIcon> pIcon = FaceIcon::create(shape(1), 64, 0);
    pRow->addChildComponent(pIcon.get());
    answer(0);
    ASSERT_NE(nullptr, pIcon->getFaceImage());
    const jqv::Sprite* pFace = pIcon->getFaceImage()->getSprite();
    // A face of full opacity under a row at 40 shows 40. Were the row's value also set on the face
    // itself, the product would be 40 * 40 / 255, about 6.
    EXPECT_EQ(40, pFace->getDisplayedOpacity()) << "the row's opacity, once";

    // Had the face taken over the row's values as its own, it would stay dim and grey after this.
    pRow->setOpacity(255);
    pRow->setColor(engine::Color3B(255, 255, 255));
    EXPECT_EQ(255, pFace->getDisplayedOpacity());
    EXPECT_EQ(engine::Color3B(255, 255, 255), pFace->getDisplayedColor());
}

TEST_F(FaceIconTest, WithoutAFaceTheLoadingAnimationFadesIn)
{
    engine::RefPtr<FaceIcon> pIcon = onStage(shape(1), 48, 0);
    ASSERT_TRUE(harness().runUntil([&]() { return pIcon->getLoading() != nullptr; }, 2000));
    // Long enough for the fade to finish, so the opacity below is the full 255.
    harness().runFor(0.5);
    EXPECT_EQ(jqv::FlashPlayer::kStatePlaying, pIcon->getLoading()->getState());
    EXPECT_EQ(255, pIcon->getLoading()->getOpacity());
    EXPECT_EQ(3, pIcon->getLoading()->getLocalZOrder());

    answer(0);
    // The player is hidden but kept, so getLoading() still returns it.
    EXPECT_FALSE(pIcon->getLoading()->isVisible());
}

TEST_F(FaceIconTest, OnlyTheFaceOfTheLatestAppearanceIsShown)
{
    engine::RefPtr<FaceIcon> pIcon = onStage(shape(1), 48, 0);
    pIcon->setShapeInfo(shape(2));
    ASSERT_EQ(2U, m_requests.size());
    // This answer is for shape 1, which shape 2 has replaced, so it must not create a face image.
    answer(0);
    EXPECT_EQ(nullptr, pIcon->getFaceImage());
    answer(1);
    ASSERT_NE(nullptr, pIcon->getFaceImage());
    EXPECT_TRUE(pIcon->getFaceImage()->isVisible());
}

TEST_F(FaceIconTest, TheSameAppearanceAgainNeitherHidesNorRequests)
{
    engine::RefPtr<FaceIcon> pIcon = onStage(shape(1), 48, 0);
    answer(0);
    // shape(1) builds a new object, so the comparison has to be by value and not by address.
    pIcon->setShapeInfo(shape(1));
    EXPECT_EQ(1U, m_requests.size());
    EXPECT_TRUE(pIcon->getFaceImage()->isVisible());

    // The old face disappears at once, before the request for shape 3 is answered.
    pIcon->setShapeInfo(shape(3));
    EXPECT_FALSE(pIcon->getFaceImage()->isVisible());
}

TEST_F(FaceIconTest, DirectionOneMirrorsTheFaceAlsoWhenItArrivesLater)
{
    engine::RefPtr<FaceIcon> pIcon = onStage(shape(1), 48, FaceIcon::kDirMirror);
    // The direction was given at creation, when there was no sprite to flip, so it must be
    // remembered until the answer comes.
    answer(0);
    ASSERT_NE(nullptr, pIcon->getFaceImage());
    EXPECT_TRUE(pIcon->getFaceImage()->getSprite()->isFlippedX());
    // Here the face is already present and setDir() has to change it directly.
    pIcon->setDir(FaceIcon::kDirNormal);
    EXPECT_FALSE(pIcon->getFaceImage()->getSprite()->isFlippedX());
}

TEST_F(FaceIconTest, ANullFaceIsIgnored)
{
    engine::RefPtr<FaceIcon> pIcon = onStage(shape(1), 48, 0);
    // The callback is called directly because answer() passes a sprite. The shape matches the
    // current one, so the missing sprite is the sole reason to ignore this answer.
    m_requests.at(0).callback(std::make_shared<ShapeInfo>(shape(1)), nullptr);
    EXPECT_EQ(nullptr, pIcon->getFaceImage());
}

TEST_F(FaceIconTest, AButtonWrapsTheIcon)
{
    engine::RefPtr<jqv::gui::Button> pButton = FaceIcon::createButton(shape(1), 64, 0);
    ASSERT_NE(nullptr, pButton.get());
    EXPECT_EQ(engine::Size(64, 64), pButton->getContentSize());
    EXPECT_TRUE(pButton->isEnabledContentSize());
    // The button was not put on the scene, so the request comes from making the icon and not from
    // entering the stage.
    EXPECT_EQ(1U, m_requests.size());
}

// Uses plain TEST, so HeldFaces is not installed and the default port answers.
TEST(FaceIconDefaultTest, WithoutTheFaceServiceTheAnswerIsNoFace)
{
    std::vector<std::string> answers;
    jqv::FeaturePorts::get<jqv::FaceIconPort>().requestFaceIcon(
        ShapeInfo(), [&](const std::shared_ptr<ShapeInfo>& pShape, jqv::Sprite* pFace) {
            answers.push_back(pShape && !pFace ? "no face" : "face");
        });
    // Comparing the whole list shows that the callback ran exactly once, and before
    // requestFaceIcon() returned, as the lambda refers to a local list.
    EXPECT_EQ((std::vector<std::string>{"no face"}), answers);
}

} // namespace
