#include "resource/TextureSetting.h"

#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"
#include "system/logging/Log.h"

#include <boost/xpressive/xpressive.hpp>

namespace jqv {

namespace {

const char* const kSettingsPath = "graphicSettings/texture/Textures_setting.json";

// The list's expressions joined into one; none when the value is no array or the joined
// expression does not compile (that is logged).
std::unique_ptr<boost::xpressive::sregex> compileList(const json11::Json& list, const char* listName)
{
    if (!list.is_array()) {
        return nullptr;
    }
    std::string joined;
    for (std::size_t i = 0; i < list.array_items().size(); ++i) {
        if (i > 0) {
            joined += "|";
        }
        joined += list.array_items()[i].string_value();
    }
    try {
        return std::make_unique<boost::xpressive::sregex>(boost::xpressive::sregex::compile(joined));
    } catch (const boost::xpressive::regex_error& error) {
        log::push(log::Resource, log::Error, "[TextureSetting] The %s does not compile. %s", listName,
                  error.what());
        return nullptr;
    }
}

bool matchesWhole(const std::unique_ptr<boost::xpressive::sregex>& pList, const std::string& path)
{
    return pList && boost::xpressive::regex_match(path, *pList);
}

} // namespace

std::shared_ptr<TextureSetting> TextureSetting::s_pInstance;

TextureSetting::TextureSetting() = default;

TextureSetting::~TextureSetting() = default;

void TextureSetting::initialize()
{
    terminate();
    s_pInstance = std::make_shared<TextureSetting>();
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
    if (!s_pInstance || matchesWhole(s_pInstance->m_pBlackList, path)) {
        return false;
    }
    return matchesWhole(s_pInstance->m_pWhiteList, path);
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
    m_pWhiteList.reset();
    m_pBlackList.reset();
    const std::shared_ptr<Json11Resource> pSettings = resourceCast<Json11Resource>(pResource);
    if (!pSettings) {
        log::push(log::Resource, log::Error, "[TextureResource][onSettingTextureFile] Failed to load json");
        return;
    }
    const json11::Json& resize = pSettings->getJson()["resize"];
    m_pWhiteList = compileList(resize["white_list"], "white list");
    m_pBlackList = compileList(resize["black_list"], "black list");
}

} // namespace jqv
