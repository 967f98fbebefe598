/*
 * Answers the app's Java calls on a desktop: package and directory settings, launch link, a
 * file-backed keychain, mail and browser, system facts and text measuring. The constructor
 * prepares the directories, registers a handler for each method, and creates the billing, location
 * and push helpers, which share one Java thread. Handlers read the settings directly, while opened
 * pages, the sleep and exit flags and keychain file access are guarded by one mutex. The public
 * queries report what the handlers recorded.
 */
#include "standin/java/DesktopJavaSide.h"

#include "engine/loop/Director.h"
#include "engine/text/FontBackend.h"
#include "engine/text/TextLayout.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace standin {

namespace {

constexpr const char* kApplicationUtility = "com/tornav/jqv/application/ApplicationUtility";
constexpr const char* kNativeIntent = "com/tornav/jqv/intent/NativeIntent";
constexpr const char* kKeychain = "com/tornav/jqv/keychain/Keychain";
constexpr const char* kNativeMailer = "com/tornav/jqv/nativemailer/NativeMailer";
constexpr const char* kNativeBrowser = "com/tornav/jqv/nativebrowser/NativeBrowser";
constexpr const char* kSystemInformation = "com/tornav/jqv/systeminformation/SystemInformation";
constexpr const char* kProcessInformation = "com/tornav/jqv/systeminformation/ProcessInformation";
constexpr const char* kFontUtility = "com/tornav/jqv/FontUtility";
// JNI descriptor of a method that takes nothing and returns a string.
constexpr const char* kStringGetter = "()Ljava/lang/String;";

// Ends a non-empty path with a slash, so that "data" becomes "data/" and a file name can simply be
// appended. An empty path stays empty and creates nothing.
std::string asDirectory(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    if (!path.empty()) {
        std::error_code error;
        // The error code overload keeps a failure from throwing; the path is returned either way,
        // so trouble surfaces only when a file there is used.
        std::filesystem::create_directories(path, error);
        ::chmod(path.c_str(), 0700);
    }
    return path;
}

// Keychain lines are "key=value" with '%', '=' and line breaks written as %XX.
std::string escape(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '%' || c == '=' || c == '\n' || c == '\r') {
            // Room for the percent sign, two hex digits and the terminator. As an example, "a=b"
            // is written as "a%3Db".
            char code[4];
            std::snprintf(code, sizeof(code), "%%%02X", static_cast<unsigned char>(c));
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string unescape(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must still lie within the text; a percent sign too close to the end is taken
        // as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// A file that cannot be opened yields an empty map, so the first run needs no special case. Lines
// without an equals sign are ignored, and the later of two lines with the same key wins.
std::map<std::string, std::string> readKeychain(const std::string& path)
{
    std::map<std::string, std::string> entries;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Escaping leaves no equals sign inside a key or value, so the first one is the separator.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            entries[unescape(line.substr(0, equals))] = unescape(line.substr(equals + 1));
        }
    }
    return entries;
}

// Written to a file of mode 0600 beside it and renamed over it, so a crash leaves the old file.
bool writeKeychain(const std::string& path, const std::map<std::string, std::string>& entries)
{
    const std::string temporary = path + ".tmp";
    // New files ask for mode 0666, and this mask reduces that to 0600 from the moment of creation.
    // The mask belongs to the whole process, so both ways out below restore it.
    const mode_t previous = ::umask(0077);
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [key, value] : entries) {
            out << escape(key) << '=' << escape(value) << '\n';
        }
        // Closing flushes the buffer, so a full disk may show only now; testing the stream earlier
        // could let a truncated file replace the good one.
        out.close();
        if (!out) {
            ::umask(previous);
            std::remove(temporary.c_str());
            return false;
        }
    }
    ::umask(previous);
    // The temporary file lies in the same directory, so the rename stays on one file system and
    // replaces the old file in one step.
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// The resident and data sizes of this process from procfs, in bytes.
std::string processMemoryJson()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    long long residentKb = 0;
    long long dataKb = 0;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string name;
        long long value = 0;
        // Lines whose second field is not a number leave value at 0, which does no harm because
        // only the two sizes picked out below are used.
        fields >> name >> value;
        if (name == "VmRSS:") {
            residentKb = value;
        } else if (name == "VmData:") {
            dataKb = value;
        }
    }
    const long long used = residentKb * 1024;
    // The limit is raised to the resident size when the data size is smaller, so the free figure
    // is never negative.
    const long long limit = std::max(dataKb * 1024, used);
    std::ostringstream json;
    json << R"({"native":{"limit":)" << limit << R"(,"used":)" << used << R"(,"free":)" << (limit - used)
         << R"(},"dalvik":{"limit":0,"total":0,"used":0,"free":0}})";
    return json.str();
}

