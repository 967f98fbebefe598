/*
 * Keeps one shared table of colours by name, filled from a JSON file that the resource manager
 * loads and hands to a callback. initialize() must come first: without an instance, lookups log an
 * error and give white, and loads only log. Until the first callback has run, and after a failed
 * load, the table is empty and lookups fall back to white as well.
 */
#include "sprite/color/JQVColor.h"

#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace jqv {

namespace {

const char* const kColorFilePath = "system/color/jqvcolor.json";

std::string lowerCase(std::string text)
{
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return text;
}

// The number as an integer, of which only the low 8 bits are kept; numbers beyond the 32-bit
// range are first clamped to it, and anything that is no number counts as 0.
std::uint8_t lowByte(const json11::Json& value)
{
    // json11 gives 0 here for a value that is not a number, a missing array element included.
    const double number = value.number_value();
    if (!std::isfinite(number)) {
        return 0;
    }
    // Converting a double outside the 32-bit range to an integer is undefined, so the clamp must
    // come before the cast. 1e12 becomes 2147483647, whose low byte is 255.
    const double clamped = std::fmax(std::fmin(number, std::numeric_limits<std::int32_t>::max()),
                                     std::numeric_limits<std::int32_t>::min());
    // The cast drops the fraction, and the mask wraps rather than saturates: 300 gives 44, and -1
    // gives 255.
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(clamped) & 0xFF);
}

void logNotInitialized()
{
    log::push(log::Utility, log::Error, "[JQVColor] not initialized.");
}

} // namespace

const engine::Color3B JQVColor::kDefaultColor(255, 255, 255);

std::shared_ptr<JQVColor> JQVColor::s_pInstance;

void JQVColor::initialize()
{
    terminate();
    s_pInstance = std::make_shared<JQVColor>();
    loadColor();
}

void JQVColor::terminate()
{
    s_pInstance.reset();
}

void JQVColor::loadColor()
{
    if (!s_pInstance) {
        logNotInitialized();
        return;
    }
    // An instance replaced before the file arrives is not called back.
    std::weak_ptr<JQVColor> pSelf = s_pInstance;
    ResourceManager::load<Json11Resource>(kColorFilePath,
                                          [pSelf](const std::shared_ptr<Resource>& pResource) {
                                              // The locked pointer keeps the instance alive
                                              // through the call, even if the static one is reset
                                              // meanwhile.
                                              if (const std::shared_ptr<JQVColor> pColors = pSelf.lock()) {
                                                  pColors->onLoadCompleteResource(pResource);
                                              }
                                          });
}

void JQVColor::reload()
{
    if (!s_pInstance) {
        logNotInitialized();
        return;
    }
    // The instance and its old colours stay, and go on answering until the callback clears them.
    ResourceManager::unload(kColorFilePath);
    loadColor();
}

engine::Color3B JQVColor::getColor(const std::string& name)
{
    if (!s_pInstance) {
        logNotInitialized();
        return kDefaultColor;
    }
    const std::string key = lowerCase(name);
    const auto found = s_pInstance->m_colors.find(key);
    if (found == s_pInstance->m_colors.end()) {
        log::push(log::Utility, log::Error, "[%s] color not Found. Return the DefaultColor.", key.c_str());
        return kDefaultColor;
    }
    return found->second;
}

void JQVColor::onLoadCompleteResource(const std::shared_ptr<Resource>& pResource)
{
    m_colors.clear();
    const std::shared_ptr<Json11Resource> pFile = resourceCast<Json11Resource>(pResource);
    if (!pFile || !pFile->isSucceed()) {
        log::push(log::Utility, log::Error, "[JQVColor][onLoadCompleteResource] Failed load %s",
                  kColorFilePath);
        return;
    }
    // Entries stored before an exception stay in the table; the rest of the file is skipped.
    try {
        for (const json11::Json& entry : pFile->getJson().array_items()) {
            const std::string name = json::tryGetJson11Value<std::string>(entry["name"]);
            const json11::Json& rgb = entry["rgb"];
            // A repeated name keeps its last colour.
            m_colors[name] = engine::Color3B(lowByte(rgb[0]), lowByte(rgb[1]), lowByte(rgb[2]));
        }
    } catch (const std::invalid_argument& error) {
        log::push(log::Utility, log::Error, "--error loadSettings() %s", error.what());
    }
}

} // namespace jqv
