/*
 * Plays the two effects on real equipment icons, frame by frame. The auxiliary sparkle walks
 * through the steps of its settings and shares its step index among icons, so one that is shown
 * later falls in with the others. The element bursts are attached to groups of icons, which take
 * turns one interval apart, and they remove themselves when done. Each test reads settings from
 * JSON, makes icons with icon(), starts an effect and then moves time with seconds(). The settings
 * are process-wide, so the fixture unloads them after each test.
 */
#include "../EquipmentGuiFixture.h"

#include "gui/Image.h"
#include "item/equipment/icon/AuxiliaryEffectSettings.h"
#include "item/equipment/icon/ElementEffectSettings.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconAuxiliaryEffect.h"
#include "item/equipment/icon/EquipmentIconElementEffect.h"
#include "sprite/Sprite.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

namespace auxiliary = jqv::item::auxiliary::effect;
namespace element = jqv::item::element::effect;
using jqv::EquipmentIcon;
using jqv::EquipmentIconAuxiliaryEffect;
using jqv::EquipmentIconElementEffect;
using jqv::ItemElementType;

// The tests count one harness step as one frame of a sixtieth of a second.
constexpr int kFramesPerSecond = 60;

// Malformed text gives a null value and no message, since the error is dropped.
json11::Json parseEffect(const std::string& text)
{
    std::string error;
    return json11::Json::parse(text, error);
}

class EquipmentIconEffectTest : public equipmenttest::EquipmentGuiFixture {
protected:
    void SetUp() override
    {
        // The pictures that the effects load go into the package before start() is given it.
        resourcetest::StorageContents package;
        package.file(EquipmentIconAuxiliaryEffect::kImageFile,
                     png(4, 4, engine::Color4B(255, 255, 255, 255)));
        package.file("efc/burst.png", png(4, 4, engine::Color4B(255, 128, 0, 255)));
        start(package);
    }

    ~EquipmentIconEffectTest() override
    {
        auxiliary::unloadSettings();
        element::unloadSettings();
    }

    // A shown icon of the element whose item carries a core with that auxiliary bonus.
    std::shared_ptr<EquipmentIcon> icon(float auxBonus, ItemElementType element = ItemElementType::kNeutral)
    {
        auto pIcon = jqv::cc_make_shared(EquipmentIcon::create(m_pRoot.get()));
        jqv::CoreDetail core;
        core.id = jqv::MultiID(5U);
        core.auxBonus = auxBonus;
        pIcon->setupIcon(jqv::EquipmentIconInfo(0, 1002003, 201, element, 1, 1, 10, 0, 1, {core}, {}));
        pIcon->setLocked(false);
        return pIcon;
    }

    // Rounds to the nearest frame, so a product just below a whole number doesn't lose one: 0.25
    // is 15 frames and 0.3 is 18.
    void seconds(float time) { harness().step(static_cast<int>(std::lround(time * kFramesPerSecond))); }

    // Null means that play() never gave this icon an effect. An icon whose sparkle is merely
    // hidden still has its picture.
    static jqv::gui::Image* sparkle(const std::shared_ptr<EquipmentIcon>& pIcon)
    {
        return pIcon->getAuxiliaryEffect() ? pIcon->getAuxiliaryEffect()->getImage() : nullptr;
    }
};

// The first step shows the sparkle for 0.5 seconds and then pauses for 0.5, so the second starts
// after 1.0. The second has no effects and only a pause of 1.0. The fade of 456 is more than a
// byte holds and ends as an opacity of 456 - 256 = 200.
constexpr const char* kTwoSteps = R"({"settings": [
    {"posx": 10, "posy": 20, "intervalRandBegin": 0.5,
     "effects": [{"scale": 1.0, "scaleDuration": 0.5, "fade": 456, "fadeDuration": 0.5}]},
    {"posx": 30, "posy": 40, "intervalRandBegin": 1.0}
]})";

