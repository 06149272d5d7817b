/*
 * Turns HTML into plain text in one pass from left to right, without building a document tree.
 * PageText walks the source and passes characters, decoded entities and the line breaks of block
 * tags through Put. Put looks at the last character written to decide whether a blank or break is
 * kept, and PageText trims what is left at the end. PageTitle cuts out the title element and runs
 * PageText over its contents.
 */
#include "platform/browser/page_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform::browser {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// The tag's name in lower case, without "/" and attributes.
std::string TagName(std::string_view tag) {
    std::size_t start = tag.starts_with('/') ? 1 : 0;
    std::size_t end = start;
    // The name stops at the first character that is no letter or digit: "/H2 class" gives "h2",
    // "br/" gives "br" and "!--" gives an empty name, which matches no block.
    while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end])))
        ++end;
    return Lower(tag.substr(start, end - start));
}

bool EndsBlock(const std::string& name) {
    static const std::array<std::string_view, 14> kBlocks = {"p",  "br", "div", "li", "ul", "ol", "tr",
                                                             "h1", "h2", "h3",  "h4", "h5", "h6", "table"};
    return std::find(kBlocks.begin(), kBlocks.end(), name) != kBlocks.end();
}

// Appends `c`, joining runs of blanks and starting a new line at most once.
void Put(std::string& out, char c) {
    if (c == '\n') {
        // Blanks before a break are dropped, and a break at the very start or after another break
        // adds nothing. So "A", a blank, two breaks and a blank leave just "A" and one break.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        if (out.empty() || out.back() == '\n') return;
        out += '\n';
        return;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
        if (out.empty() || out.back() == ' ' || out.back() == '\n') return;
        out += ' ';
        return;
    }
    out += c;
}

void PutText(std::string& out, std::string_view text) {
    for (char c : text)
        Put(out, c);
}

// Decodes the entity at the start of `text` ("&amp;"), giving its text and length; nothing when it is not one.
std::pair<std::string, std::size_t> Entity(std::string_view text) {
    static const std::array<std::pair<std::string_view, std::string_view>, 7> kNamed = {{{"&amp;", "&"},
                                                                                         {"&lt;", "<"},
                                                                                         {"&gt;", ">"},
                                                                                         {"&quot;", "\""},
                                                                                         {"&apos;", "'"},
                                                                                         {"&#39;", "'"},
                                                                                         {"&nbsp;", " "}}};
    for (auto& [name, value] : kNamed)
        if (text.starts_with(name)) return {std::string(value), name.size()};
    // An unknown entity keeps its ampersand and the rest follows as ordinary text, so "&copy;"
    // comes out unchanged. The length is at least 1, which keeps PageText's loop moving.
    return {"&", 1};
}
}  // namespace

std::string PageText(std::string_view html) {
    std::string out;
    std::size_t at = 0;
    while (at < html.size()) {
        char c = html[at];
        if (c == '<') {
            std::size_t close = html.find('>', at);
            // Without a closing bracket the rest of the page is dropped: "a < b" gives "a".
            if (close == std::string_view::npos) break;
            std::string_view tag = html.substr(at + 1, close - at - 1);
            std::string name = TagName(tag);
            at = close + 1;
            bool opening = !tag.starts_with('/');
            if (opening && (name == "script" || name == "style" || name == "title" || name == "head")) {
                // Skips the contents but stops at the closing tag, which the loop then reads like
                // any other tag. With no closing tag, the rest of the page is skipped.
                std::size_t end = Lower(html.substr(at)).find("</" + name);
                at = end == std::string::npos ? html.size() : at + end;
                continue;
            }
            if (EndsBlock(name)) Put(out, '\n');
            // The marker follows the break, so "<ul><li>A</li><li>B</li></ul>" gives the two lines
            // "- A" and "- B".
            if (opening && name == "li") PutText(out, "- ");
            continue;
        }
        if (c == '&') {
            auto [text, length] = Entity(html.substr(at));
            PutText(out, text);
            // Steps past the whole entity, so decoded text is not read again: "&amp;lt;" gives
            // "&lt;", not a bracket.
            at += length;
            continue;
        }
        // Line breaks in the source are only white space; blocks make the lines.
        Put(out, c == '\n' ? ' ' : c);
        ++at;
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

std::string PageTitle(std::string_view html) {
    // Lowering keeps the length, so positions found in the copy also hold in the original, from
    // which the title is cut with its capitals.
    std::string lower = Lower(html);
    std::size_t open = lower.find("<title");
    if (open == std::string::npos) return {};
    std::size_t start = lower.find('>', open);
    std::size_t end = lower.find("</title", open);
    if (start == std::string::npos || end == std::string::npos || end < start) return {};
    // For "<title>Rules &amp; Help</title>" start is 6 and end is 23, so 16 characters are cut out
    // and come back as "Rules & Help".
    return PageText(html.substr(start + 1, end - start - 1));
}

}  // namespace platform::browser
