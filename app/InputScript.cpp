/*
 * Turns the text of an input script into a list of steps, or into one message that names the line
 * at fault. A file is read whole, then taken line by line: each line is split into words, and a
 * short-lived reader matches those words against the command's form and fills in one step. The
 * first bad line ends the parse and drops the steps gathered so far, so a caller gets a complete
 * script or none. Component names, scene names and files are not looked up here, only their form
 * is checked. The help text at the end restates this grammar by hand and has to change with it.
 */
#include "InputScript.h"
#include "NumberText.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace vardel {

namespace {

// Used when a swipe or pinch gives no duration; the help text repeats the value as 0.25s.
constexpr double kDefaultGestureSeconds = 0.25;

struct Token {
    std::string text;
    // Keeps a quoted word apart from a bare one with the same text: a quoted "@" starts no frame
    // and a quoted "#" no comment, and the flag tells a component name from a point.
    bool quoted = false;
};

// Words split at spaces; a double-quoted word keeps its spaces, with \" and \\ inside it.
bool splitWords(const std::string& line, std::vector<Token>& tokens, std::string& error)
{
    std::size_t i = 0;
    while (i < line.size()) {
        // A carriage return counts as a space, so lines ending in CR LF leave no stray character
        // on their last word.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        Token token;
        // Quotes count only at the start of a word; inside a bare word they are ordinary
        // characters.
        if (line[i] != '"') {
            const std::size_t end = line.find_first_of(" \t\r", i);
            token.text = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? line.size() : end;
            tokens.push_back(std::move(token));
            continue;
        }
        token.quoted = true;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            // The character after a backslash is taken as it is, so \" does not close the word and
            // \n gives a plain n. A backslash that ends the line is kept, and the quote then
            // counts as unterminated.
            if (line[i] == '\\' && i + 1 < line.size()) {
                ++i;
            }
            token.text += line[i];
        }
        if (i >= line.size()) {
            error = "unterminated quote";
            return false;
        }
        // Steps over the closing quote. An empty pair of quotes still yields a token, with empty
        // text, which the readers reject themselves.
        ++i;
        tokens.push_back(std::move(token));
    }
    return true;
}

bool parseNumber(const std::string& text, float& value)
{
    return parseNumberText(text, value) && std::isfinite(value);
}

// "X,Y" in screen pixels.
bool parsePoint(const std::string& text, InputScript::Point& point)
{
    // Splits at the first comma, so "360,640" gives x 360 and y 640. When only y fails, x has
    // already been written; no limit to the screen's size is applied.
    const std::size_t comma = text.find(',');
    return comma != std::string::npos && parseNumber(text.substr(0, comma), point.x) &&
           parseNumber(text.substr(comma + 1), point.y);
}

// "1.5s": positive seconds.
bool parseSeconds(const std::string& text, double& seconds)
{
    float value = 0.0f;
    // The length check rejects a lone "s", which has no number before it. `seconds` is written
    // only on success, so "0s" leaves it untouched.
    if (text.size() < 2 || text.back() != 's' || !parseNumber(text.substr(0, text.size() - 1), value) ||
        value <= 0.0f) {
        return false;
    }
    seconds = value;
    return true;
}

bool parseFrame(const std::string& text, std::uint64_t& frame)
{
    return parseNumberText(text, frame) && frame > 0;
}

// Reads one line's words after its command into a step; false with `error` set.
class StepReader {
public:
    // Writes through the reference, so the step must outlive the reader. There must be at least
    // one token, since read() takes the first as the command.
    StepReader(std::vector<Token> tokens, InputScript::Step& step) : m_tokens(std::move(tokens)), m_step(step)
    {
    }

