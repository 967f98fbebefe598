// The grow result and the option result presenting for 600 frames after their opening, against a
// frame with one empty scheduled callback, drawn and with the window stack hidden (logic only).
// Every case counts the heap allocations of its frames, and how many of a presentation's 600 frames
// allocate at all.
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/tests/item_fusion/FusionLayouts.h"
#include "game/tests/item_gui/detail/DetailLayouts.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "flash/engine/FlashEngine.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "gui/Gui.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/FusionItemOne.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item_fusion/grow/FusionGrowResult.h"
#include "item_fusion/option/FusionGrowOptionIconAttach.h"
#include "item_fusion/option/FusionGrowOptionResult.h"
#include "resource/ResourceManager.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each pass of a benchmark steps this many frames inside its timed region. The same number scales
// the count of allocating frames back to one presentation, so the two uses have to stay in step.
constexpr int kFrames = 600;

// None opens no window and schedules the empty callback instead. GrowResultLevelsUp differs from
// GrowResult only in the experience fields of its items, and OptionResultWithEffect from
// OptionResult only in the effect file written to the package.
enum class Screen { None, GrowResult, GrowResultLevelsUp, OptionResult, OptionResultWithEffect };
// Drawn on the recording device, or with the window stack hidden so that only the logic runs.
enum class Draw { On, Off };

// Its update does nothing, so a frame that calls it costs the scheduler's call and the rest of the
// frame loop, which is the base the result screens are measured against.
class Empty : public engine::Ref {
public:
    static Empty* create() { return engine::finishCreate(new Empty(), true); }
    void update(float) {}
};

// The grown item: attack up by 26 and three skills a level up, and with experience the item's level
// from 10 to 13 as well.
jqv::FusionItemOne grown(int attack, int level, bool after = false, bool withExperience = false)
{
    jqv::ItemOne item(std::make_shared<jqv::ItemSrcOne>());
    item.status.attack = attack;
    // The totals agree with the levels at 100 experience a level: 10 * 100 + 20 = 1020 before and
    // 13 * 100 + 40 = 1340 after. The cap of 50 keeps both levels below it. Without experience
    // these fields keep their defaults.
    if (withExperience) {
        item.level = after ? 13 : 10;
        item.exp = after ? 40 : 20;
        item.nextLevelRequiredExp = 100;
        item.absoluteExp = after ? 1340 : 1020;
        item.levelCap = 50;
    }
    // The ids 1 to 3 are the same before and after, so each skill has its counterpart in the other
    // item and only its level differs.
    for (int id = 1; id <= 3; ++id) {
        jqv::SkillOne skill;
        skill.name = "Skill " + std::to_string(id);
        skill.skillID = jqv::MultiID(static_cast<std::uint32_t>(id));
        skill.level = level;
        item.skills.push_back(skill);
    }
    return jqv::FusionItemOne(item);
}

// An item with the first option and two skill lines, or without an option.
jqv::FusionItemOne optioned(bool withOption)
{
    jqv::ItemOne item(std::make_shared<jqv::ItemSrcOne>());
    item.status.attack = 100;
    // Without an option both coreDetails and coreInfo stay as a new item has them, which is the
    // state the option result starts from.
    if (withOption) {
        jqv::CoreDetail core;
        core.name = "Keen";
        item.coreDetails.push_back(core);
        // The option's name goes into coreDetails, while its skill lines and its attack of 26 go
        // into coreInfo, so both have to be filled for an item with an option.
        for (const char* line : {"Fire Edge", "Sharp"}) {
            jqv::CoreSkill skill;
            skill.name = line;
            item.coreInfo.skills.push_back(skill);
        }
        item.coreInfo.status.attack = 26;
    }
    return jqv::FusionItemOne(item);
}

