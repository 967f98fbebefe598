// Reads arbitrary bytes as the user defaults file. A file the store cannot use is kept aside and
// the store starts empty; what it read, written back, reads to a store that writes the same text.
#include "engine/files/FileUtils.h"
#include "engine/settings/UserDefaults.h"
#include "testing/files/TemporaryDirectory.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using engine::UserDefaults;

// The first call creates the directory and points the engine's writable path at it; later calls
// only return the path. The fuzz entry calls this before it touches the store.
const std::string& folder()
{
    static const testkit::TemporaryDirectory s_folder("fuzz-user-defaults");
    // Initialised after s_folder, whose path it needs. The static makes the lambda run once per
    // process.
    static const bool s_set = [] {
        engine::FileUtils::getInstance().setWritablePath(s_folder.path());
        return true;
    }();
    static_cast<void>(s_set);
    return s_folder.path();
}

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path)
{
    return std::ifstream(path).good();
}

// What the reopened store writes.
std::string reopenedAndWritten()
{
    UserDefaults::destroyInstance();
    UserDefaults* store = UserDefaults::getInstance();
    if (store == nullptr || !store->flush()) {
        std::abort();
    }
    return contentOf(store->filePath());
}

// An integer counts only if the whole string parses: "42" gives 42, while "42x", "+5" and
// "99999999999" give the default 7. A missing key reads as "absent", which does not parse either.
void checkInteger(const UserDefaults& store)
{
    const std::string text = store.getStringForKey("k", "absent");
    int number = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = !text.empty() && read.ec == std::errc() && read.ptr == text.data() + text.size();
    if (store.getIntegerForKey("k", 7) != (whole ? number : 7)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = folder() + "/" + UserDefaults::kFileName;
    const std::string aside = path + ".bad";
    {
        // The inner scope closes the stream, so the bytes are in the file before the store opens
        // it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    UserDefaults::destroyInstance();
    checkInteger(*UserDefaults::getInstance());
    const bool keptAside = exists(aside);
    if (keptAside && contentOf(aside) != std::string(reinterpret_cast<const char*>(data), size)) {
        std::abort();
    }
    // If the input was kept aside, the store began empty and has to write "{}".
    const std::string first = reopenedAndWritten();
    if (keptAside && first != "{}") {
        std::abort();
    }
    // The second round reads what the first wrote, so the text must already be stable, and no
    // temporary file may stay behind after a flush.
    if (reopenedAndWritten() != first || exists(path + ".tmp")) {
        std::abort();
    }
    // The next input must find neither file: a leftover ".bad" would make keptAside true for an
    // input that was not refused.
    UserDefaults::destroyInstance();
    std::remove(aside.c_str());
    std::remove(path.c_str());
    return 0;
}