    bool read(std::string& error)
    {
        const std::string command = m_tokens.front().text;
        m_next = 1;
        // The frame is read before the command is looked at, so "@ F" is accepted after any
        // command and the readers below start at the word behind it.
        if (!readFrame(error)) {
            return false;
        }
        using Kind = InputScript::Step::Kind;
        bool done = false;
        if (command == "tap") {
            m_step.kind = Kind::Tap;
            done = readTarget(error);
        } else if (command == "hold") {
            m_step.kind = Kind::Hold;
            // Each reader moves m_next past what it took, so the order of the calls is the order
            // of the words, and && stops at the first failure with its message intact.
            done = readTarget(error) && readSeconds(false, error);
        } else if (command == "swipe") {
            m_step.kind = Kind::Swipe;
            done = readPoint(m_step.point, error) && readPoint(m_step.to, error) && readSeconds(true, error);
        } else if (command == "pinch") {
            m_step.kind = Kind::Pinch;
            done = readPoint(m_step.point, error) && readDistance(m_step.fromDistance, error) &&
                   readDistance(m_step.toDistance, error) && readSeconds(true, error);
        } else if (command == "back") {
            m_step.kind = Kind::Back;
            done = true;
        } else if (command == "text") {
            m_step.kind = Kind::Text;
            done = readWord(true, "a quoted text", error);
        } else if (command == "wait-scene") {
            m_step.kind = Kind::WaitScene;
            done = readWord(false, "a scene name", error);
        } else if (command == "wait-for") {
            m_step.kind = Kind::WaitFor;
            done = readWaitTarget(error);
        } else if (command == "wait") {
            m_step.kind = Kind::Wait;
            done = readSeconds(false, error);
        } else if (command == "shot") {
            m_step.kind = Kind::Shot;
            done = readWord(false, "a file name", error);
        } else {
            error = "unknown command \"" + command + "\"";
            return false;
        }
        // Words left over are an error, as in "back now". Checked only after success, so that a
        // reader's own message is not replaced.
        if (done && m_next < m_tokens.size()) {
            error = "unexpected \"" + m_tokens[m_next].text + "\"";
            return false;
        }
        return done;
    }

private:
    bool readFrame(std::string& error)
    {
        // No "@" is fine and leaves atFrame unset. The sign must be a word of its own: "@ 900"
        // moves m_next from 1 to 3, while "@900" is left for the next reader.
        if (m_next >= m_tokens.size() || m_tokens[m_next].quoted || m_tokens[m_next].text != "@") {
            return true;
        }
        std::uint64_t frame = 0;
        if (m_next + 1 >= m_tokens.size() || !parseFrame(m_tokens[m_next + 1].text, frame)) {
            error = "expected a frame from 1 after @";
            return false;
        }
        m_step.atFrame = frame;
        m_next += 2;
        return true;
    }

    // A quoted component name or a point.
    bool readTarget(std::string& error)
    {
        if (m_next < m_tokens.size() && m_tokens[m_next].quoted) {
            return readComponent(error);
        }
        return readPoint(m_step.point, error);
    }

    // A point or a quoted component name, for a wait.
    bool readWaitTarget(std::string& error)
    {
        if (m_next < m_tokens.size() && m_tokens[m_next].quoted) {
            return readComponent(error);
        }
        if (!readPoint(m_step.point, error)) {
            // Replaces readPoint's message, which would mention only one of the two forms allowed
            // here.
            error = "expected a quoted component name or a point X,Y";
            return false;
        }
        return true;
    }

    bool readComponent(std::string& error)
    {
        if (m_next >= m_tokens.size() || !m_tokens[m_next].quoted) {
            error = "expected a quoted component name";
            return false;
        }
        m_step.component = m_tokens[m_next++].text;
        if (m_step.component.empty()) {
            error = "empty component name";
            return false;
        }
        return true;
    }

    bool readPoint(InputScript::Point& point, std::string& error)
    {
        if (m_next >= m_tokens.size() || m_tokens[m_next].quoted ||
            !parsePoint(m_tokens[m_next].text, point)) {
            error = "expected a point X,Y";
            return false;
        }
        ++m_next;
        return true;
    }

    bool readDistance(float& distance, std::string& error)
    {
        // Zero is allowed, and the two distances of a pinch may come in either order, to spread or
        // to close.
        if (m_next >= m_tokens.size() || !parseNumber(m_tokens[m_next].text, distance) || distance < 0.0f) {
            error = "expected a finger distance in pixels";
            return false;
        }
        ++m_next;
        return true;
    }

