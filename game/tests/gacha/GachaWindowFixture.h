#pragma once

#include "GachaFixture.h"

#include "base/object/CCMakeShared.h"
#include "flash/engine/FlashEngine.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/renderer/FlashRenderer.h"
#include "flash/resource/FlashResourceMovieClip.h"
#include "gacha/GachaInfoOne.h"
#include "gacha/GachaTexts.h"
#include "gacha/gui/GachaProductionWindow.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowManager.h"
#include "item/port/AutoSelectOptionRequest.h"
#include "item/port/EquipmentAvatarPreview.h"
#include "item/port/EquipmentViewPort.h"
#include "network/port/FeaturePorts.h"
#include "resource/resources/TextureResource.h"

#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/gui/LayoutWithout.h"
#include "testing/files/SourcePath.h"

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace gachatest {

// Ticks per second. The flash runs kFlashTicks / kFlashTimeScale = 30 / 30 = 1 second, so changing
// one of the two without the other changes how long the production plays.
constexpr int kFlashTimeScale = 30;
// One second of production.
constexpr int kFlashTicks = 30;
// The document names its images as png/capsule.png and png/backdrop.png, relative to this file's
// folder; addWindowFiles therefore stores them under gui/gacha/production/png.
constexpr const char* kNormalFlash = "gui/gacha/production/normal.qxan";

// The production flash: ten capsule clips in index order, each holding one image, and a plain image
// that no capsule owns.
inline std::string productionFlash()
{
    qxan::data::Document document = testkit::flashDocument(400, 400, kFlashTimeScale);
    testkit::addImage(document, "capsule", "png/capsule.png");
    testkit::addImage(document, "backdrop", "png/backdrop.png");
    // One static frame spans all 30 ticks, so whatever is placed on it stays present for the whole
    // production.
    qxan::data::Frame& main =
        testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "main", kFlashTicks),
                          qxan::data::FRAME_TYPE_STATIC, 0, kFlashTicks, kFlashTimeScale);
    // The backdrop is placed here and once more after the loop, so an image without a capsule
    // stands at both ends of the frame's instances and capsules can't be told by position alone.
    testkit::addInstance(main, qxan::data::INSTANCE_TYPE_IMAGE, "backdrop");
    // The player prepares a frame's instances from the last one: added from 09 down, the capsules are
    // prepared in index order.
    for (int at = 9; at >= 0; --at) {
        const std::string name = "capsule" + std::to_string(at);
        // The last character is the capsule number, which capsulePictures reads back: "result_09"
        // gives 9. The scheme holds for the single digits 0 to 9.
        const std::string linkage = "vkrr.ui.window.gacha.capsule.result_0" + std::to_string(at);
        qxan::data::SymbolItem& symbol = testkit::addSymbol(document, name, linkage);
        qxan::data::Frame& frame =
            testkit::addFrame(testkit::addLayer(*symbol.mutable_movieclip(), "c", kFlashTicks),
                              qxan::data::FRAME_TYPE_STATIC, 0, kFlashTicks, kFlashTimeScale);
        // All ten symbols hold an instance of the same library image; what tells the capsules
        // apart is the linkage name of the clip that owns the instance.
        testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_IMAGE, "capsule");
        qxan::data::Instance& placed = testkit::addInstance(main, qxan::data::INSTANCE_TYPE_SYMBOL, name);
        // An unscaled, unrotated placement: capsule 0 goes to (10, 160), capsule 1 to (50, 240)
        // and capsule 9 to (370, 240), which keeps them inside the 400 by 400 stage in two
        // staggered rows.
        testkit::setMatrix(placed, 1.0f, 0.0f, 0.0f, 1.0f, 40.0f * static_cast<float>(at) + 10.0f,
                           static_cast<float>(at % 2) * 80.0f + 160.0f);
    }
    testkit::addInstance(main, qxan::data::INSTANCE_TYPE_IMAGE, "backdrop");
    // The string is built from the byte range, not from a C string, so zero bytes inside the
    // serialized document survive.
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

