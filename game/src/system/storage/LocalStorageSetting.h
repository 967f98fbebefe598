#pragma once

#include "system/storage/LocalStorageUserAccessor.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace jqv {

// One loaded storage file: a tree of texts, written back as one JSON object.
class LocalStorageUserAccessor::Setting {
public:
    // A node with children is written as an object (its own value is not written); a node
    // without children as a string holding its value.
    struct HierarchizedData {
        std::string value;
        std::unordered_map<std::string, std::shared_ptr<HierarchizedData>> children;
    };

    explicit Setting(std::string path);

    const std::string& getPath() const { return m_path; }
    bool isDirty() const { return m_dirty; }
    HierarchizedData& getRoot() { return *m_pRoot; }

    // The node at the key path, or null when a key is missing.
    const HierarchizedData* find(const std::vector<std::string>& keys) const;
    // Stores the text at the key path, making missing nodes and dropping the node's children.
    void set(const std::vector<std::string>& keys, const std::string& text);
    // Merges a parsed file: strings set values, objects merge by key, anything else is ignored.
    void apply(const json11::Json& json);

    // Writes the file when something changed; false when the write failed, which keeps the
    // setting dirty for the next save.
    bool save(const std::string& serviceVersion);
    std::string toText(const std::string& serviceVersion) const;

private:
    bool m_dirty = false;
    std::string m_path;
    std::shared_ptr<HierarchizedData> m_pRoot;
};

} // namespace jqv