    bool readSeconds(bool optional, std::string& error)
    {
        // The default applies only when no word is left; a word that is there but is no duration
        // fails, even where the duration is optional.
        if (optional && m_next >= m_tokens.size()) {
            m_step.seconds = kDefaultGestureSeconds;
            return true;
        }
        if (m_next >= m_tokens.size() || !parseSeconds(m_tokens[m_next].text, m_step.seconds)) {
            error = "expected a duration such as 1.5s";
            return false;
        }
        ++m_next;
        return true;
    }

    // With `quoted` false both forms are accepted, so a file name with spaces can be put in
    // quotes. Empty text is refused either way; `what` completes the message.
    bool readWord(bool quoted, const char* what, std::string& error)
    {
        if (m_next >= m_tokens.size() || (quoted && !m_tokens[m_next].quoted) ||
            m_tokens[m_next].text.empty()) {
            error = std::string("expected ") + what;
            return false;
        }
        m_step.text = m_tokens[m_next++].text;
        return true;
    }

    std::vector<Token> m_tokens;
    std::size_t m_next = 1;
    InputScript::Step& m_step;
};

} // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error)
{
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, as `continue` still runs the increment, so the
    // number matches the file's own lines.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::vector<Token> tokens;
        std::string problem;
        if (!splitWords(line, tokens, problem)) {
            error = "line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        // A bare token has at least one character, so front() is valid here; the quoted test comes
        // first because a quoted one may be empty. Only a "#" that starts the line's first word
        // makes a comment.
        if (tokens.empty() || (!tokens.front().quoted && tokens.front().text.front() == '#')) {
            continue;
        }
        Step step;
        step.line = number;
        if (!StepReader(std::move(tokens), step).read(problem)) {
            error = "line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        script.m_steps.push_back(std::move(step));
    }
    // Text without any step is a valid script with an empty list.
    return script;
}

std::optional<InputScript> InputScript::read(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the input script " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string problem;
    std::optional<InputScript> script = parse(text.str(), problem);
    if (!script) {
        error = path + ": " + problem;
    }
    return script;
}

// Adjacent literals join into one static string, so the caller has nothing to free. A command
// added to StepReader::read needs its line here as well.
const char* InputScript::form()
{
    return "input script (--input FILE), one step per line, each after the one before it:\n"
           "  tap [@ F] X,Y | \"NAME\"         touch and release in one frame, at a point or a component\n"
           "  hold [@ F] X,Y | \"NAME\" Ds      touch, keep the finger down D seconds or more, release\n"
           "  swipe [@ F] X,Y X,Y [Ds]        drag from one point to the other (default 0.25s)\n"
           "  pinch [@ F] X,Y FROM TO [Ds]    two fingers about X,Y, FROM to TO pixels apart\n"
           "  back [@ F]                      the back key\n"
           "  text \"TEXT\"                     answer the text input dialog (waits for it to open)\n"
           "  wait-scene NAME                 wait for the scene (GameField, Loading, ...) to run\n"
           "  wait-for X,Y | \"NAME\"           wait until a touch at the point reaches an enabled\n"
           "                                  component, or until the component is visible and touchable\n"
           "  wait Ds                         let D seconds of frames run\n"
           "  shot [@ F] FILE                 draw the next frame in pixels and write it as PNG\n"
           "  # a comment\n"
           "Points are screen pixels from the top left of the 720x1280 screen. \"@ F\" waits for frame F\n"
           "(from 1). A component is found by its name once visible and touchable, and touched at the\n"
           "centre of what is seen of it; a row scrolled out of its list is not seen (swipe to it). A step\n"
           "that waits --input-wait frames for its component, point, scene or dialog ends the run with its\n"
           "line number.\n"
           "Example:\n"
           "  tap \"StartButton\"\n"
           "  wait-scene GameField\n"
           "  tap @ 900 360,640\n"
           "  shot field.png\n";
}

} // namespace vardel
