/*
 * Turns the text of a script into a list of steps, checking the words on the way so that many
 * mistakes surface before a step is run. ParseScript cuts each line into words, looks the first
 * one up in the table of steps, and checks the count of arguments, then the numbers and conditions
 * among them. The first mistake throws a ScriptError with its line number, so a caller gets the
 * whole list or none of it. Conditions are parsed here just to be checked: the steps keep plain
 * words, not the parsed result.
 */
#include "playtest/runner/script.hpp"

#include <fmt/format.h>

#include <map>
#include <set>
#include <sstream>

namespace playtest {
namespace {
// Both bounds are inclusive and count the words after the verb.
struct Arity {
    std::size_t min;
    std::size_t max;
};

// How many arguments each step takes. Conditions are checked separately.
const std::map<std::string, Arity>& Verbs() {
    // A verb that is missing here is rejected as unknown. The 99 leaves room for steps that end in
    // a condition, whose own length ParseCondition checks. The minimum of 2 for "expect" is a kind
    // and one argument; "play" has one more word in front.
    static const std::map<std::string, Arity> verbs = {
        {"wait", {1, 1}},   {"tap", {1, 1}},    {"press", {1, 1}},    {"move", {1, 2}},    {"release", {0, 0}},
        {"drag", {2, 2}},   {"type", {1, 1}},   {"key", {1, 1}},      {"expect", {2, 99}}, {"until", {2, 99}},
        {"away", {1, 1}},   {"resize", {1, 1}}, {"enter", {1, 1}},    {"list", {0, 0}},    {"shot", {1, 1}},
        {"monkey", {1, 2}}, {"bench", {1, 1}},  {"relaunch", {0, 0}}, {"set", {2, 3}},     {"follow", {1, 1}},
        {"hold", {1, 1}},   {"seek", {1, 2}},   {"find", {1, 1}},     {"play", {3, 99}},   {"bot", {2, 2}},
        {"surf", {1, 1}},   {"carry", {2, 3}},  {"clock", {1, 1}},    {"memory", {0, 0}},  {"swipe", {1, 2}},
        {"allow", {2, 2}},  {"closed", {1, 1}}, {"script", {2, 5}},   {"record", {1, 1}},
    };
    return verbs;
}

// Compare takes whatever it does not recognise as ">=", so an operator added here needs its own
// branch there.
const std::set<std::string> kOperators = {"==", "!=", "<", "<=", ">", ">="};

// The whole word has to be a number. std::stod stops at the first character it cannot use, so
// "12px" converts to 12 with 2 of 4 characters used and is refused. A word with no number at all,
// or one out of range, makes it throw, and ends in the same message.
void RequireNumber(const std::string& word, int line) {
    try {
        std::size_t used = 0;
        std::stod(word, &used);
        if (used == word.size()) return;
    } catch (const std::exception&) {
    }
    throw ScriptError(line, fmt::format("\"{}\" is not a number", word));
}
}  // namespace

ScriptError::ScriptError(int line, const std::string& what)
    : std::runtime_error(fmt::format("line {}: {}", line, what)), line_(line) {}

// Blanks separate words except between quotes, and quotes are dropped wherever they stand: a"b c"d
// is the one word ab cd. There is no escape, so a word cannot contain a quote.
std::vector<std::string> SplitArguments(const std::string& line, int line_number) {
    std::vector<std::string> words;
    std::string current;
    bool quoted = false;
    bool has_word = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Marks a word even if no character follows, so that "" becomes an empty argument
            // instead of vanishing.
            has_word = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            // In a run of blanks just the first one ends a word; the others find has_word false
            // and add nothing.
            if (has_word) words.push_back(current);
            current.clear();
            has_word = false;
        } else {
            current += c;
            has_word = true;
        }
    }
    if (quoted) throw ScriptError(line_number, "unclosed quote");
    if (has_word) words.push_back(current);
    return words;
}

