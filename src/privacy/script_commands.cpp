/*
 * Runs the command texts of consent scripts straight from the text, with no parsed form in
 * between. parseCmdList cuts a text into pieces, and parseCmd runs one of them as an assignment or
 * a conditional, whose bracketed group goes back to parseCmdList. Right-hand sides are resolved by
 * toValue and end in a scene element or in the shared consent values. Everything works on views,
 * so the text must stay alive and unchanged until the run returns. A `Failure` is not caught here,
 * and assignments made before it stay made.
 */
#include "privacy/script_commands.h"

#include "privacy/script_reader.h"
#include "runtime/trace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pawkeep::script {
namespace {

// A name added here needs its own branch in runStatic, where the final else stands for
// "btnMainConsent".
constexpr std::string_view kStaticNames[] = {"save", "goto", "tr", "btnMainConsent"};
// The two-character operators come first because checkCondition takes the first entry that it
// finds. With ">" ahead, "a>=1" would be cut into "a" and "=1".
constexpr std::array<std::string_view, 6> kOperators = {"==", "!=", ">=", "<=", ">", "<"};

bool isTokenSeparator(char c) {
    return c == ' ' || c == '\t' || c == ';';
}

bool isStaticName(std::string_view name) {
    return std::ranges::find(kStaticNames, name) != std::end(kStaticNames);
}

/// Runs nothing, and says so.
void rejectMalformed(std::string_view what, std::string_view text) {
    trace("\t!!!\t[CtrlEU]:malformed " + std::string(what) + ": " + std::string(text));
}

// Counts one level of parseCmdList or parseCmd for as long as it lives. Both take a level, so one
// nested conditional uses at least two of the 40.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) {
        if (++depth_ > Commands::kMostDepth) {
            // A constructor that throws gets no destructor call, so it must undo its own
            // increment; otherwise later runs would start too deep.
            --depth_;
            throw Failure("commands nested too deeply");
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

bool isNumberStart(char c) {
    // The cast is needed because `std::isdigit` is undefined for negative `char` values.
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
}

// Cuts at the first dot only: "a.b.c" gives "a" and "b.c". Callers take an empty path as no member
// to reach.
std::pair<std::string_view, std::string_view> splitAtDot(std::string_view token) {
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) {
        return {token, {}};
    }
    return {token.substr(0, dot), token.substr(dot + 1)};
}

// Drops the first step, so a path whose element is not in the scene falls back to a consent value:
// "a.b" becomes "b".
std::string_view globalNameOf(std::string_view token) {
    const std::size_t dot = token.find('.');
    return dot == std::string_view::npos ? token : token.substr(dot + 1);
}

bool compare(std::string_view op, const ConsentValue& left, const ConsentValue& right) {
    if (op == "==" || op == "!=") {
        // Equality goes by text form, not by number. The outer comparison flips the result for
        // "!=": equal texts give true == false, which is false.
        return (textForm(left) == textForm(right)) == (op == "==");
    }
    const double a = numberOf(left);
    const double b = numberOf(right);
    if (std::isnan(a) || std::isnan(b)) {
        return false;
    }
    if (op == ">=") {
        return a >= b;
    }
    if (op == "<=") {
        return a <= b;
    }
    return op == ">" ? a > b : a < b;
}

} // namespace

// `end` must not exceed the size of the text. In "x y = 5" with `end` at the "=", the token is
// "y", and "x" is ignored.
std::string_view tokenBefore(std::string_view text, std::size_t end) {
    while (end > 0 && isTokenSeparator(text[end - 1])) {
        --end;
    }
    std::size_t start = end;
    while (start > 0 && !isTokenSeparator(text[start - 1])) {
        --start;
    }
    return text.substr(start, end - start);
}

std::string_view tokenAfter(std::string_view text, std::size_t begin) {
    while (begin < text.size() && isTokenSeparator(text[begin])) {
        ++begin;
    }
    std::size_t end = begin;
    while (end < text.size() && !isTokenSeparator(text[end])) {
        ++end;
    }
    return text.substr(begin, end - begin);
}

// Cuts after each ";" and each bracketed group, and runs several pieces through itself until a
// single one is left for parseCmd. "a=1;b=2;" becomes "a=1;" and "b=2;". Text after the last cut
// forms no piece, so "a=1" alone runs nothing.
void Commands::parseCmdList(std::string_view text) {
    const DepthGuard guard(depth_);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // The first character of a piece is not examined.
        if (at == start) {
            ++at;
            continue;
        }
        if (text[at] == '[') {
            const std::optional<std::size_t> close = matchingClose(text, at, '[', ']');
            if (!close) {
                throw Failure("a \"[\" without its \"]\"");
            }
            // The piece takes in the "]" and the one character after it, normally a ";". When "]"
            // ends the text, `substr` clamps the length and `start` lands past the end, which
            // stops the loop.
            pieces.push_back(text.substr(start, *close + 2 - start));
            start = at = *close + 2;
        } else if (text[at] == ';') {
            pieces.push_back(text.substr(start, at + 1 - start));
            start = at = at + 1;
        } else {
            ++at;
        }
    }
    if (pieces.size() == 1) {
        parseCmd(text);
    } else {
        for (const std::string_view piece : pieces) {
            parseCmdList(piece);
        }
    }
}

