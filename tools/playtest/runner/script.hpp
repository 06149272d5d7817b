// A playtest script: one step a line, '#' starts a comment. Parsing checks every line before anything runs, so a
// typo fails at once with its line number instead of half-way through a long journey.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

struct Step {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    // The line as written, for messages.
    std::string text;
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// Splits on spaces; "double quotes" keep spaces inside one argument.
std::vector<std::string> SplitArguments(const std::string& line, int line_number);
std::vector<Step> ParseScript(const std::string& text);
// The texts of the script's `allow error TEXT` lines: an error line that holds one of them is expected, wherever in
// the script it is declared, and fails nothing.
std::vector<std::string> AllowedErrors(const std::vector<Step>& steps);

// A condition of `expect` and `until`: its kind and arguments, e.g. {"stat", {"gold", ">=", "10"}}; `not` before it
// asks for the opposite.
struct Condition {
    std::string kind;
    std::vector<std::string> args;
    bool negated = false;
};
Condition ParseCondition(const std::vector<std::string>& words, int line);
// Compares with one of ==, !=, <, <=, >, >=.
bool Compare(double left, const std::string& op, double right);

}  // namespace playtest