using Picture = std::function<std::string(int width, int height, const engine::Color4B& color)>;

// The fixture layout of the name, without the part named `leftOut` when given.
inline std::string layout(const std::string& name, const std::string& leftOut = "")
{
    // A file that can't be opened raises no error here: the result is then an empty text, and the
    // failure shows up later, when a window tries to build its layout.
    std::ifstream in(testkit::sourcePath(VARDEL_GACHA_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return leftOut.empty() ? text.str() : testkit::layoutWithout(text.str(), leftOut);
}

// The production window's files: the flash (left out when asked), the rarity and group pictures, the
// result and web view layouts, each without the part named for it when given; `frame` is the frame
// picture's bytes.
inline void addWindowFiles(resourcetest::StorageContents& package, const Picture& png,
                           const std::string& frame, bool withFlash, const std::string& resultLeftOut = "",
                           const std::string& webLeftOut = "")
{
    // Only the flash file itself is optional. Its capsule and backdrop pictures are stored either
    // way, so a test without the flash differs in that one file.
    if (withFlash) {
        package.file(kNormalFlash, productionFlash());
    }
    // Red is 40 * rarity, from 0 to 200, so the six rarity pictures can be told apart by colour as
    // well as by path.
    for (int rarity = 0; rarity <= 5; ++rarity) {
        package.file(jqv::gacha::generateReplaceImagePath(rarity),
                     png(20, 20, engine::Color4B(40 * rarity, 200, 120, 255)));
    }
    package.file("sound/se/" + jqv::MultiID(std::string("100_000_00006")).toString() + ".wav", "sound")
        .file("gui/gacha/production/png/capsule.png", png(30, 30, engine::Color4B(220, 220, 220, 255)))
        .file("gui/gacha/production/png/backdrop.png", png(60, 60, engine::Color4B(20, 20, 60, 255)))
        .file("gui/gacha/boxgacha/group/grp_a.png", png(20, 20, engine::Color4B(250, 90, 90, 255)))
        .file("gui/gacha/boxgacha/group/grp_b.png", png(20, 20, engine::Color4B(90, 90, 250, 255)))
        .file("gui/gacha/frame.png", frame)
        .file("gui/gacha/button.png", png(160, 60, engine::Color4B(40, 150, 70, 255)))
        .file("gui/gacha/title.png", png(600, 60, engine::Color4B(200, 120, 40, 255)))
        .file("gui/gacha/gacha_result_itemlist.lua", layout("gacha_result_itemlist.lua", resultLeftOut))
        .file("gui/gacha/gacha_webview.lua", layout("gacha_webview.lua", webLeftOut));
}

// The picture each capsule shows, by capsule number; capsules left empty are missing.
inline std::map<int, std::string> capsulePictures(jqv::GachaProductionWindow& window)
{
    std::map<int, std::string> pictures;
    jqv::FlashPlayer* pPlayer = window.getFlashPlayer();
    // Without a player the map is empty, the same answer as for a flash whose capsules are all
    // empty. Callers that need the difference wait for getFlashPlayer() first.
    if (pPlayer == nullptr) {
        return pictures;
    }
    for (jqv::FlashImageInstance* pInstance : pPlayer->getImageInstances()) {
        // An image may have no clip, or a clip without a resource; both lead to an empty linkage
        // name and are passed over below.
        const auto* pClip = pInstance->getClip() ? pInstance->getClip()->getResourceClip() : nullptr;
        const std::string linkage = pClip ? pClip->getLinkageName() : "";
        // Besides skipping what belongs to no capsule, this check is what allows back() and
        // front() further down, which are undefined on an empty string or list.
        if (linkage.empty() || pInstance->getSprites().empty()) {
            continue;
        }
        const auto& pTexture = pInstance->getSprites().front()->getTexture();
        // '9' - '0' gives 9 for "result_09". A sprite without a texture is entered with an empty
        // path, so it stays distinct from a capsule that is missing from the map.
        pictures[linkage.back() - '0'] = pTexture ? pTexture->getPath() : "";
    }
    return pictures;
}

// An avatar preview that stands still: the gacha's and the gift box's screens show no avatar.
class StillAvatarPreview : public jqv::EquipmentAvatarPreview {
public:
    void setRootComponent(const std::shared_ptr<jqv::gui::Component>& /*pRoot*/) override {}
    void setParent(jqv::gui::Component* /*pParent*/) override {}
    void setVisible(bool /*visible*/) override {}
    void applyShape(const jqv::ShapeInfo& /*shape*/) override {}
    void applyShapeMotionObject(int /*motionObject*/) override {}
    void applyShapeSites(const std::vector<jqv::AvatarTrippleID>& /*sites*/) override {}
    void refresh() override {}
};

// The equipment icons as plain components with a touch button; every set-up, detail request and
// detail close is recorded, the item box count is drawn as "count/capacity", and the plain detail
// window and the auto-select option window open nothing.
class RecordingEquipmentView : public jqv::EquipmentViewPort {
public:
    // What the windows set on one icon. Unlike the other flags, locked starts as true, so a test
    // can see whether a window really unlocked the icon.
    struct Icon {
        jqv::EquipmentIconInfo info;
        bool gift = false;
        bool specialRarity = false;
        bool locked = true;
    };

    jqv::gui::Component* createIcon() override
    {
        jqv::gui::Component* pIcon = jqv::gui::Component::create();
        pIcon->setContentSize(engine::Size(90.0f, 90.0f));
        // The red value follows the number of icons made before: 60 for the first, 210 for the
        // sixth, then 60 again. Six icons side by side thus have six different colours.
        auto* pFace =
            jqv::gui::SolidColorRectangle::create(static_cast<std::uint8_t>(60 + 30 * (icons.size() % 6)),
                                                  140, 200, 255, engine::Size(90.0f, 90.0f));
        pFace->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pIcon->addChildComponent(pFace);
        jqv::gui::Button* pButton = jqv::gui::Button::create();
        // getTouchButton finds the button by this name, so the two must be changed together.
        pButton->setName("TouchButton");
        pButton->setContentSize(engine::Size(90.0f, 90.0f));
        pButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pButton->setTouchEnabled(true);
        pIcon->addChildComponent(pButton);
        // Both lists grow together and nothing is removed from either: the same index means the
        // same icon. Records therefore outlive the windows, and a test that opens several windows
        // counts back from the end.
        icons.emplace_back();
        m_components.push_back(pIcon);
        return pIcon;
    }
    void setupIcon(jqv::gui::Component& icon, const jqv::EquipmentIconInfo& info) override
    {
        of(icon).info = info;
    }
    void setLocked(jqv::gui::Component& icon, bool locked) override { of(icon).locked = locked; }
    void setGift(jqv::gui::Component& icon, bool gift) override { of(icon).gift = gift; }
    void setEnabledSpecialRarityIcon(jqv::gui::Component& icon, bool enabled) override
    {
        of(icon).specialRarity = enabled;
    }
    void setTouchOff(jqv::gui::Component& icon) override
    {
        if (jqv::gui::Button* pButton = getTouchButton(icon)) {
            pButton->setTouchEnabled(false);
        }
    }
    jqv::gui::Button* getTouchButton(jqv::gui::Component& icon) override
    {
        return icon.findChildComponentByName<jqv::gui::Button>("TouchButton");
    }
    // Requests are kept in the order they arrive. The overload below, which takes an item summary,
    // leaves no trace in the list.
    void openDetailWindow(const jqv::EquipmentDetailRequest& request) override { details.push_back(request); }
    void openDetailWindow(const jqv::ItemSummary& /*item*/, bool /*imaginary*/) override {}
    void closeDetailWindow() override { ++detailCloses; }
    std::shared_ptr<jqv::EquipmentAvatarPreview> createAvatarPreview() override
    {
        return std::make_shared<StillAvatarPreview>();
    }
    void refreshItemBoxCount(jqv::gui::Component& /*display*/, jqv::gui::Label& label, std::uint32_t count,
                             std::uint32_t capacity) override
    {
        label.setText(std::to_string(count) + "/" + std::to_string(capacity));
    }
    void openAutoSelectOptionWindow(const jqv::AutoSelectOptionRequest& /*request*/) override {}
    void closeAutoSelectOptionWindow() override {}

    std::vector<Icon> icons;
    std::vector<jqv::EquipmentDetailRequest> details;
    int detailCloses = 0;

private:
    // Finds the record by comparing addresses. A component that this view did not create gets the
    // record of the newest icon, which requires that at least one icon was created.
    Icon& of(jqv::gui::Component& icon)
    {
        for (std::size_t at = 0; at < m_components.size(); ++at) {
            if (m_components[at] == &icon) {
                return icons[at];
            }
        }
        return icons.back();
    }

    std::vector<const jqv::gui::Component*> m_components;
};

// The gacha fixture with the window stack on a root over the screen, the production flash, the
// pictures and the window layouts.
class GachaWindowFixture : public GachaFixture {
protected:
    GachaWindowFixture()
    {
        jqv::flash::Engine::initialize();
        auto pView = std::make_unique<RecordingEquipmentView>();
        // The plain pointer has to be taken before the move below, which leaves pView empty.
        m_pView = pView.get();
        jqv::FeaturePorts::install<jqv::EquipmentViewPort>(std::move(pView));
    }

    ~GachaWindowFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        // The root exists only after startWindows; a test that never called it has nothing to
        // detach.
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        m_pWindowRoot.reset();
        // This gives up the installed view, so m_pView must not be used from here on. The windows
        // were closed above because they hold icons made by it.
        jqv::FeaturePorts::install<jqv::EquipmentViewPort>(nullptr);
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // The files (the production flash and the layouts' parts named left out when asked), then the window
    // stack.
    void startWindows(bool withFlash = true, const std::string& resultLeftOut = "",
                      const std::string& webLeftOut = "")
    {
        addWindowFiles(
            package(),
            [](int width, int height, const engine::Color4B& color) { return png(width, height, color); },
            png(30, 30, framePixel), withFlash, resultLeftOut, webLeftOut);
        // Comes after the files, so that the gacha and the windows find the complete package when
        // they start.
        startGacha();
        m_pWindowRoot = jqv::cc_make_shared(addRoot(3));
        m_pWindowRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pWindowRoot->setContentSize(engine::Size(720.0f, 1280.0f));
        jqv::gui::WindowManager::linkToRender(m_pWindowRoot);
    }

    // A gacha record with just the fields that the production reads in these tests. Both group
    // icons are set even when box is false; their names match grp_a.png and grp_b.png from
    // addWindowFiles.
    static std::shared_ptr<jqv::GachaInfoOne> gachaOf(int gachaID, bool box = false, const char* effect = "")
    {
        GmClProto::t_GachaList record;
        record.iGachaId = gachaID;
        record.is_box_gacha = box;
        record.production_effect = effect;
        GmClProto::box_gacha_icon_t first;
        first.category = 1;
        first.image_name = "grp_a";
        GmClProto::box_gacha_icon_t second;
        second.category = 2;
        second.image_name = "grp_b";
        record.icons.add(first);
        record.icons.add(second);
        return std::make_shared<jqv::GachaInfoOne>(record);
    }

    // Not owned: the view belongs to FeaturePorts from the constructor until the destructor
    // installs nullptr.
    RecordingEquipmentView* m_pView = nullptr;
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
};

} // namespace gachatest
