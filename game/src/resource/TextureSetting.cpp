#include "resource/TextureSetting.h"

#include "base/logging/Log.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include <boost/xpressive/xpressive.hpp>

#include <cstddef>
#include <iterator>

namespace jqv {

namespace {

const char* const kSettingsPath = "graphicSettings/texture/Textures_setting.json";

struct MatchBudgetExhausted {};

// Steps through a path's characters like a pointer, counting each step against the match's budget.
class BudgetedIterator {
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    BudgetedIterator() = default;
    BudgetedIterator(const char* pPosition, std::size_t* pStepsLeft)
        : m_pPosition(pPosition), m_pStepsLeft(pStepsLeft)
    {
    }

    reference operator*() const { return *m_pPosition; }
    pointer operator->() const { return m_pPosition; }
    BudgetedIterator& operator++()
    {
        spend();
        ++m_pPosition;
        return *this;
    }
    BudgetedIterator operator++(int)
    {
        BudgetedIterator before = *this;
        ++*this;
        return before;
    }
    BudgetedIterator& operator--()
    {
        spend();
        --m_pPosition;
        return *this;
    }
    BudgetedIterator operator--(int)
    {
        BudgetedIterator before = *this;
        --*this;
        return before;
    }
    bool operator==(const BudgetedIterator& other) const { return m_pPosition == other.m_pPosition; }
    bool operator!=(const BudgetedIterator& other) const { return m_pPosition != other.m_pPosition; }

private:
    void spend()
    {
        if (*m_pStepsLeft == 0) {
            throw MatchBudgetExhausted();
        }
        --*m_pStepsLeft;
    }

    const char* m_pPosition = nullptr;
    std::size_t* m_pStepsLeft = nullptr;
};

} // namespace

// One list's expressions joined into one, matched over whole paths within the step budget.
class TextureSetting::PathList {
public:
    enum class Match { kWhole, kNot, kUndecided };

    // None when the value is no array, or the joined expression is too long, holds a comment group
    // or does not compile (all logged). The expression library never finishes reading a comment
    // group that holds "*", "+" or "?", so no comment group is read.
    static std::unique_ptr<PathList> compile(const json11::Json& list, const char* listName)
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
            if (joined.size() > kMaxListLength) {
                log::push(log::Resource, log::Error, "[TextureSetting] The %s is longer than %zu characters.",
                          listName, kMaxListLength);
                return nullptr;
            }
        }
        if (joined.find("(?#") != std::string::npos) {
            log::push(log::Resource, log::Error, "[TextureSetting] The %s holds a comment group \"(?#\".",
                      listName);
            return nullptr;
        }
        try {
            auto compiled = std::make_unique<PathList>();
            compiled->m_expression = boost::xpressive::basic_regex<BudgetedIterator>::compile(joined);
            return compiled;
        } catch (const boost::xpressive::regex_error& error) {
            log::push(log::Resource, log::Error, "[TextureSetting] The %s does not compile. %s", listName,
                      error.what());
            return nullptr;
        }
    }

    Match matchWhole(const std::string& path) const
    {
        std::size_t stepsLeft = kMatchSteps;
        const BudgetedIterator begin(path.data(), &stepsLeft);
        const BudgetedIterator end(path.data() + path.size(), &stepsLeft);
        try {
            return boost::xpressive::regex_match(begin, end, m_expression) ? Match::kWhole : Match::kNot;
        } catch (const MatchBudgetExhausted&) {
            log::push(log::Resource, log::Error,
                      "[TextureSetting] Matching %s took more than %zu steps; it is not resized.",
                      path.c_str(), kMatchSteps);
            return Match::kUndecided;
        } catch (const boost::xpressive::regex_error& error) {
            // A reference to a rule the list does not define, "(?$name)", compiles and fails only
            // when a match reaches it.
            log::push(log::Resource, log::Error, "[TextureSetting] Matching %s failed; it is not resized. %s",
                      path.c_str(), error.what());
            return Match::kUndecided;
        }
    }

private:
    boost::xpressive::basic_regex<BudgetedIterator> m_expression;
};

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
    return s_pInstance && s_pInstance->isNecessaryToResize(path);
}

bool TextureSetting::isNecessaryToResize(const std::string& path) const
{
    // A black-list match that is given up keeps the texture as it is, like one that matched.
    if (m_pBlackList && m_pBlackList->matchWhole(path) != PathList::Match::kNot) {
        return false;
    }
    return m_pWhiteList && m_pWhiteList->matchWhole(path) == PathList::Match::kWhole;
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
    m_pWhiteList = PathList::compile(resize["white_list"], "white list");
    m_pBlackList = PathList::compile(resize["black_list"], "black list");
}

} // namespace jqv
