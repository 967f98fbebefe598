/*
 * Checks how the downloaded JSON settings of the two icon effects are read: the steps of the
 * auxiliary sparkle and the bursts of the elements. The helpers build an element file from the
 * inside out, level() within component() within elementFile(), and parse() turns the text into
 * what readSettings() takes. The results are read back through getSettings(), which is shared by
 * the whole process, so the fixture unloads both settings after each test. Auxiliary steps replace
 * bad numbers with defaults, whereas most faults in an element file drop its whole body.
 */
#include "../../../system/LogCapture.h"

#include "item/equipment/icon/AuxiliaryEffectSettings.h"
#include "item/equipment/icon/ElementEffectSettings.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace auxiliary = jqv::item::auxiliary::effect;
namespace element = jqv::item::element::effect;
using jqv::ItemElementType;

// The error text is dropped. Malformed text gives a null value, so a slip in a test's JSON shows
// up as missing settings and not as a parse error.
json11::Json parse(const std::string& text)
{
    std::string error;
    return json11::Json::parse(text, error);
}

// The arguments are pasted in as they are, without escaping. The levels are one or more results of
// level(), joined by commas.
std::string component(const std::string& blend, const std::string& levels,
                      const std::string& image = "efc/a.png")
{
    return R"({"name": "flash", "image": ")" + image + R"(", "blend": ")" + blend + R"(", "levels": [)" +
           levels + "]}";
}

// The number is the one used in the file, 3 to 5, and not the value of element::Level. Without
// keys the sequence is empty, which the reader accepts.
std::string level(int number, const std::string& keys = "")
{
    return R"({"level": )" + std::to_string(number) + R"(, "sequence": [)" + keys + "]}";
}

// These numbers are exact in binary, so the tests can compare the floats read from them with
// EXPECT_EQ.
constexpr const char* kKey = R"({"duration": 0.5, "scale": 2.0, "rotation": 90, "alpha": 0.5})";

std::string elementFile(const std::string& name, const std::string& components)
{
    return R"({"header": {"interval": 0.25}, "body": [{"name": ")" + name + R"(", "components": [)" +
           components + "]}]}";
}

class EffectSettingsTest : public ::testing::Test {
protected:
    // The caps log a Warning, which the default threshold drops.
    EffectSettingsTest() { m_log.captureEverySeverity(); }

    ~EffectSettingsTest() override
    {
        auxiliary::unloadSettings();
        element::unloadSettings();
    }

    engine::testing::Harness m_harness;
    LogCapture m_log;
};

// The second step has text for posx and a negative interval, and both read as 0, the text with a
// logged type error. The empty third step still counts, so there are three.
TEST_F(EffectSettingsTest, AuxiliaryStepsTakeTheirDefaultsAndAStepWithoutEffectsStays)
{
    auxiliary::readSettings(parse(R"({"settings": [
        {"posx": 10, "posy": 20, "intervalRandBegin": 0.5,
         "effects": [{"scale": 1.5, "scaleDuration": 0.2, "fade": 511, "fadeDuration": 0.3}]},
        {"posx": "left", "intervalRandBegin": -2},
        {}
    ]})"));
    const auto& steps = auxiliary::getSettings();
    ASSERT_EQ(steps.size(), 3U);
    EXPECT_EQ(steps[0].pos.x, 10.0f);
    EXPECT_EQ(steps[0].pos.y, 20.0f);
    EXPECT_EQ(steps[0].intervalRandBegin, 0.5f);
    ASSERT_EQ(steps[0].effects.size(), 1U);
    EXPECT_EQ(steps[0].effects[0].scale.value, 1.5f);
    EXPECT_EQ(steps[0].effects[0].scale.duration, 0.2f);
    // The value is kept as it stands in the file although it doesn't fit in a byte. It is cut down
    // only when the picture is shown.
    EXPECT_EQ(steps[0].effects[0].fade.value, 511U);
    EXPECT_EQ(steps[0].effects[0].fade.duration, 0.3f);
    EXPECT_EQ(steps[1].pos.x, 0.0f);
    EXPECT_EQ(steps[1].intervalRandBegin, 0.0f);
    EXPECT_TRUE(steps[1].effects.empty());
    EXPECT_TRUE(m_log.contains("[Utility][Error] [JsonUtility][TypeError] Not Number Type"));
}

TEST_F(EffectSettingsTest, DownloadedListsAreCut)
{
    // An empty object is a valid step, so nothing but the cap can shorten this list.
    std::string steps;
    for (int i = 0; i < 300; ++i) {
        steps += std::string(i == 0 ? "" : ",") + "{}";
    }
    auxiliary::readSettings(parse(R"({"settings": [)" + steps + "]}"));
    EXPECT_EQ(auxiliary::getSettings().size(), auxiliary::kMaxSteps);
    EXPECT_TRUE(m_log.contains("[Item][Warning] 300 steps in the auxiliary effect settings, the first " +
                               std::to_string(auxiliary::kMaxSteps) + " are read."));

    // The entries all have the same name and no components. They aren't merged or refused, so here
    // too only the cap decides how many remain.
    std::string entries;
    for (int i = 0; i < 20; ++i) {
        entries += std::string(i == 0 ? "" : ",") + R"({"name": "fire"})";
    }
    element::readSettings(parse(R"({"header": {"interval": 1}, "body": [)" + entries + "]}"));
    EXPECT_EQ(element::getSettings().size(), element::kMaxBodyEntries);
    EXPECT_TRUE(m_log.contains("[Item][Warning] 20 body entries in the element effect settings, the first " +
                               std::to_string(element::kMaxBodyEntries) + " are read."));
}

