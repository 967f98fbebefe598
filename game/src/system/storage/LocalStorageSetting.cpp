#include "system/storage/LocalStorageSetting.h"

#include "resource/FileSystem.h"

namespace jqv {

namespace {

using HierarchizedData = LocalStorageUserAccessor::Setting::HierarchizedData;

// Keys and values may hold any text a feature stored; escaping keeps the file valid JSON. Base64
// text and digits come out unchanged.
void appendQuoted(const std::string& text, std::string& out)
{
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += ch;
        }
    }
    out += '"';
}

void appendNode(const HierarchizedData& node, std::string& out);

void appendMembers(const HierarchizedData& node, bool first, std::string& out)
{
    for (const auto& [key, pChild] : node.children) {
        if (key == LocalStorageUserAccessor::kVersionKey) {
            continue;
        }
        if (!first) {
            out += ',';
        }
        appendQuoted(key, out);
        out += ':';
        appendNode(*pChild, out);
        first = false;
    }
}

void appendNode(const HierarchizedData& node, std::string& out)
{
    if (node.children.empty()) {
        appendQuoted(node.value, out);
        return;
    }
    out += '{';
    appendMembers(node, true, out);
    out += '}';
}

void applyTo(HierarchizedData& node, const json11::Json& json)
{
    if (json.is_string()) {
        node.value = json.string_value();
        node.children.clear();
        return;
    }
    for (const auto& [key, member] : json.object_items()) {
        auto& pChild = node.children[key];
        if (!pChild) {
            pChild = std::make_shared<HierarchizedData>();
        }
        applyTo(*pChild, member);
    }
}

} // namespace

LocalStorageUserAccessor::Setting::Setting(std::string path)
    : m_path(std::move(path)), m_pRoot(std::make_shared<HierarchizedData>())
{
}

const HierarchizedData* LocalStorageUserAccessor::Setting::find(const std::vector<std::string>& keys) const
{
    const HierarchizedData* pNode = m_pRoot.get();
    for (const std::string& key : keys) {
        const auto found = pNode->children.find(key);
        if (found == pNode->children.end()) {
            return nullptr;
        }
        pNode = found->second.get();
    }
    return pNode;
}

void LocalStorageUserAccessor::Setting::set(const std::vector<std::string>& keys, const std::string& text)
{
    HierarchizedData* pNode = m_pRoot.get();
    for (const std::string& key : keys) {
        auto& pChild = pNode->children[key];
        if (!pChild) {
            pChild = std::make_shared<HierarchizedData>();
        }
        pNode = pChild.get();
    }
    pNode->value = text;
    pNode->children.clear();
    m_dirty = true;
}

void LocalStorageUserAccessor::Setting::apply(const json11::Json& json)
{
    applyTo(*m_pRoot, json);
}

std::string LocalStorageUserAccessor::Setting::toText(const std::string& serviceVersion) const
{
    std::string text = "{";
    appendQuoted(kVersionKey, text);
    text += ':';
    appendQuoted(serviceVersion, text);
    appendMembers(*m_pRoot, false, text);
    text += '}';
    return text;
}

bool LocalStorageUserAccessor::Setting::save(const std::string& serviceVersion)
{
    if (!m_dirty) {
        return true;
    }
    const std::string text = toText(serviceVersion);
    if (!FileSystem::WriteFile(m_path, text.data(), static_cast<unsigned>(text.size()))) {
        return false;
    }
    m_dirty = false;
    return true;
}

} // namespace jqv
