// Reads arbitrary text as one of the two icon effect settings files, picked by the first byte, and
// then plays both effects for 120 frames on icons shown on the stage: a sparkling icon and element
// groups of three, four and five icons. The lists stay within their caps, no duration is negative or
// NaN, every picture name kept is a relative resource path, the sparkle advances at most one step a
// frame and stays within the steps, and no NaN reaches the pictures the effects move.
#include "../../game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/JsonUtility.h"
#include "gui/Component.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/ItemText.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/icon/AuxiliaryEffectSettings.h"
#include "item/equipment/icon/ElementEffectSettings.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconAuxiliaryEffect.h"
#include "item/equipment/icon/EquipmentIconElementEffect.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "resource/ResourceManager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/pictures/TextureRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace auxiliary = jqv::item::auxiliary::effect;
namespace element = jqv::item::element::effect;

constexpr int kFrames = 120;

// World writes this under EquipmentIcon::kLayoutFile, so every icon made here is built from it. It
// is Lua source and reads jqv.gui as it runs.
constexpr const char* kIconLayout = R"(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {90, 90}, children = {
            { guiType = gui.kGUI_Group, name = "IconFrame" },
            { guiType = gui.kGUI_Group, name = "EffectBase" } } })
end
)";

// Zero and infinity pass; a negative value or NaN fails.
bool goodDuration(float duration)
{
    // A comparison with NaN is false, so the second test alone would refuse it; the first one
    // spells the rule out.
    return !std::isnan(duration) && duration >= 0.0f;
}

// Looks at the shared settings that readSettings() has just filled, not at the JSON, so a file
// that was refused and left an empty list passes.
void checkAuxiliary()
{
    const auto& steps = auxiliary::getSettings();
    if (steps.size() > auxiliary::kMaxSteps) {
        std::abort();
    }
    for (const auto& step : steps) {
        if (!goodDuration(step.intervalRandBegin) || step.effects.size() > auxiliary::kMaxEffectsPerStep) {
            std::abort();
        }
        for (const auto& effect : step.effects) {
            if (!goodDuration(effect.scale.duration) || !goodDuration(effect.fade.duration)) {
                std::abort();
            }
        }
    }
}

// Walks the shared element settings from the outside in: entries, their components, the levels of
// each component and the keys of each level. The caps are tested before the contents of each list.
void checkElement()
{
    const auto& settings = element::getSettings();
    if (settings.size() > element::kMaxBodyEntries || !goodDuration(element::getHeader().interval)) {
        std::abort();
    }
    for (const auto& setting : settings) {
        if (setting.components.size() > element::kMaxComponents) {
            std::abort();
        }
        for (const auto& component : setting.components) {
            // An empty name is accepted as it stands; only a name that is present has to be a
            // relative resource path.
            if (!component.image.empty() && !jqv::item::isRelativeResourcePath(component.image)) {
                std::abort();
            }
            for (const auto& level : component.levels) {
                // Each level is a pair of the level number and its key sequence, and both halves
                // are bounded here.
                if (level.first < element::kLevel1 || level.first > element::kLevel3 ||
                    level.second.size() > element::kMaxSequenceKeys) {
                    std::abort();
                }
                for (const auto& key : level.second) {
                    // Scale and alpha are refused only when NaN; negative or very large values are
                    // allowed through to the effects.
                    if (!goodDuration(key.duration) || std::isnan(key.scale) || std::isnan(key.alpha)) {
                        std::abort();
                    }
                }
            }
        }
    }
}

// The stage, made once: the icon layout and the pictures the seed files name in a package.
struct World {
    // Members are destroyed in reverse order, so the harness, declared first, goes last and
    // outlives the package directory and the root.
    engine::testing::Harness harness;
    testkit::TemporaryDirectory package{"icon-effect-fuzz"};
    std::shared_ptr<jqv::gui::Component> pRoot;