// Returns two sides in one integer, width in the upper 16 bits and height in the lower: 100 by 20
// gives 100 * 65536 + 20 = 6553620. Fractions are cut off, and a width of 32768 or more makes the
// result negative, so a reader should mask after shifting.
std::int32_t packSize(float width, float height)
{
    const auto clamp = [](float side) {
        // Clamping comes before the conversion, because converting a negative or too large float
        // to an unsigned integer is undefined. The upper bound also keeps the height from spilling
        // into the width's bits.
        return static_cast<std::uint32_t>(std::clamp(side, 0.0f, 65535.0f));
    };
    return static_cast<std::int32_t>((clamp(width) << 16) | clamp(height));
}

} // namespace

// The directories are normalised while m_settings is being initialised, so the handlers defined in
// the body see the finished paths.
DesktopJavaSide::DesktopJavaSide(Settings settings)
    : m_settings([&settings] {
          settings.dataDirectory = asDirectory(settings.dataDirectory);
          settings.cacheDirectory = asDirectory(settings.cacheDirectory);
          settings.temporaryDirectory = asDirectory(settings.temporaryDirectory);
          // The lambda holds settings by reference, so without std::move the return would copy it.
          return std::move(settings);
      }())
{
    defineApplication();
    defineIntent();
    defineKeychain();
    defineMailerAndBrowser();
    defineSystemInformation();
    // The three helpers are handed the Java thread by reference, so m_pJavaThread must already be
    // set at this point.
    m_pBilling = std::make_unique<DesktopBillingProcessor>(*this, *m_pJavaThread);
    m_pLocation = std::make_unique<DesktopLocationContract>(*this, *m_pJavaThread);
    m_pPush = std::make_unique<DesktopPushContract>(*this, *m_pJavaThread);
    defineFontUtility();
}

void DesktopJavaSide::defineApplication()
{
    const std::pair<const char*, const std::string*> getters[] = {
        {"getPackageName", &m_settings.packageName},
        {"getStoreVersion", &m_settings.storeVersion},
        {"getServiceVersion", &m_settings.serviceVersion},
        {"getDataDirectory", &m_settings.dataDirectory},
        {"getCacheDirectory", &m_settings.cacheDirectory},
        {"getTmpDirectory", &m_settings.temporaryDirectory},
    };
    for (const auto& getter : getters) {
        // The table is local and ends with this function, so the handler captures the pointer to
        // the setting itself. That member has to stay in place for as long as calls can arrive.
        const std::string* pValue = getter.second;
        define(kApplicationUtility, getter.first, kStringGetter,
               [pValue](const auto&) { return JValue::string(*pValue); });
    }
    // The flag is set before the director is told to end, and the lock is released in between, so
    // code that runs during the ending can query this object without blocking. With no director
    // yet, only the flag records the request.
    define(kApplicationUtility, "exit", "()V", [this](const auto&) {
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_exitRequested = true;
        }
        if (engine::Director::hasInstance()) {
            engine::Director::getInstance().end();
        }
        return JValue();
    });
    // Nothing is launched: the address is recorded in the same list the browser uses, in order of
    // arrival, and the caller is told it worked.
    define(kApplicationUtility, "startActionView", "(Ljava/lang/String;)Z", [this](const auto& arguments) {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_openedPages.push_back(arguments[0].asString());
        return JValue::boolean(true);
    });
    // Reports failure for any request, so callers take the path for an app that could not be
    // opened.
    define(kApplicationUtility, "openOtherAppcationActionView", "(Ljava/lang/String;Ljava/lang/String;)Z",
           [](const auto&) { return JValue::boolean(false); });
}

void DesktopJavaSide::defineIntent()
{
    define(kNativeIntent, "getCurrentURI", kStringGetter, [this](const auto&) {
        // A missing launch link is a Java null, which keeps it distinct from a link that is
        // present but empty.
        return m_settings.launchUri ? JValue::string(*m_settings.launchUri) : JValue::null();
    });
}

