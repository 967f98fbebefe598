/*
 * Draws the character detail's status tab in software and compares the screen with a stored
 * picture. The helpers edit generated layout text to put each part at a fixed place, and SetUp()
 * replaces the layouts of the status page, its two value views and the avatar with these before
 * the detail starts. The test then feeds in a known character, opens the status page, lets three
 * seconds pass and checks two single pixels before the whole picture.
 */
#include "DetailFixture.h"

#include "community/character/detail/CharacterDetailStatusElementView.h"
#include "community/character/detail/CharacterDetailStatusParamView.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace {

using jqv::CharacterDetail;

namespace layouts = chardetailtest::layouts;

// A root standing on its parent's bottom edge, centred.
std::string standingRoot(const std::vector<std::string>& parts, int width, int height)
{
    // layouts::root() must emit this exact text, since the anchor is inserted right behind it.
    const std::string name = "name = \"root\",";
    std::string root = layouts::root(parts, width, height);
    root.insert(root.find(name) + name.size(), " anchor = {0.5, 0},");
    return layouts::script(root);
}

std::string at(const std::string& part, int x, int y)
{
    std::string placed = part;
    // The position goes in front of the last two characters, which close the part, so the part
    // must end in them; x 250 and y 0 insert ", position = {250, 0}".
    placed.insert(placed.size() - 2, ", position = {" + std::to_string(x) + ", " + std::to_string(y) + "}");
    return placed;
}

std::string valueFrame(const std::string& name, int y, bool withBar)
{
    // The separator stays even when no bar follows, as a Lua table may end in a comma.
    std::string children = at(layouts::label("value"), 250, 0) + ", ";
    if (withBar) {
        children +=
            layouts::part("kGUI_Image9Slice", "bar",
                          ", resource = \"gui/community/test/frame.png\", sliceSize = {8, 8}, anchor = {0, "
                          "0.5}, isEnabledContentSize = true, contentSize = {200, 12}, position = {0, -16}") +
            ", ";
    }
    return layouts::part("kGUI_Group", name,
                         ", position = {20, " + std::to_string(y) + "}, children = { " + children + "}");
}

// The detail's layouts with their parts placed as on the device: the avatar on the left, the status
// values and the element values on the right.
class CharacterDetailPictureTest : public chardetailtest::DetailFixture {
protected:
    void SetUp() override
    {
        harness().usePixels();
        m_frameColor = engine::Color4B(50, 50, 70, 255);
        m_layouts[jqv::CharacterDetailStatusPage::kLayoutPath] = standingRoot(
            {at(layouts::group("base_status"), 540, 700), at(layouts::group("element_status"), 540, 250)},
            720, 1100);
        std::vector<std::string> frames;
        // The nine frames go down by 50 from 470 to 70, which leaves the button its place at 10.
        // The first is added while `frames` is still empty and so gets no bar; the eight after it
        // do.
        int y = 470;
        for (const char* pName :
             {"allover_frame", "hitpoint_frame", "attack_frame", "defense_frame", "magic_attack_frame",
              "magic_defense_frame", "critical_frame", "hitrate_frame", "avoidrate_frame"}) {
            frames.push_back(valueFrame(pName, y, frames.size() > 0));
            y -= 50;
        }
        frames.push_back(at(layouts::button("status_button"), 150, 10));
        m_layouts[jqv::CharacterDetailStatusParamView::kLayoutPath] =
            layouts::script(layouts::root(frames, 300, 500));
        std::vector<std::string> elements;
        // Six frames in steps of 40 end at 270 - 5 * 40 = 70, again above the button.
        y = 270;
        for (const char* pName :
             {"watar_frame", "fire_frame", "earth_frame", "wind_frame", "light_frame", "dark_frame"}) {
            elements.push_back(valueFrame(pName, y, false));
            y -= 40;
        }
        elements.push_back(at(layouts::button("element_button"), 150, 10));
        m_layouts[jqv::CharacterDetailStatusElementView::kLayoutPath] =
            layouts::script(layouts::root(elements, 300, 300));
        m_layouts[jqv::CharacterDetailAvatarView::kLayoutPath] = standingRoot(
            {layouts::part("kGUI_Group", "EquipmentIconContent",
                           ", isEnabledContentSize = true, contentSize = {300, 400}, position = {200, 500}"),
             at(chardetailtest::commentGroup(), 200, 250), at(layouts::label("char_name"), 200, 1040),
             at(layouts::label("char_level"), 200, 1000), at(layouts::label("player_code"), 200, 960),
             at(layouts::label("hunter_rank"), 200, 920), at(layouts::image("job_icon"), 60, 1040)},
            400, 1100);
        startDetail();
    }
};

TEST_F(CharacterDetailPictureTest, TheStatusTabIsDrawnOnTheSoftwareDevice)
{
    // The render root covers the screen, as the game's does.
    const std::shared_ptr<jqv::gui::Component> pRenderRoot = jqv::cc_make_shared(addRoot(2));
    pRenderRoot->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    pRenderRoot->setContentSize(engine::Size(720.0F, 1280.0F));
    std::shared_ptr<CharacterDetail> pDetail = CharacterDetail::create(pRenderRoot);
    ASSERT_TRUE(pDetail);
    // The layout's root sits centred on its parent's corner: place it on the screen.
    pDetail->getRoot()->setPosition(engine::Vec2(360.0F, 640.0F));
    jqv::ICharacterDetailVisitor::CharacterUpdateInfo own = ownUpdate();
    own.status.defense = 900;
    // Fire gets three times the water value, and the chart pixel read below is expected in the
    // fire colour.
    own.status.fireAttack = 300;
    own.status.waterAttack = 100;
    pDetail->visitDetail(own);
    pDetail->changePage(CharacterDetail::kPageState_Status);
    harness().runFor(3.0);
    // The two pixels name the part that went missing, which a failed comparison of the whole
    // picture would not.
    const engine::Color4B chart = harness().pixels()->screenPixel(500, 260);
    EXPECT_GT(chart.r, 100) << "the element chart in the fire colour";
    EXPECT_LT(chart.g, 50);
    const engine::Color4B name = harness().pixels()->screenPixel(348, 1040);
    EXPECT_GT(name.g, 200) << "the avatar's name label";
    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/character_detail_status.png")));
    // The detail is released while the root it was created on is still in place; the root, added
    // for this test alone, goes last.
    pDetail.reset();
    pRenderRoot->removeFromParent();
}

} // namespace
