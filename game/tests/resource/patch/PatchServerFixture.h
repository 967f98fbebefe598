/*
 * Plays the server side of patching for the tests and prepares the client's cache directory on
 * disk. Files are put first and become listed when publishList is called, so changes to the tree
 * need a new publish before a client can see them in the list. What is listed and what is served
 * can be made to differ, which is how tests produce bodies that fail their checks. Requests are
 * read back from the server to show what was fetched and how often.
 */
#pragma once

#include "PatchTestSupport.h"

#include "resource/patch/PatchEnvironment.h"

#include "testing/files/TemporaryDirectory.h"
#include "testing/http/HttpServer.h"

#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace patchtest {

// A patch server on 127.0.0.1 serving a tree of files below "/patch/" with its file list, and a
// cache directory for the client.
class PatchServerFixture {
public:
    struct ServedFile {
        std::string content;
        std::int32_t lastUpdateTime = 1600000000;
        // Listed with these instead of the content's own hash and size when set.
        std::string listedHash;
        // A negative size means the content's own. Zero is a real listed size.
        std::int64_t listedSize = -1;
    };

    // The root ends in a slash because other paths are made by plain concatenation. It is built
    // from m_directory, which therefore has to be declared before it.
    PatchServerFixture() : m_root(m_directory.path() + "/cache/")
    {
        // Writing a file is what brings the cache directory into being.
        m_directory.writeFile("cache/.keep", "");
        m_environment.retryPause = std::chrono::milliseconds(0);
        // Holds a pointer to this fixture, so copies of the environment must not be used once the
        // fixture is gone. The value is atomic so that a test can change it while another thread
        // asks.
        m_environment.storageFreeBytes = [this](const std::string&) { return m_freeBytes.load(); };
    }

    const std::string& root() const { return m_root; }
    std::string patchDirectory() const { return m_root + "patch/"; }
    std::string url() const { return m_server.url("/patch/"); }
    testkit::HttpServer& server() { return m_server; }
    jqv::patcher::PatchEnvironment& environment() { return m_environment; }
    void setFreeBytes(std::int64_t bytes) { m_freeBytes.store(bytes); }

    // Serves the file and lists it in the next published list.
    void put(const std::string& path, const ServedFile& file)
    {
        // Replaces an earlier file of the same path, both here and in the server's answers.
        m_files[path] = file;
        m_server.answer("/patch/" + path, httpAnswer(200, file.content));
    }
    void put(const std::string& path, const std::string& content)
    {
        ServedFile file;
        file.content = content;
        put(path, file);
    }
    // Takes the file out of the next list only. The server goes on answering its path.
    void remove(const std::string& path) { m_files.erase(path); }

    // For "a.txt" with the content "abc" and nothing overridden, the line is the content's hash
    // followed by " 3 ./a.txt 1600000000" and a newline.
    std::string listLine(const std::string& path, const ServedFile& file) const
    {
        const std::string hash = file.listedHash.empty() ? sha1Hex(file.content) : file.listedHash;
        const std::int64_t size =
            file.listedSize >= 0 ? file.listedSize : static_cast<std::int64_t>(file.content.size());
        return hash + " " + std::to_string(size) + " ./" + path + " " + std::to_string(file.lastUpdateTime) +
               "\n";
    }

    // Publishes the list of every file put, followed by extra raw lines.
    std::string publishList(const std::string& extraLines = std::string())
    {
        std::string list;
        // The map is sorted by path, so the order of the lines does not depend on the order of the
        // puts.
        for (const auto& [path, file] : m_files) {
            list += listLine(path, file);
        }
        list += extraLines;
        m_server.answer("/patch/filelist.txt", httpAnswer(200, list));
        return list;
    }

    std::string localFile(const std::string& path) const { return readFile(patchDirectory() + path); }
    std::string writeLocal(const std::string& path, const std::string& content) const
    {
        return m_directory.writeFile("cache/patch/" + path, content);
    }
    std::string writeInCache(const std::string& path, const std::string& content) const
    {
        return m_directory.writeFile("cache/" + path, content);
    }
    const testkit::TemporaryDirectory& directory() const { return m_directory; }

    std::vector<std::string> requestedPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : m_server.requests()) {
            paths.push_back(request.path());
        }
        return paths;
    }
    // Counts exact matches below "/patch/", whatever the outcome of the request.
    std::size_t requestsFor(const std::string& path) const
    {
        std::size_t count = 0;
        for (const auto& request : m_server.requests()) {
            count += request.path() == "/patch/" + path ? 1 : 0;
        }
        return count;
    }

private:
    testkit::TemporaryDirectory m_directory{"patch"};
    std::string m_root;
    testkit::HttpServer m_server;
    std::map<std::string, ServedFile> m_files;
    jqv::patcher::PatchEnvironment m_environment;
    // Starts at 2 to the power of 40 bytes, one tebibyte, so space is plentiful unless a test
    // lowers it.
    std::atomic<std::int64_t> m_freeBytes{std::int64_t(1) << 40};
};

} // namespace patchtest
