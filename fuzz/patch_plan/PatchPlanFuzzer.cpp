// Runs one patch over a hostile server file list, a hostile local list and a patch folder of any
// files, served by a local patch server, then asks the cache it leaves for every listed path. The
// first byte says whether the run is partial; then, cut by zero bytes: the served files, the server
// list, the local list, the files already in the patch folder (files are "path<TAB>content" lines),
// the delay rules and the pre-download rules. A list line whose digest or size is "=" gets the
// digest or size of the named file (served for the server list, in the folder for the local one),
// so the lists can agree with the files. Whatever the lists say, nothing outside the patch folder
// but the patcher's own lists changes, and the cache claims a file only when the server lists it and
// it lies in the folder at the listed size; a complete full run leaves every listed file claimed, and
// a file fetched on demand is the listed one.
#include "base/schedule/Synchronizer.h"
#include "resource/FileList.h"
#include "resource/ListPath.h"
#include "resource/patch/PatchCache.h"
#include "resource/patch/Patcher.h"
#include "resource/patch/sha2.h"

#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/http/HttpServer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using jqv::patcher::Patcher;
using jqv::patcher::RunningState;
using jqv::resource::internal::FileInfo;

using Files = std::map<std::string, std::string>;

constexpr const char* kDelayRulePath = "system/delay_download.txt";
constexpr const char* kPreRulePath = "system/pre_download.txt";
// The patcher's own files beside the patch folder.
const char* const kOwnFiles[] = {"locallist.txt", "filelist.txt", "filelist.hash", "filelist.txt.tmp"};

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

std::vector<std::string> sectionsOf(const std::uint8_t* pData, std::size_t size, std::size_t count)
{
    std::vector<std::string> sections(count);
    std::size_t section = 0;
    for (std::size_t at = 0; at < size; ++at) {
        if (pData[at] == 0 && section + 1 < count) {
            ++section;
        } else {
            sections[section].push_back(static_cast<char>(pData[at]));
        }
    }
    return sections;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char character : text) {
        if (character == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(character);
        }
    }
    lines.push_back(line);
    return lines;
}

// "path<TAB>content" lines; a line without a tab names an empty file.
Files filesOf(const std::string& text)
{
    Files files;
    for (const std::string& line : linesOf(text)) {
        const std::size_t tab = line.find('\t');
        const std::string path = line.substr(0, tab);
        if (!path.empty()) {
            files[path] = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        }
    }
    return files;
}

std::string sha1Of(const std::string& content)
{
    sha2 digest;
    return digest.GetHash(sha2::kSha1, reinterpret_cast<const unsigned char*>(content.data()),
                          static_cast<unsigned int>(content.size()));
}

// Fills in the "=" digests and sizes of the lines that name one of the files.
std::string resolved(const std::string& list, const Files& files)
{
    std::string text;
    for (const std::string& line : linesOf(list)) {
        std::vector<std::string> tokens;
        std::size_t begin = 0;
        for (std::size_t end = 0; end <= line.size(); ++end) {
            if (end == line.size() || line[end] == ' ') {
                tokens.push_back(line.substr(begin, end - begin));
                begin = end + 1;
            }
        }
        const auto named =
            tokens.size() > 2 && tokens[2].size() > 2 ? files.find(tokens[2].substr(2)) : files.end();
        if (named != files.end()) {
            tokens[0] = tokens[0] == "=" ? sha1Of(named->second) : tokens[0];
            tokens[1] = tokens[1] == "=" ? std::to_string(named->second.size()) : tokens[1];
        }
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            text += (i > 0 ? " " : "") + tokens[i];
        }
        text += "\n";
    }
    return text;
}

std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Leaves out a file whose folder is a file already.
void write(const fs::path& path, const std::string& content)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) {
        std::ofstream(path, std::ios::binary) << content;
    }
}

// Every file below the folder but the patch folder and the patcher's lists, with its content.
Files outsideThePatch(const fs::path& folder, const fs::path& patch)
{
    Files files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
         ++entry) {
        if (entry->path() == patch) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string name = entry->path().filename().string();
        const bool own = entry->path().parent_path() == patch.parent_path() &&
                         std::any_of(std::begin(kOwnFiles), std::end(kOwnFiles),
                                     [&name](const char* pOwn) { return name == pOwn; });
        if (entry->is_regular_file() && !own) {
            files[entry->path().string()] = contentOf(entry->path());
        }
    }
    return files;
}

// Polls the state as the patch scene does: a run that fails before its downloads emits nothing.
RunningState finalState()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Patcher::getState() < jqv::patcher::kRunningStateCompleted) {
        require(std::chrono::steady_clock::now() < deadline);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return Patcher::getState();
}

