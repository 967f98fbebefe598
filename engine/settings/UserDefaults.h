#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// The user's key-value store, kept in memory and written by flush() to "user_defaults.json" in the
// writable directory as one JSON object of strings (integers as decimal text). The file holds
// tokens, so it is written through a temporary file and a rename, readable by the user only.
// A file that does not parse is logged, kept aside with ".bad" appended and the store starts empty.
class UserDefaults {
public:
    static constexpr const char* kFileName = "user_defaults.json";

    // Absent (null) while no writable directory is set.
    static UserDefaults* getInstance();
    // Drops the store without flushing; the next getInstance reads the file again.
    static void destroyInstance();

    std::string getStringForKey(const std::string& key,
                                const std::string& defaultValue = std::string()) const;
    // A missing value, or one that is not a whole decimal int, gives the default.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void deleteValueForKey(const std::string& key);

    // Writes the whole store; false (and logged) when the file could not be written.
    bool flush();

    const std::string& filePath() const { return m_filePath; }

private:
    explicit UserDefaults(std::string filePath);

    void load();
    void keepCorruptFileAside(const std::string& reason);

    // Guards s_pInstance.
    static std::mutex s_instanceMutex;
    static std::unique_ptr<UserDefaults> s_pInstance;

    std::string m_filePath;
    std::map<std::string, std::string> m_values;
};

} // namespace engine