// The option icon's effect: one second, looping its second half.
std::string optionEffect()
{
    // The constant serves as the document's rate and as the layer's length, so changing it keeps
    // the effect at one second: 60 frames at a rate of 60, split at frame 30.
    constexpr int kRate = 60;
    qxan::data::Document document = testkit::flashDocument(90, 90, kRate);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "glow", kRate);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kRate / 2, kRate);
    // The label sits on the second half, which begins at frame 30, and marks where the loop goes
    // back to.
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, kRate / 2, kRate / 2, kRate)
        .set_label("[loopFrame]");
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// The GUI toolkit over the fusion fixture layouts, with the window stack on the scene.
class ResultStage {
public:
    explicit ResultStage(bool withEffect)
    {
        // One picture of 4 by 4 pixels with four bytes each is encoded once and written under
        // every picture path, so the pictures' contents do not differ between screens.
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
        const std::vector<std::uint8_t> png = engine::testing::encodePng(4, 4, pixels);
        resourcetest::StorageContents package;
        for (const std::string& path : detailtest::codePictures()) {
            package.file(path, std::string(png.begin(), png.end()));
        }
        package.file(detailtest::kPicture, std::string(png.begin(), png.end()))
            .file("gui/fusion/grow/gousei04_popup_skill.png", std::string(png.begin(), png.end()))
            .file("gui/Equipment/equipment_icon.lua", detailtest::iconLayout())
            .file("gui/fusion/guiFusionStatusView.lua", fusiontest::statusView())
            .file("gui/fusion/grow/guiFusionGrowResultExpGauge.lua", fusiontest::resultGauge())
            .file("gui/fusion/grow/guiFusionGrowResultSkillFrame.lua", fusiontest::resultSkillFrame())
            .file("gui/fusion/grow/guiFusionGrowResult.lua", fusiontest::growResult())
            .file("gui/fusion/grow/guiFusionGrowOptionFrameOne.lua", fusiontest::optionFrameOne())
            .file("gui/fusion/grow/guiFusionGrowOptionFrame.lua", fusiontest::optionFrame())
            .file("gui/fusion/grow/guiFusionGrowOptionResult.lua", fusiontest::optionResult())
            .file("json_resource/fusion_texts.json", fusiontest::kTexts);
        // The effect has to be decided before the package is written below, which is why the
        // constructor takes the flag. For the other screens the file is absent from the package.
        if (withEffect) {
            package.file(jqv::FusionGrowOptionIconAttach::kEffectFile, optionEffect());
        }
        package.writeTo(m_package, "", "");
        // The package is on disk by now, and the root has to point at it before the texts and
        // layouts are asked for by their relative paths.
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::flash::Engine::initialize();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        // The old Lua engine is dropped first so that the GUI bindings are opened in a new state
        // and nothing is carried over from an earlier stage in the same process.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::LocalizeText::initialize({"./json_resource/fusion_texts.json"});
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        m_harness.scene().addChild(m_pRoot.get());
        // The windows are shown under this root, which is why hiding the root in setDrawn hides
        // the whole window stack.
        jqv::gui::WindowManager::linkToRender(m_pRoot);
    }

    ~ResultStage()
    {
        // The windows go first, while the root and the managers they use still exist. The managers
        // then end in the reverse of the order in which the constructor started them, with the
        // window factory ended before the Lua engine. Each benchmark call builds its own stage, so
        // whatever is left running here would meet the next initialize.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        jqv::LocalizeText::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::flash::Engine::terminate();
        jqv::ResourceManager::terminate();
        // The pool is cleared after the windows and managers are gone, and before the members, the
        // harness among them, are destroyed.
        jqv::utility::ReleaseObjectPool::clear();
    }

    // Queues the window and runs the frames of its opening; false when it was not made.
    bool open(Screen screen)
    {
        if (screen == Screen::GrowResult || screen == Screen::GrowResultLevelsUp) {
            const bool levelsUp = screen == Screen::GrowResultLevelsUp;
            auto pParam = std::make_shared<jqv::FusionGrowResult::CreateParamNormal>();
            pParam->rectangle = engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F);
            // Both items get the same levelsUp flag, so either both carry experience or neither
            // does. Attack goes from 100 to 126, the gain of 26.
            pParam->before = grown(100, 3, false, levelsUp);
            pParam->after = grown(126, 4, true, levelsUp);
            jqv::gui::WindowManager::createWindow<jqv::FusionGrowResult>(
                nullptr, std::shared_ptr<const jqv::FusionGrowResult::CreateParam>(pParam));
        } else {
            // The item before has no option and the item after has one, so the screen presents an
            // option that was gained. The callback is empty because nothing here follows the
            // result.
            jqv::FusionGrowOptionResult::CreateParam param{optioned(false), optioned(true), [] {}, true};
            jqv::gui::WindowManager::createWindow<jqv::FusionGrowOptionResult>(nullptr, param);
        }
        // The window was only queued above, so frames have to run before it can be looked up. The
        // caller has its timer paused, which keeps these two frames out of the 600.
        m_harness.step(2);
        return screen == Screen::OptionResult || screen == Screen::OptionResultWithEffect
                   ? jqv::gui::WindowManager::searchWindow<jqv::FusionGrowOptionResult>() != nullptr
                   : jqv::gui::WindowManager::searchWindow<jqv::FusionGrowResult>() != nullptr;
    }

    engine::testing::Harness& harness() { return m_harness; }
    // This touches only the root, so it can be called before a window is opened and stays in force
    // for each window opened later.
    void setDrawn(bool drawn) { m_pRoot->setVisible(drawn); }