// Plain concatenation works because the data directory already ends with a slash.
std::string DesktopJavaSide::keychainPath() const
{
    return m_settings.dataDirectory + "keychain.txt";
}

void DesktopJavaSide::defineKeychain()
{
    define(kKeychain, "read", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
           [this](const auto& arguments) {
               std::lock_guard<std::mutex> lock(m_stateMutex);
               const auto entries = readKeychain(keychainPath());
               const auto found = entries.find(arguments[0].asString());
               // The second argument is the caller's default, returned when the key is missing.
               // The file is read afresh on each call, so nothing is cached between calls.
               return JValue::string(found == entries.end() ? arguments[1].asString() : found->second);
           });
    define(kKeychain, "write", "(Ljava/lang/String;Ljava/lang/String;)Z", [this](const auto& arguments) {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // The whole file is read, changed and rewritten under the lock; without it, two writers
        // could each start from the old content and one entry would be lost.
        auto entries = readKeychain(keychainPath());
        entries[arguments[0].asString()] = arguments[1].asString();
        // Without a data directory the write is skipped and reported as failed.
        return JValue::boolean(!m_settings.dataDirectory.empty() && writeKeychain(keychainPath(), entries));
    });
}

void DesktopJavaSide::defineMailerAndBrowser()
{
    // The body carries the hand-over code: the desktop composer keeps nothing of it.
    define(kNativeMailer, "open", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
           [](const auto&) { return JValue::boolean(true); });
    define(kNativeBrowser, "open", "(Ljava/lang/String;)Z", [this](const auto& arguments) {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_openedPages.push_back(arguments[0].asString());
        return JValue::boolean(true);
    });
}

void DesktopJavaSide::defineSystemInformation()
{
    define(kSystemInformation, "getOSVersion", kStringGetter, [](const auto&) {
        utsname name{};
        // Gives the system name and release, such as "Linux" followed by the kernel release, and
        // falls back to plain "Linux" if uname fails.
        return JValue::string(::uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "Linux");
    });
    // The machine's type only, never its host name: the text goes into the session token request.
    define(kSystemInformation, "getDeviceModel", kStringGetter, [](const auto&) {
        utsname name{};
        // On a 64-bit PC this gives "desktop-x86_64".
        return JValue::string(std::string("desktop-") + (::uname(&name) == 0 ? name.machine : "unknown"));
    });
    define(kSystemInformation, "setDeviceSleepable", "(Z)V", [this](const auto& arguments) {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_sleepable = arguments[0].asBoolean();
        return JValue();
    });
    define(kProcessInformation, "getProcessMemoryInfo", kStringGetter,
           [](const auto&) { return JValue::string(processMemoryJson()); });
}

void DesktopJavaSide::defineFontUtility()
{
    define(kFontUtility, "MeasureText", "(Ljava/lang/String;Ljava/lang/String;III)I",
           [](const auto& arguments) {
               const float fontSize = static_cast<float>(arguments[2].asInt());
               // Negative limits count as 0. For the height, 0 means no limit.
               const float maxWidth = static_cast<float>(std::max(0, arguments[3].asInt()));
               const float maxHeight = static_cast<float>(std::max(0, arguments[4].asInt()));
               const engine::Size size = engine::TextLayout::measure(
                   arguments[0].asString(), engine::FontBackend::current(), fontSize, maxWidth);
               // A text 40 high is reported as 30 under a limit of 30, and as 40 under a limit of
               // 0. Only the reported height is cut; the layout was measured without knowing this
               // limit.
               const float height = maxHeight > 0.0f ? std::min(size.height, maxHeight) : size.height;
               return JValue::integer(packSize(size.width, height));
           });
}

DesktopJavaSide::~DesktopJavaSide()
{
    // The answers still queued run before the stand-ins they belong to go.
    m_pJavaThread.reset();
}

std::vector<std::string> DesktopJavaSide::openedPages() const
{
    // The list is copied under the lock, so the caller can go through it while handlers keep
    // adding pages.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_openedPages;
}

bool DesktopJavaSide::isDeviceSleepable() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_sleepable;
}

bool DesktopJavaSide::isExitRequested() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_exitRequested;
}

} // namespace standin