// Checks the number of arguments, the operators and the numbers of one condition, and throws at
// the first that does not fit. A new kind of condition needs a branch here, or it is refused as
// unknown.
Condition ParseCondition(const std::vector<std::string>& words, int line) {
    if (words.empty()) throw ScriptError(line, "missing condition");
    if (words[0] == "not") {
        // The rest is parsed as a condition of its own, so "not not visible X" toggles twice and
        // equals "visible X". A lone "not" leaves no words and is reported as a missing condition.
        Condition opposite = ParseCondition({words.begin() + 1, words.end()}, line);
        opposite.negated = !opposite.negated;
        return opposite;
    }
    Condition condition{words[0], {words.begin() + 1, words.end()}};
    const auto& a = condition.args;
    // Each branch calls this before it indexes the arguments, which makes a[1] or a[3] valid
    // below.
    auto need = [&](std::size_t count) {
        if (a.size() != count) throw ScriptError(line, fmt::format("\"{}\" takes {} arguments", condition.kind, count));
    };
    if (condition.kind == "scene" || condition.kind == "visible" || condition.kind == "hidden" ||
        condition.kind == "covers" || condition.kind == "heard" || condition.kind == "tappable" ||
        condition.kind == "shown") {
        need(1);
    } else if (condition.kind == "text" || condition.kind == "shows" || condition.kind == "inside" ||
               condition.kind == "wears") {
        need(2);
    } else if (condition.kind == "plays") {
        need(3);
        RequireNumber(a[1], line);
    } else if (condition.kind == "stat") {
        need(3);
        if (!kOperators.contains(a[1])) throw ScriptError(line, fmt::format("unknown comparison \"{}\"", a[1]));
        RequireNumber(a[2], line);
    } else if (condition.kind == "pets") {
        need(1);
        if (a[0] != "free" && a[0] != "grounded")
            throw ScriptError(line, fmt::format("unknown pets condition \"{}\"", a[0]));
    } else if (condition.kind == "value") {
        need(4);
        if (!kOperators.contains(a[2])) throw ScriptError(line, fmt::format("unknown comparison \"{}\"", a[2]));
        RequireNumber(a[3], line);
    } else if (condition.kind == "loudness") {
        need(3);
        if (a[0] != "rms" && a[0] != "peak" && a[0] != "clipped" && a[0] != "balance")
            throw ScriptError(line, fmt::format("unknown loudness measure \"{}\"", a[0]));
        if (!kOperators.contains(a[1])) throw ScriptError(line, fmt::format("unknown comparison \"{}\"", a[1]));
        RequireNumber(a[2], line);
    } else if (condition.kind == "money") {
        need(2);
        if (!kOperators.contains(a[0])) throw ScriptError(line, fmt::format("unknown comparison \"{}\"", a[0]));
        RequireNumber(a[1], line);
    } else {
        throw ScriptError(line, fmt::format("unknown condition \"{}\"", condition.kind));
    }
    return condition;
}

std::vector<std::string> AllowedErrors(const std::vector<Step>& steps) {
    std::vector<std::string> allowed;
    // Gathers the texts from the whole script, wherever the "allow" steps stand. Reading args[1]
    // relies on ParseScript, which lets "allow" through with exactly two arguments.
    for (const Step& step : steps)
        if (step.verb == "allow") allowed.push_back(step.args[1]);
    return allowed;
}

// Equality is exact, with no tolerance, so "==" suits counts better than measured levels. The last
// line serves ">=".
bool Compare(double left, const std::string& op, double right) {
    if (op == "==") return left == right;
    if (op == "!=") return left != right;
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    return left >= right;
}

std::vector<Step> ParseScript(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Blank and comment lines count too, so the number matches the line in the text.
        ++number;
        // Without a '#', find gives npos and substr takes the whole line. A line that is all
        // comment becomes empty and is skipped below.
        std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> words = SplitArguments(line, number);
        if (words.empty()) continue;
        auto verb = Verbs().find(words[0]);
        if (verb == Verbs().end()) throw ScriptError(number, fmt::format("unknown step \"{}\"", words[0]));
        Step step{number, words[0], {words.begin() + 1, words.end()}, raw};
        // This comes before the checks below, which index the arguments without looking at their
        // count.
        if (step.args.size() < verb->second.min || step.args.size() > verb->second.max)
            throw ScriptError(number, fmt::format("wrong number of arguments for \"{}\"", step.verb));
        if (step.verb == "wait" || step.verb == "away" || step.verb == "monkey" || step.verb == "bench" ||
            step.verb == "clock" || step.verb == "closed")
            RequireNumber(step.args[0], number);
        if (step.verb == "move" && step.args.size() == 2) RequireNumber(step.args[1], number);
        // The number is the last argument whether "set" has two or three; for "set text" the last
        // word may be anything.
        if ((step.verb == "set" && step.args[0] != "text") || step.verb == "bot")
            RequireNumber(step.args.back(), number);
        if (step.verb == "swipe")
            for (const std::string& word : step.args)
                RequireNumber(word, number);
        if (step.verb == "expect") ParseCondition(step.args, number);
        if (step.verb == "play") {
            std::vector<std::string> words_of_condition(step.args.begin() + 1, step.args.end());
            // An optional "within N" at the end is a time limit, not part of the condition. Asking
            // for three words keeps the index in range and leaves at least one word for the
            // condition.
            if (words_of_condition.size() >= 3 && words_of_condition[words_of_condition.size() - 2] == "within") {
                RequireNumber(words_of_condition.back(), number);
                words_of_condition.resize(words_of_condition.size() - 2);
            }
            ParseCondition(words_of_condition, number);
        }
        if (step.verb == "until") {
            // Works on a copy, so the step itself keeps its "within" words. For "until scene Shop
            // within 5", the 5 is checked as a number and "scene Shop" is parsed as the condition.
            std::vector<std::string> words_of_condition = step.args;
            if (words_of_condition.size() >= 3 && words_of_condition[words_of_condition.size() - 2] == "within") {
                RequireNumber(words_of_condition.back(), number);
                words_of_condition.resize(words_of_condition.size() - 2);
            }
            ParseCondition(words_of_condition, number);
        }
        if (step.verb == "allow" && step.args[0] != "error")
            throw ScriptError(number, "allow takes \"error\" and the text of the error");
        if (step.verb == "resize" && step.args[0].find('x') == std::string::npos)
            throw ScriptError(number, "resize takes WxH");
        // The step is moved from here, so checks that read it belong above.
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace playtest