private:
    // The harness is declared first and so destroyed last, which keeps the engine alive while the
    // root and the package directory are released.
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-fusion-result-package"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

// 600 frames of the presentation, from its opening on; the time is per frame.
void presentation(benchmark::State& state, Screen screen, Draw draw = Draw::On)
{
    // One stage serves all passes of a call, so the cost of building the GUI stays outside the
    // loop. Each pass opens and closes its own window.
    ResultStage stage(screen == Screen::OptionResultWithEffect);
    stage.setDrawn(draw == Draw::On);
    engine::RefPtr<Empty> pEmpty(Empty::create());
    std::size_t allocations = 0;
    // Summed over all passes and scaled to one presentation at the end: 90 such frames over two
    // passes give 90 / 1200 * 600 = 45.
    std::size_t allocatingFrames = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (screen == Screen::None) {
            engine::Director::getInstance().getScheduler().scheduleUpdate(pEmpty.get(), 0, false);
        } else if (!stage.open(screen)) {
            // SkipWithError does not leave the loop by itself, so the return has to follow it.
            state.SkipWithError("the window was not made");
            return;
        }
        state.ResumeTiming();
        {
            // The counter is made after the window has opened and ends before the cleanup, so
            // neither the opening nor the closing adds to the counts.
            const engine::testing::AllocationCounter counter;
            for (int frame = 0; frame < kFrames; ++frame) {
                const std::size_t before = counter.getCount();
                stage.harness().step();
                // A frame counts once however much it allocates: going from 5 to 8 allocations
                // adds 1 here and 3 to the total.
                allocatingFrames += counter.getCount() != before ? 1 : 0;
            }
            allocations += counter.getCount();
        }
        frames += kFrames;
        state.PauseTiming();
        // The call is made for every screen, though only None has scheduled the callback in this
        // pass.
        engine::Director::getInstance().getScheduler().unscheduleUpdate(pEmpty.get());
        // The window is closed and two frames run so that the next pass opens a new one and
        // presents it from the start. A window left over would also satisfy the lookup in open.
        jqv::gui::WindowManager::terminateAllWindowSync();
        stage.harness().step(2);
        jqv::utility::ReleaseObjectPool::clear();
        // The loop has to end with the timer running, since the next pass, or the end of the loop,
        // pauses it again.
        state.ResumeTiming();
    }
    // The items are frames, so the reported rate is frames per second.
    state.SetItemsProcessed(frames);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    // The presentation allocates in bursts, as each stage starts its actions and shows new texts; a
    // frame between them allocates nothing.
    state.counters["allocating_frames"] =
        benchmark::Counter(static_cast<double>(allocatingFrames) / static_cast<double>(frames) * kFrames);
}

// The stage is the same as for the other cases, with its root on the scene but no window, so the
// difference from them is the cost of the result window.
void BM_ResultFrameEmptyCallback(benchmark::State& state)
{
    presentation(state, Screen::None);
}
void BM_ResultFrameGrowResult(benchmark::State& state)
{
    presentation(state, Screen::GrowResult);
}
void BM_ResultFrameOptionResult(benchmark::State& state)
{
    presentation(state, Screen::OptionResult);
}

// The difference from the drawn case of the same screen is the cost of drawing it.
void BM_ResultFrameGrowResultLogicOnly(benchmark::State& state)
{
    presentation(state, Screen::GrowResult, Draw::Off);
}
void BM_ResultFrameOptionResultLogicOnly(benchmark::State& state)
{
    presentation(state, Screen::OptionResult, Draw::Off);
}
// With the option icon's effect playing and looping.
void BM_ResultFrameOptionResultWithEffectLogicOnly(benchmark::State& state)
{
    presentation(state, Screen::OptionResultWithEffect, Draw::Off);
}
// With the experience gauge's levels stepping up too.
void BM_ResultFrameGrowResultLevelsUpLogicOnly(benchmark::State& state)
{
    presentation(state, Screen::GrowResultLevelsUp, Draw::Off);
}

// The printed time covers a whole pass of 600 frames, so 60 ms means 0.1 ms a frame.
BENCHMARK(BM_ResultFrameEmptyCallback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultFrameGrowResult)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultFrameOptionResult)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultFrameGrowResultLogicOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultFrameOptionResultLogicOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultFrameOptionResultWithEffectLogicOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultFrameGrowResultLevelsUpLogicOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