// The checks fall at 0.25 seconds, inside the first step's effect, at 0.75, inside its pause when
// the picture is hidden, and at 1.05, just after the second step has begun.
TEST_F(EquipmentIconEffectTest, TheSparkleRunsItsStepsAndAnIconShownLaterJoinsTheSharedStep)
{
    auxiliary::readSettings(parseEffect(kTwoSteps));
    const auto pFirst = icon(0.5f);
    EquipmentIconAuxiliaryEffect::play({pFirst});
    jqv::gui::Image* pImage = sparkle(pFirst);
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pFirst->getAuxiliaryEffect()->getParent(), pFirst->getEffectBase());
    EXPECT_EQ(pFirst->getAuxiliaryEffect()->getActionIndex(), 0);

    seconds(0.25f);
    EXPECT_TRUE(pImage->isVisible());
    EXPECT_FLOAT_EQ(pImage->getPosition().x, 10.0f);
    seconds(0.5f);
    EXPECT_FALSE(pImage->isVisible());
    EXPECT_FLOAT_EQ(pImage->getScale(), 1.0f);
    // Only the low byte of the file's opacity is one.
    EXPECT_EQ(pImage->getOpacity(), 456 & 0xFF);
    seconds(0.3f);
    EXPECT_EQ(pFirst->getAuxiliaryEffect()->getActionIndex(), 1);
    EXPECT_EQ(EquipmentIconAuxiliaryEffect::getSharedActionIndex(), 1);

    // This icon has never played, yet it starts at step 1, the shared index, and not at 0. Both
    // icons then stand at the second step's x of 30.
    const auto pLater = icon(0.5f);
    EquipmentIconAuxiliaryEffect::play({pLater});
    EXPECT_EQ(pLater->getAuxiliaryEffect()->getActionIndex(), 1);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(sparkle(pLater)->getPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(sparkle(pFirst)->getPosition().x, 30.0f);
}

// The only step has no interval and follows itself. Its 0.2 seconds are 12 frames, so 30 frames
// cover two changes from one round to the next, and a single hidden frame would fail.
TEST_F(EquipmentIconEffectTest, AStepWithoutAPauseGoesStraightOnWithoutHiding)
{
    auxiliary::readSettings(parseEffect(R"({"settings": [
        {"effects": [{"scale": 2.0, "scaleDuration": 0.2, "fade": 255, "fadeDuration": 0.2}]}]})"));
    const auto pIcon = icon(1.0f);
    EquipmentIconAuxiliaryEffect::play({pIcon});
    for (int frame = 0; frame < 30; ++frame) {
        harness().step();
        EXPECT_TRUE(sparkle(pIcon)->isVisible()) << frame;
    }
}

TEST_F(EquipmentIconEffectTest, OnlyShownIconsWithAnAuxiliaryBonusSparkle)
{
    auxiliary::readSettings(parseEffect(kTwoSteps));
    const auto pPlain = icon(0.0f);
    const auto pLocked = icon(0.5f);
    pLocked->setLocked(true);
    EXPECT_FALSE(EquipmentIconAuxiliaryEffect::isAuxiliaryEffect(pPlain));
    EXPECT_FALSE(EquipmentIconAuxiliaryEffect::isAuxiliaryEffect(pLocked));
    EXPECT_FALSE(EquipmentIconAuxiliaryEffect::isAuxiliaryEffect(nullptr));
    // The list may hold icons that don't qualify and even null. They are passed over and get no
    // effect object.
    EquipmentIconAuxiliaryEffect::play({pPlain, pLocked, nullptr});
    EXPECT_EQ(pPlain->getAuxiliaryEffect(), nullptr);
    EXPECT_EQ(pLocked->getAuxiliaryEffect(), nullptr);

    const auto pShown = icon(0.5f);
    EquipmentIconAuxiliaryEffect::play({pShown});
    seconds(0.2f);
    EXPECT_TRUE(sparkle(pShown)->isVisible());
    // An icon locked while it sparkles is hidden by the next play(), and it must stay hidden as
    // time goes on.
    pShown->setLocked(true);
    EquipmentIconAuxiliaryEffect::play({pShown});
    EXPECT_FALSE(sparkle(pShown)->isVisible());
    seconds(1.0f);
    EXPECT_FALSE(sparkle(pShown)->isVisible());
}