    World()
    {
        // Four by four pixels of four bytes each, 64 bytes, all 255.
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
        const std::vector<std::uint8_t> png = engine::testing::encodePng(4, 4, pixels);
        const std::string picture(png.begin(), png.end());
        // Settings that name efc/a.png or efc/burst.png find a picture in the package. A new seed
        // that should show another picture needs its file added here.
        resourcetest::StorageContents()
            .file(jqv::EquipmentIcon::kLayoutFile, kIconLayout)
            .file(jqv::EquipmentIconAuxiliaryEffect::kImageFile, picture)
            .file("icon/item/eqp_001_002_003/eqp_001_002_003_m_upper_icon.png", picture)
            .file("efc/a.png", picture)
            .file("efc/burst.png", picture)
            .writeTo(package, "", "");
        // The package has to be written and made the root before the managers start and before the
        // first icon asks for its layout or picture.
        engine::FileUtils::getInstance().setPackageRoot(package.path());
        jqv::ResourceManager::initialize();
        jqv::gui::initialize();
        // The layout script uses jqv.gui and createGUIComponent, so the bindings must be in the
        // Lua state before any icon is created.
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        // An icon waits for the categories before it asks for its picture.
        jqv::item::category::CategoryTable::readJson(
            R"([{"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"}])");
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        // Icons are created under this root, so adding it to the scene is what puts them on the
        // stage that harness.step() runs.
        harness.scene().addChild(pRoot.get());
    }

    // What the toolkit and the resource manager hold goes while the harness still stands.
    ~World()
    {
        // The root leaves the scene and is released first, while the toolkit and the managers its
        // children may use are still up.
        pRoot->removeFromParent();
        pRoot.reset();
        auxiliary::unloadSettings();
        element::unloadSettings();
        jqv::item::category::CategoryTable::terminate();
        jqv::gui::WindowFactory::terminate();
        jqv::gui::terminate();
        jqv::ResourceManager::terminate();
        // Comes last so that objects the steps above leave in the pool are released here, before
        // the members are destroyed.
        engine::AutoreleasePool::getInstance().clear();
    }

    // A copy would run the destructor a second time and terminate the shared managers twice.
    World(const World&) = delete;
    World& operator=(const World&) = delete;
};

World& world()
{
    // The texture registry is made first so that it outlives the world's textures at exit.
    engine::TextureRegistry::getInstance();
    static World s_world;
    return s_world;
}

// Makes an unlocked icon under the shared root. The kind sets its element and auxBonus goes into
// its single core: play() passes 0.5 for the sparkling icon and 0 for the element icons.
std::shared_ptr<jqv::EquipmentIcon> shownIcon(jqv::ItemElementType kind, float auxBonus)
{
    auto pIcon = jqv::cc_make_shared(jqv::EquipmentIcon::create(world().pRoot.get()));
    // The layout and the root are fixed by World, so a null icon counts as a failure and not as an
    // input to skip.
    if (!pIcon) {
        std::abort();
    }
    jqv::CoreDetail core;
    core.auxBonus = auxBonus;
    // 201 is the category id that World registers; the two must stay the same for the icon to find
    // its category.
    pIcon->setupIcon(jqv::EquipmentIconInfo(0, 1002003, 201, kind, 1, 1, 10, 0, 1, {core}, {}));
    pIcon->setLocked(false);
    return pIcon;
}

// Infinity passes; only NaN in the scale, rotation or position aborts.
void checkNode(const engine::Node& node)
{
    if (std::isnan(node.getScaleX()) || std::isnan(node.getScaleY()) || std::isnan(node.getRotation()) ||
        std::isnan(node.getPosition().x) || std::isnan(node.getPosition().y)) {
        std::abort();
    }
}