testkit::HttpAnswer answerOf(const std::string& body)
{
    testkit::HttpAnswer answer;
    answer.body = body;
    return answer;
}

// The server list as the patcher reads it, by path, without the files it never patches.
std::map<std::string, FileInfo> listedOf(const std::string& list)
{
    std::vector<unsigned char> bytes(list.begin(), list.end());
    std::list<FileInfo> entries;
    jqv::resource::internal::ParseFileList(bytes, entries);
    std::map<std::string, FileInfo> listed;
    for (const FileInfo& entry : entries) {
        listed[entry.path] = entry;
    }
    for (const char* pName : {"hostentry.json", "servicehost.json", "servicehost.json.ios",
                              "servicehost.json.android", "servicehost.json.windows"}) {
        listed.erase(pName);
    }
    return listed;
}

bool isClaimable(const fs::path& file, const FileInfo& entry)
{
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) == entry.size;
}

// Asks the cache, as the resource loader thread does, for the listed files it does not hold; a file
// it then claims is the listed one.
void fetchOnDemand(engine::testing::Harness& harness, jqv::patcher::PatchCache& cache, const fs::path& patch,
                   const std::map<std::string, FileInfo>& listed)
{
    constexpr int kMostFetches = 8;
    std::vector<std::string> wanted{"not/listed.txt"};
    for (const auto& [path, entry] : listed) {
        if (!cache.hasFile(path) && wanted.size() < kMostFetches) {
            wanted.push_back(path);
        }
    }
    for (const std::string& path : wanted) {
        bool fetched = false;
        std::thread loader([&cache, &path, &fetched] { fetched = cache.downloadWhenIsNotCached(path); });
        loader.join();
        const auto entry = listed.find(path);
        require(fetched == cache.hasFile(path));
        require(!fetched || (entry != listed.end() && isClaimable(patch / path, entry->second) &&
                             sha1Of(contentOf(patch / path)) == entry->second.hash));
    }
    // The indicator's calls the fetches posted run on the main thread.
    harness.step();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    static engine::testing::Harness harness;
    static const bool s_started = [] {
        // Every refused line and failed download would fill the run's output.
        engine::setLogSink([](const std::string&) {});
        jqv::patcher::PatchEnvironment environment;
        environment.retryPause = std::chrono::milliseconds(0);
        environment.storageFreeBytes = [](const std::string&) { return std::int64_t(1) << 40; };
        environment.setDeviceSleepable = nullptr;
        Patcher::setEnvironment(environment);
        jqv::schedule::Synchronizer::initialize();
        return true;
    }();
    (void)s_started;
    const bool partial = (pData[0] & 1) != 0;
    const std::vector<std::string> sections = sectionsOf(pData + 1, size - 1, 6);
    Files served = filesOf(sections[0]);
    served[kDelayRulePath] = sections[4];
    served[kPreRulePath] = sections[5];
    const Files present = filesOf(sections[3]);
    const std::string remoteList = resolved(sections[1], served);

    const testkit::TemporaryDirectory folder("fuzz-patch-plan");
    const fs::path root = fs::path(folder.path()) / "root";
    const fs::path patch = root / "patch";
    write(fs::path(folder.path()) / "beside.txt", "beside");
    write(root / "settings.txt", "settings");
    write(root / "locallist.txt", resolved(sections[2], present));
    for (const auto& [path, content] : present) {
        if (jqv::resource::IsSafeListPath(path)) {
            write(patch / path, content);
        }
    }
    const Files before = outsideThePatch(folder.path(), patch);

    testkit::HttpServer server;
    server.answer("/patch/filelist.txt", answerOf(remoteList));
    for (const auto& [path, content] : served) {
        server.answer("/patch/" + path, answerOf(content));
    }
    require(Patcher::initialize(root.string() + "/", server.url("/patch/")));
    require(Patcher::start(partial, nullptr, jqv::patcher::Parameters()));
    const RunningState state = finalState();
    Patcher::stop();

    require(outsideThePatch(folder.path(), patch) == before);
    const std::shared_ptr<jqv::patcher::PatchCache> pCache = Patcher::getCache();
    require((pCache != nullptr) == (state == jqv::patcher::kRunningStateCompleted));
    if (pCache) {
        const std::map<std::string, FileInfo> listed = listedOf(remoteList);
        for (const auto& [path, entry] : listed) {
            const bool claimed = pCache->hasFile(path);
            require(!claimed || isClaimable(patch / path, entry));
            require(claimed || partial);
        }
        for (const auto& [path, content] : present) {
            require(!pCache->hasFile(path) || listed.count(path) > 0);
        }
        fetchOnDemand(harness, *pCache, patch, listed);
        require(outsideThePatch(folder.path(), patch) == before);
    }
    Patcher::terminate();
    return 0;
}