TEST_F(EquipmentIconEffectTest, WithoutStepsNoSparklePlaysAndAReloadWithFewerStepsWraps)
{
    const auto pIcon = icon(0.5f);
    // Without steps the icon still gets its effect object, but the picture isn't shown. The same
    // icon can start later, once there are steps.
    EquipmentIconAuxiliaryEffect::play({pIcon});
    seconds(0.5f);
    EXPECT_FALSE(sparkle(pIcon)->isVisible());

    auxiliary::readSettings(parseEffect(kTwoSteps));
    EquipmentIconAuxiliaryEffect::play({pIcon});
    // After 1.1 seconds the shared index is 1, which is past the end of the single step loaded
    // next. The index must wrap to 0 before it is used, and x = 5 shows that the new step is the
    // one played.
    seconds(1.1f);
    ASSERT_EQ(EquipmentIconAuxiliaryEffect::getSharedActionIndex(), 1);
    auxiliary::readSettings(parseEffect(R"({"settings": [{"posx": 5}]})"));
    const auto pLater = icon(0.5f);
    EquipmentIconAuxiliaryEffect::play({pLater});
    EXPECT_EQ(pLater->getAuxiliaryEffect()->getActionIndex(), 0);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(sparkle(pLater)->getPosition().x, 5.0f);
}

// Gives all six elements the same burst, with a first scale of 1.5, 2.0 or 3.0 for file level 3, 4
// or 5. Each lasts 0.1 seconds, well within the interval of 0.5, so one group has finished before
// the next begins.
std::string burstFile()
{
    std::string body;
    for (const char* name : {"fire", "wind", "earth", "water", "dark", "light"}) {
        body += std::string(body.empty() ? "" : ",") + R"({"name": ")" + name +
                R"(", "components": [{"name": "burst", "image": "efc/burst.png", "blend": "add", "levels": [
                    {"level": 3, "sequence": [{"duration": 0.1, "scale": 1.5, "rotation": 30, "alpha": 1.0}]},
                    {"level": 4, "sequence": [{"duration": 0.1, "scale": 2.0, "rotation": 0, "alpha": 0.5}]},
                    {"level": 5, "sequence": [{"duration": 0.1, "scale": 3.0, "rotation": 0, "alpha": 0.5}]}]}]})";
    }
    return R"({"header": {"interval": 0.5}, "body": [)" + body + "]}";
}

// Looks for the burst among the children of the effect base. The auxiliary sparkle hangs there
// too, hence the cast. Null means that no burst was attached or that it has ended and been
// removed.
EquipmentIconElementEffect* burstOn(const std::shared_ptr<EquipmentIcon>& pIcon)
{
    const auto* pChildren = pIcon->getEffectBase()->getChildComponents();
    if (!pChildren) {
        return nullptr;
    }
    for (const auto& pChild : *pChildren) {
        if (auto* pEffect = dynamic_cast<EquipmentIconElementEffect*>(pChild.get())) {
            return pEffect;
        }
    }
    return nullptr;
}

// The decltype isn't evaluated, so a null pEffect isn't followed there and only yields an empty
// iterator. The return tests pEffect first, and that iterator is then never compared.
bool burstShown(const std::shared_ptr<EquipmentIcon>& pIcon)
{
    EquipmentIconElementEffect* pEffect = burstOn(pIcon);
    const auto image = pEffect ? pEffect->getImages().find("burst") : decltype(pEffect->getImages().end())();
    return pEffect && image != pEffect->getImages().end() && image->second->isVisible();
}