// Level 3 of the file becomes kLevel1, 4 becomes kLevel2 and 5 becomes kLevel3. Level 4 has no
// keys here and must stay in the map with an empty sequence.
TEST_F(EffectSettingsTest, ElementLevelsMapThreeToFiveOntoOneToThree)
{
    element::readSettings(
        parse(elementFile("wind", component("add", level(3, kKey) + "," + level(4) + "," + level(5, kKey)))));
    EXPECT_EQ(element::getHeader().interval, 0.25f);
    const auto& settings = element::getSettings();
    ASSERT_EQ(settings.size(), 1U);
    EXPECT_EQ(settings[0].element, ItemElementType::kWind);
    ASSERT_EQ(settings[0].components.size(), 1U);
    const element::ImageSetting& image = settings[0].components[0];
    EXPECT_EQ(image.name, "flash");
    EXPECT_EQ(image.image, "efc/a.png");
    EXPECT_EQ(image.blend, element::kBlendAdd);
    ASSERT_EQ(image.levels.size(), 3U);
    EXPECT_EQ(image.levels.count(element::kLevel1), 1U);
    EXPECT_TRUE(image.levels.at(element::kLevel2).empty());
    const element::AnimationSetting& key = image.levels.at(element::kLevel3).front();
    EXPECT_EQ(key.duration, 0.5f);
    EXPECT_EQ(key.scale, 2.0f);
    EXPECT_EQ(key.rotation, 90.0f);
    EXPECT_EQ(key.alpha, 0.5f);
}

TEST_F(EffectSettingsTest, AFaultyElementFileKeepsNothingOfItsBody)
{
    // The duplicate is logged with the mapped number, so level 4 of the file appears as 2, while
    // an undefined level is logged as the file has it, 6. The fourth case lacks scale, rotation
    // and alpha: a missing number is a fault here, unlike in the auxiliary steps.
    const struct {
        std::string file;
        std::string line;
    } cases[] = {
        {elementFile("fire", component("multiply", level(3))),
         "[Item][Error] --error loadSettings() undefined effect blendMode settings. value : multiply"},
        {elementFile("fire", component("normal", level(4) + "," + level(4))),
         "[Item][Error] --error loadSettings() duplicate level setting. name : flash, image : efc/a.png, "
         "level :2"},
        {elementFile("fire", component("normal", level(6))),
         "[Item][Error] --error loadSettings() undefined effect level settings. value : 6"},
        {elementFile("fire", component("normal", level(3, R"({"duration": 1})"))),
         "[Item][Error] --error loadSettings() Not number Type"},
        {R"({"header": {"interval": 1}, "body": [{"name": 5}]})",
         "[Item][Error] --error loadSettings() Not string Type"},
    };
    for (const auto& c : cases) {
        // A good file is read first to show that an entry of this form is kept. It is then
        // unloaded, and the log is cleared, so the empty list and the logged line can only come
        // from the faulty file.
        element::readSettings(parse(elementFile("fire", component("normal", level(3)))));
        ASSERT_EQ(element::getSettings().size(), 1U);
        m_log.clear();
        element::unloadSettings();
        element::readSettings(parse(c.file));
        EXPECT_TRUE(element::getSettings().empty()) << c.line;
        EXPECT_TRUE(m_log.contains(c.line)) << c.line;
    }
}

// Neither fault drops the entry. The unknown name gives the neutral element, and a picture path
// that leads upwards is replaced by an empty one.
TEST_F(EffectSettingsTest, UnknownNamesAreNeutralAndPicturePathsAreChecked)
{
    element::readSettings(parse(elementFile("thunder", component("normal", level(3), "../x.png"))));
    ASSERT_EQ(element::getSettings().size(), 1U);
    EXPECT_EQ(element::getSettings()[0].element, ItemElementType::kNeutral);
    EXPECT_EQ(element::getSettings()[0].components[0].image, "");
}

// A duration of -4 is raised to 0, and the key stays in its sequence.
TEST_F(EffectSettingsTest, NegativeOrUnreadableDurationsReadAsZero)
{
    element::readSettings(parse(elementFile(
        "fire",
        component("normal", level(3, R"({"duration": -4, "scale": 1, "rotation": 0, "alpha": 1})")))));
    ASSERT_EQ(element::getSettings().size(), 1U);
    EXPECT_EQ(element::getSettings()[0].components[0].levels.at(element::kLevel1)[0].duration, 0.0f);
}

// Six elements make five turns, because dark and light share the last one.
TEST_F(EffectSettingsTest, TheElementGroupsPlayFireWindEarthWaterThenDarkWithLight)
{
    const std::vector<std::vector<ItemElementType>> expected = {
        {ItemElementType::kFire},
        {ItemElementType::kWind},
        {ItemElementType::kEarth},
        {ItemElementType::kWater},
        {ItemElementType::kDark, ItemElementType::kLight},
    };
    EXPECT_EQ(element::getElementOrderDefine(), expected);
}

} // namespace