// Every burst picture on the icons' effect bases.
void checkBursts(const std::vector<std::shared_ptr<jqv::EquipmentIcon>>& icons)
{
    for (const auto& pIcon : icons) {
        // The child list may be null, which means there is nothing to check on this icon.
        const auto* pChildren = pIcon->getEffectBase()->getChildComponents();
        if (!pChildren) {
            continue;
        }
        for (const auto& pChild : *pChildren) {
            // The effect base can hold other components as well; the cast picks out the element
            // effects and skips the rest.
            if (const auto* pBurst = dynamic_cast<const jqv::EquipmentIconElementEffect*>(pChild.get())) {
                for (const auto& image : pBurst->getImages()) {
                    checkNode(*image.second);
                }
            }
        }
    }
}

// The sparkle's step after a frame: the same one or the next, within the steps.
void checkSparkleStep(const jqv::EquipmentIconAuxiliaryEffect& sparkle, int before)
{
    const auto count = static_cast<int>(auxiliary::getSettings().size());
    const int after = sparkle.getActionIndex();
    // Without steps there is no index to judge, and the remainder below would divide by zero.
    if (count == 0) {
        return;
    }
    // Adding count keeps the difference from going negative when the index wraps. With three
    // steps, going from 2 to 0 gives (0 - 2 + 3) % 3 = 1 and passes, while 0 to 2 gives 2 and
    // aborts.
    if (after < 0 || after >= count || (after - before + count) % count > 1) {
        std::abort();
    }
}

// Puts 13 icons on the stage, one sparkling and 3 + 4 + 5 in element groups, starts both effects,
// then steps the harness and checks after each frame. Both effects play whichever settings file
// was read.
void play()
{
    const auto pSparkling = shownIcon(jqv::ItemElementType::kNeutral, 0.5f);
    jqv::EquipmentIconAuxiliaryEffect::play({pSparkling});
    std::map<jqv::ItemElementType, std::vector<std::shared_ptr<jqv::EquipmentIcon>>> groups;
    std::vector<std::shared_ptr<jqv::EquipmentIcon>> bursting;
    const std::pair<jqv::ItemElementType, int> counts[] = {
        {jqv::ItemElementType::kFire, 3}, {jqv::ItemElementType::kWind, 4}, {jqv::ItemElementType::kDark, 5}};
    for (const auto& count : counts) {
        for (int i = 0; i < count.second; ++i) {
            // Each icon is held twice: by element in groups, the form attachEffect() takes, and in
            // the flat list that checkBursts() walks.
            groups[count.first].push_back(shownIcon(count.first, 0.0f));
            bursting.push_back(groups[count.first].back());
        }
    }
    jqv::EquipmentIconElementEffect::Animator::attachEffect(groups);
    // May be null, in which case the frames still run without the sparkle checks. The plain
    // pointer relies on the icon keeping this same effect through all the frames.
    const jqv::EquipmentIconAuxiliaryEffect* pSparkle = pSparkling->getAuxiliaryEffect().get();
    for (int frame = 0; frame < kFrames; ++frame) {
        // Taken before the step, because the step may advance the index.
        const int before = pSparkle ? pSparkle->getActionIndex() : 0;
        world().harness.step();
        if (pSparkle) {
            checkSparkleStep(*pSparkle, before);
            checkNode(*pSparkle->getImage());
        }
        checkBursts(bursting);
    }
    // World is shared by all inputs, so the root is emptied of components and of plain nodes
    // before the next one.
    world().pRoot->removeAllChildComponents();
    world().pRoot->removeAllChildren();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte is the selector, so it must exist; size - 1 below would wrap round for an
    // empty input.
    if (size == 0) {
        return 0;
    }
    world();
    json11::Json json;
    if (!jqv::json::json11Parse(json, std::string(reinterpret_cast<const char*>(data) + 1, size - 1))) {
        return 0;
    }
    // An even byte selects the auxiliary settings and an odd one the element settings. A seed
    // starting with the character '0' (48) therefore takes the first branch and one starting with
    // '1' (49) the second.
    if (data[0] % 2 == 0) {
        auxiliary::readSettings(json);
        checkAuxiliary();
    } else {
        element::readSettings(json);
        checkElement();
    }
    play();
    // Releases what this input left in the pool, so that it does not pile up from run to run.
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
