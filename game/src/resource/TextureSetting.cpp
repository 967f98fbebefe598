/*
 * Decides which textures may be down-scaled and holds the scale to use. One shared instance keeps
 * the scale and two compiled path lists. Loading is asynchronous: the settings file is requested,
 * and its arrival replaces both lists at once, so until then queries answer with the lists held
 * before. The static functions forward to the instance and have a neutral answer when there is
 * none.
 */
#include "resource/TextureSetting.h"

#include "base/logging/Log.h"
#include "resource/PathExpression.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include <cstddef>

namespace jqv {

namespace {

const char* const kSettingsPath = "graphicSettings/texture/Textures_setting.json";

// One list's expressions joined into one; none when the value is no array, or the joined
// expression is too long or refused (both logged).
std::unique_ptr<PathExpression> compileList(const json11::Json& list, const char* listName)
{
    if (!list.is_array()) {
        return nullptr;
    }
    std::string joined;
    for (std::size_t i = 0; i < list.array_items().size(); ++i) {
        if (i > 0) {
            // The entries become alternatives of one expression: "a" and "b" give "a|b". An entry
            // that is not a string reads as empty text in json11.
            joined += "|";
        }
        joined += list.array_items()[i].string_value();
        // Checked inside the loop, separators included, so joining stops at the first entry that
        // passes the limit.
        if (joined.size() > TextureSetting::kMaxListLength) {
            log::push(log::Resource, log::Error, "[TextureSetting] The %s is longer than %zu characters.",
                      listName, TextureSetting::kMaxListLength);
            return nullptr;
        }
    }
    std::string why;
    std::unique_ptr<PathExpression> pList = PathExpression::compile(joined, why);
    if (!pList) {
        log::push(log::Resource, log::Error, "[TextureSetting] The %s %s.", listName, why.c_str());
    }
    return pList;
}

PathExpression::Match matchWhole(const PathExpression& list, const std::string& path)
{
    std::string why;
    const PathExpression::Match match = list.matchWhole(path, why);
    // The log line holds for both callers: the black list rejects on anything but kNot, and the
    // white list accepts nothing but kWhole.
    if (match == PathExpression::Match::kUndecided) {
        log::push(log::Resource, log::Error, "[TextureSetting] Matching %s %s; it is not resized.",
                  path.c_str(), why.c_str());
    }
    return match;
}

} // namespace

std::shared_ptr<TextureSetting> TextureSetting::s_pInstance;

// Constructor and destructor are defined here, where PathExpression is a complete type, because
// the unique_ptr members need that to delete it.
TextureSetting::TextureSetting() = default;

TextureSetting::~TextureSetting() = default;

void TextureSetting::initialize()
{
    terminate();
    s_pInstance = std::make_shared<TextureSetting>();
    // Loading cannot move into the constructor: weak_from_this works only once a shared_ptr owns
    // the object.
    s_pInstance->loadTextureSetting();
}

void TextureSetting::terminate()
{
    s_pInstance.reset();
}

void TextureSetting::reload()
{
    if (!s_pInstance) {
        return;
    }
    ResourceManager::unload(kSettingsPath);
    // The scale and the old lists stay in use until the file arrives.
    s_pInstance->loadTextureSetting();
}

float TextureSetting::getScale()
{
    return s_pInstance ? s_pInstance->m_scale : 1.0f;
}

void TextureSetting::setScale(float scale)
{
    if (s_pInstance) {
        s_pInstance->m_scale = scale;
    }
}

bool TextureSetting::isNecessaryToResizeTexture(const std::string& path)
{
    return s_pInstance && s_pInstance->isNecessaryToResize(path);
}

bool TextureSetting::isNecessaryToResize(const std::string& path) const
{
    // A black-list match that is given up keeps the texture as it is, like one that matched.
    if (m_pBlackList && matchWhole(*m_pBlackList, path) != PathExpression::Match::kNot) {
        return false;
    }
    return m_pWhiteList && matchWhole(*m_pWhiteList, path) == PathExpression::Match::kWhole;
}

void TextureSetting::loadTextureSetting()
{
    // An instance replaced before the file arrives is not called back.
    std::weak_ptr<TextureSetting> pSelf = weak_from_this();
    ResourceManager::load<Json11Resource>(kSettingsPath, [pSelf](const std::shared_ptr<Resource>& pResource) {
        if (const std::shared_ptr<TextureSetting> pSetting = pSelf.lock()) {
            pSetting->onSettingResizeTextureFile(pResource);
        }
    });
}

void TextureSetting::onSettingResizeTextureFile(const std::shared_ptr<Resource>& pResource)
{
    // Cleared before the cast is checked, so a failed load leaves no white list and nothing is
    // resized.
    m_pWhiteList.reset();
    m_pBlackList.reset();
    const std::shared_ptr<Json11Resource> pSettings = resourceCast<Json11Resource>(pResource);
    if (!pSettings) {
        log::push(log::Resource, log::Error, "[TextureResource][onSettingTextureFile] Failed to load json");
        return;
    }
    // A missing key yields a null Json, which compileList turns into no list.
    const json11::Json& resize = pSettings->getJson()["resize"];
    m_pWhiteList = compileList(resize["white_list"], "white list");
    m_pBlackList = compileList(resize["black_list"], "black list");
}

} // namespace jqv
