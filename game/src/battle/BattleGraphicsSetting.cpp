/*
 * Loads JSON lists per graphics level and answers from them whether a named battle effect is
 * shown. Setting a level empties both lists and requests several files, whose contents are merged
 * as they arrive. A non-empty white list decides alone; otherwise the merged black list does. The
 * static functions work on the instance made by initialize and fall back to a default answer
 * without it.
 */
#include "battle/BattleGraphicsSetting.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"
#include "system/option/OptionSetting.h"

#include <algorithm>

namespace jqv {

namespace {

// Indexed by GraphicsLevel, so the words must stay in the order of the enum.
constexpr const char* kLevelWords[] = {"low", "medium", "high", "best"};

void appendStrings(const json11::Json& list, std::vector<std::string>& names)
{
    for (const json11::Json& item : list.array_items()) {
        if (item.is_string()) {
            names.push_back(item.string_value());
        }
    }
}

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::unique_ptr<BattleGraphicsSetting> BattleGraphicsSetting::s_pInstance;

void BattleGraphicsSetting::initialize()
{
    if (!s_pInstance) {
        s_pInstance = std::make_unique<BattleGraphicsSetting>();
    }
}

void BattleGraphicsSetting::terminate()
{
    if (s_pInstance) {
        s_pInstance->m_blackList.clear();
        s_pInstance->m_whiteList.clear();
    }
    s_pInstance.reset();
}

std::string BattleGraphicsSetting::getFilePath(int level)
{
    // Keeps the index inside kLevelWords: 7 becomes 3 and gives "best", -1 becomes 0 and gives
    // "low".
    const int clamped = std::clamp(level, static_cast<int>(Low), static_cast<int>(Best));
    return std::string(k_settingFileFront) + kLevelWords[clamped] + k_settingExtension;
}

void BattleGraphicsSetting::setBattleGraphicsLevel(int level)
{
    if (!s_pInstance) {
        return;
    }
    s_pInstance->m_level =
        static_cast<GraphicsLevel>(std::clamp(level, static_cast<int>(Low), static_cast<int>(Best)));
    s_pInstance->loadGraphicsSetting();
}

void BattleGraphicsSetting::loadSetting()
{
    OptionSetting options;
    if (!options.loadDrawing()) {
        options.resetDefaultValueDrawing();
    }
    setBattleGraphicsLevel(options.getGraphicsSetting().battleEffectQuality);
}

void BattleGraphicsSetting::loadGraphicsSetting()
{
    m_whiteList.clear();
    m_blackList.clear();
    // Raised before the loads start, so even a callback that runs inside load already carries the
    // current number.
    const std::uint64_t generation = ++m_generation;
    // Medium (1) requests the medium, high and best files, and only the medium one counts as the
    // own level.
    for (int level = m_level; level <= Best; ++level) {
        const bool ownLevel = level == m_level;
        ResourceManager::load<Json11Resource>(
            getFilePath(level), [generation, ownLevel](const std::shared_ptr<Resource>& pResource) {
                onLoadSettingFile(generation, ownLevel, pResource);
            });
    }
}

void BattleGraphicsSetting::onLoadSettingFile(std::uint64_t generation, bool ownLevel,
                                              const std::shared_ptr<Resource>& pResource)
{
    // The instance may be gone by the time a file answers, which is why the callback is static and
    // captures no object pointer.
    if (!s_pInstance || s_pInstance->m_generation != generation) {
        return;
    }
    const std::shared_ptr<Json11Resource> pJson = resourceCast<Json11Resource>(pResource);
    if (!pJson || !pJson->isSucceed()) {
        log::push(log::Battle, log::Warning, "BattleGraphicsSetting: a setting file did not load");
        return;
    }
    s_pInstance->applySettingFile(ownLevel, pJson->getJson());
}

void BattleGraphicsSetting::applySettingFile(bool ownLevel, const json11::Json& json)
{
    if (ownLevel) {
        // json11 gives 0 for a missing or non-numeric value, so an own-level file without this key
        // sets the cache time to 0 in place of the default.
        m_resourceCacheTime = json["resource_cache_time"].int_value();
        if (json["white_list"].is_array()) {
            m_whiteList.clear();
            appendStrings(json["white_list"], m_whiteList);
        }
    }
    // Appended without clearing, because several files contribute and may answer in any order; a
    // name listed twice does not change the lookup.
    if (json["black_list"].is_array()) {
        appendStrings(json["black_list"], m_blackList);
    }
}

bool BattleGraphicsSetting::shouldBattleEffectShow(const std::string& name)
{
    return !s_pInstance || s_pInstance->shouldEffectShow(name);
}

bool BattleGraphicsSetting::shouldEffectShow(const std::string& name) const
{
    // Empty means no white list applies, both before the own file has answered and when that file
    // lists no names.
    if (m_whiteList.empty()) {
        return !isFileInBlackList(name);
    }
    return isFileInWhiteList(name);
}

bool BattleGraphicsSetting::isFileInBlackList(const std::string& name) const
{
    return contains(m_blackList, name);
}

bool BattleGraphicsSetting::isFileInWhiteList(const std::string& name) const
{
    return contains(m_whiteList, name);
}

std::vector<std::string> BattleGraphicsSetting::getBlackList()
{
    return s_pInstance ? s_pInstance->m_blackList : std::vector<std::string>();
}

std::vector<std::string> BattleGraphicsSetting::getWhiteList()
{
    return s_pInstance ? s_pInstance->m_whiteList : std::vector<std::string>();
}

int BattleGraphicsSetting::getResourceCacheLength()
{
    return s_pInstance ? s_pInstance->m_resourceCacheTime : 0;
}

} // namespace jqv