void Commands::parseCmd(std::string_view command) {
    const DepthGuard guard(depth_);
    if (command.empty()) {
        return;
    }
    const std::size_t open = command.find('[');
    std::optional<std::size_t> close;
    if (open != std::string_view::npos) {
        close = matchingClose(command, open, '[', ']');
        if (!close) {
            throw Failure("a \"[\" without its \"]\"");
        }
    }
    if (!close || *close == open + 1) {
        doResult(command);
        return;
    }
    const std::string_view group = command.substr(open + 1, *close - open - 1);
    // The search covers the whole command, group included. Without an "if" the group is run as one
    // assignment and not as a list.
    if (command.find("if") == std::string_view::npos) {
        doResult(group);
        return;
    }
    const std::size_t paren = command.find('(');
    const std::optional<std::size_t> parenClose =
        paren == std::string_view::npos ? std::nullopt : matchingClose(command, paren, '(', ')');
    if (!parenClose) {
        throw Failure("\"if\" without a parenthesised condition");
    }
    if (checkCondition(command.substr(paren + 1, *parenClose - paren - 1))) {
        // Going back to parseCmdList lets a group hold several commands and further conditionals.
        parseCmdList(group);
    }
}

void Commands::doResult(std::string_view command) {
    // Only the first "=" divides the command, so later ones belong to the value: "a=cmd_b=1;"
    // stores "b=1;" under "a".
    const std::size_t equals = command.find('=');
    const std::string_view left =
        equals == std::string_view::npos ? std::string_view() : tokenBefore(command, equals);
    if (left.empty()) {
        rejectMalformed("command", command);
        return;
    }
    const std::string_view right = tokenAfter(command, equals + 1);
    // Static names are tested first and so win over a consent value of the same name.
    if (isStaticName(left)) {
        runStatic(left, right);
        return;
    }
    const auto [name, path] = splitAtDot(left);
    if (!path.empty()) {
        if (Scriptable* element = scene_.element(name)) {
            setPath(*element, path, toValue(right));
            return;
        }
    }
    values_.set(globalNameOf(left), toValue(right));
}

void Commands::runStatic(std::string_view name, std::string_view right) {
    if (name == "save") {
        values_.save();
    } else if (name == "goto") {
        if (right == "game") {
            toGame();
        } else if (right == "privacy") {
            scene_.gotoPrivacy();
        } else {
            scene_.gotoPopup(std::string(right));
        }
    } else if (name == "tr") {
        trace("\t" + std::string(right) + " = " + textForm(toValue(right)));
    } else {
        // The token is read as a literal number; unlike in "tr", no name is looked up.
        const double scale = numberOfText(right);
        scene_.setConsentButtonScale(scale);
        values_.setRaw("int_btn_consent", scale);
    }
}

void Commands::toGame() {
    // A callback value that is already set is kept. The default has to be in place before the
    // save, and the save comes before the popups close.
    if (isUnset(values_.get("int_callback"))) {
        values_.set("int_callback", 1);
    }
    values_.save();
    scene_.gotoGame();
}

ConsentValue Commands::toValue(std::string_view token) {
    if (token == "true" || token == "false") {
        return token == "true";
    }
    // Numbers are tested before the cut at the dot; otherwise "1.5" would be taken for member "5"
    // of an element "1".
    if (!token.empty() && isNumberStart(token.front())) {
        return numberOfText(token);
    }
    if (token.starts_with("str_")) {
        return std::string(token.substr(4));
    }
    if (token.starts_with("cmd_")) {
        // The ";" is put back because tokens end before it, and parseCmdList would run nothing
        // without it.
        return std::string(token.substr(4)) + ";";
    }
    const auto [name, path] = splitAtDot(token);
    if (!path.empty()) {
        if (Scriptable* element = scene_.element(name)) {
            return readPath(*element, path);
        }
    }
    return values_.get(globalNameOf(token));
}

// Reads a single comparison: the token on each side of the operator. Without an operator the
// result is false, so the conditional's group is skipped.
bool Commands::checkCondition(std::string_view condition) {
    for (const std::string_view op : kOperators) {
        const std::size_t at = condition.find(op);
        if (at == std::string_view::npos) {
            continue;
        }
        const ConsentValue left = toValue(tokenBefore(condition, at));
        const ConsentValue right = toValue(tokenAfter(condition, at + op.size()));
        return compare(op, left, right);
    }
    rejectMalformed("condition", condition);
    return false;
}

// Walks "a.b.x" as object "a", its object "b", then member "x". `path` shrinks with each step, so
// a failure names it only from the failing step on.
void Commands::setPath(Scriptable& object, std::string_view path, const ConsentValue& value) {
    Scriptable* reached = &object;
    std::size_t dot = path.find('.');
    while (dot != std::string_view::npos) {
        reached = reached->object(path.substr(0, dot));
        if (reached == nullptr || !reached->isClip()) {
            throw Failure("the path " + std::string(path) + " steps through no clip");
        }
        path.remove_prefix(dot + 1);
        dot = path.find('.');
    }
    // On a clip these two names are orders, not members: "frameP" passes play as true and "frameS"
    // as false. Other objects get them as ordinary members.
    if ((path == "frameS" || path == "frameP") && reached->isClip()) {
        reached->goToFrame(value, path == "frameP");
        return;
    }
    reached->set(path, value);
}

// Unlike setPath, this steps through objects that are not clips and gives the frame names no
// special meaning.
ConsentValue Commands::readPath(Scriptable& object, std::string_view path) {
    Scriptable* reached = &object;
    std::size_t dot = path.find('.');
    while (dot != std::string_view::npos) {
        reached = reached->object(path.substr(0, dot));
        if (reached == nullptr) {
            throw Failure("the path " + std::string(path) + " reaches nothing");
        }
        path.remove_prefix(dot + 1);
        dot = path.find('.');
    }
    return reached->get(path);
}

} // namespace pawkeep::script