// A group needs at least three icons: 3 give level 1, 4 give level 2 and 5 give level 3. Earth and
// light have two and get nothing. Fire thus starts at 0 seconds, wind at 0.5, water at 1.0 and
// dark at 1.5.
TEST_F(EquipmentIconEffectTest, ElementGroupsBurstOneIntervalApartAndIncompleteGroupsDoNotCount)
{
    element::readSettings(parseEffect(burstFile()));
    std::map<ItemElementType, std::vector<std::shared_ptr<EquipmentIcon>>> icons;
    const std::pair<ItemElementType, int> counts[] = {
        {ItemElementType::kFire, 3},  {ItemElementType::kWind, 4}, {ItemElementType::kEarth, 2},
        {ItemElementType::kWater, 5}, {ItemElementType::kDark, 3}, {ItemElementType::kLight, 2},
    };
    for (const auto& count : counts) {
        for (int i = 0; i < count.second; ++i) {
            icons[count.first].push_back(icon(0.0f, count.first));
        }
    }
    EquipmentIconElementEffect::Animator::attachEffect(icons);

    const struct {
        ItemElementType element;
        bool attached;
        element::Level level;
        float delay;
    } expected[] = {
        {ItemElementType::kFire, true, element::kLevel1, 0.0f},
        {ItemElementType::kWind, true, element::kLevel2, 0.5f},
        {ItemElementType::kEarth, false, element::kLevelNone, 0},
        {ItemElementType::kWater, true, element::kLevel3, 1.0f},
        {ItemElementType::kDark, true, element::kLevel1, 1.5f},
        {ItemElementType::kLight, false, element::kLevelNone, 0},
    };
    for (const auto& e : expected) {
        for (const auto& pIcon : icons[e.element]) {
            ASSERT_EQ(burstOn(pIcon) != nullptr, e.attached) << static_cast<int>(e.element);
            if (e.attached) {
                EXPECT_EQ(burstOn(pIcon)->getLevel(), e.level);
                EXPECT_EQ(burstOn(pIcon)->getLocalZOrder(), 1);
            }
        }
    }
    // Water would follow after three intervals if the earth group counted.
    harness().step(1);
    EXPECT_TRUE(burstShown(icons[ItemElementType::kFire][0]));
    EXPECT_FALSE(burstShown(icons[ItemElementType::kWind][0]));
    // The single frame run before puts every later check just past the start of a group. By now
    // the fire burst, which lasted 0.1 seconds, is gone from its icon.
    seconds(0.5f);
    EXPECT_TRUE(burstShown(icons[ItemElementType::kWind][0]));
    EXPECT_FALSE(burstShown(icons[ItemElementType::kWater][0]));
    EXPECT_EQ(burstOn(icons[ItemElementType::kFire][0]), nullptr);
    seconds(0.5f);
    EXPECT_TRUE(burstShown(icons[ItemElementType::kWater][0]));
    seconds(0.5f);
    EXPECT_TRUE(burstShown(icons[ItemElementType::kDark][0]));
    // Two seconds have passed, so even the dark burst that began at 1.5 has ended, and no icon may
    // keep one.
    seconds(0.5f);
    for (const auto& entry : icons) {
        for (const auto& pIcon : entry.second) {
            EXPECT_EQ(burstOn(pIcon), nullptr);
        }
    }
}

// The effect is made directly and no frame is run, so the picture must already have the values of
// the first key of file level 3: scale 1.5, rotation 30 and alpha 1.0, which is an opacity of 255.
// The blend "add" sets both factors to One.
TEST_F(EquipmentIconEffectTest, ABurstStartsFromItsFirstKeyWithTheBlendOfItsComponent)
{
    element::readSettings(parseEffect(burstFile()));
    const auto pIcon = icon(0.0f, ItemElementType::kFire);
    const auto pEffect = EquipmentIconElementEffect::create(pIcon->getInfo(), element::kLevel1, nullptr);
    ASSERT_TRUE(pEffect);
    jqv::gui::Image* pImage = pEffect->getImages().at("burst").get();
    EXPECT_FLOAT_EQ(pImage->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(pImage->getRotation(), 30.0f);
    EXPECT_EQ(pImage->getOpacity(), 255);
    EXPECT_EQ(pImage->getSprite()->getBlendFunc(),
              (engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One}));

    // No effect is made without a level, nor for an element that the settings have no entry for,
    // such as neutral here.
    EXPECT_FALSE(EquipmentIconElementEffect::create(pIcon->getInfo(), element::kLevelNone, nullptr));
    const auto pNeutral = icon(0.0f, ItemElementType::kNeutral);
    EXPECT_FALSE(EquipmentIconElementEffect::create(pNeutral->getInfo(), element::kLevel1, nullptr));
}

} // namespace
