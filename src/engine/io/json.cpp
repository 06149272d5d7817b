/*
 * Implements the node operations behind the templates in json.hpp on top of nlohmann's ordered
 * JSON. Writing builds a tree through Append, Member and Assign and ends in Dump; reading starts
 * with Parse and goes through checked readers that convert a value or throw JsonError. Each reader
 * takes the value's place in the document purely for the error text.
 */
#include "engine/io/json.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace engine::io::json_detail {
namespace {
// An empty place is the root: "" gives "the document", "rooms[2].coins" gives "field
// 'rooms[2].coins'".
std::string Place(const std::string& where) {
    return where.empty() ? "the document" : fmt::format("field '{}'", where);
}

[[noreturn]] void WrongType(const JsonNode& node, const std::string& where, std::string_view expected) {
    throw JsonError(fmt::format("{}: expected {}, found {}", Place(where), expected, node.type_name()));
}
}  // namespace

void MakeObject(JsonNode& node) {
    node = JsonNode::object();
}

void MakeArray(JsonNode& node) {
    node = JsonNode::array();
}

// Adds a null for the caller to overwrite. The reference holds only until the next Append, which
// may move the elements, so each element is written in full before the next is added.
JsonNode& Append(JsonNode& array) {
    array.push_back(nullptr);
    return array.back();
}

// A new name is inserted at the end with a null value, which keeps fields in declared order.
// Another insertion may move the members and invalidate the reference.
JsonNode& Member(JsonNode& object, const char* name) {
    return object[name];
}

void Assign(JsonNode& node, bool value) {
    node = value;
}

void Assign(JsonNode& node, std::int64_t value) {
    node = value;
}

void Assign(JsonNode& node, std::uint64_t value) {
    node = value;
}

void Assign(JsonNode& node, double value) {
    node = value;
}

// A float is written as the shortest text that reads back to the same float, so 0.1f stays "0.1".
void Assign(JsonNode& node, float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Widening 0.1f directly would store 0.10000000149011612; reading its shortest text "0.1" as a
    // double stores 0.1.
    double widened = 0;
    std::from_chars(text, end, widened);
    node = widened;
}

void Assign(JsonNode& node, std::string_view value) {
    node = std::string(value);
}

void AssignNull(JsonNode& node) {
    node = nullptr;
}

bool IsNull(const JsonNode& node) {
    return node.is_null();
}

// Also gives null for a node that is not an object, so ReadRecord counts 0 fields for the document
// "null".
const JsonNode* Find(const JsonNode& object, const char* name) {
    auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::size_t ArraySize(const JsonNode& node, const std::string& where) {
    if (!node.is_array()) WrongType(node, where, "an array");
    return node.size();
}

// Unchecked: `index` must be below what ArraySize returned.
const JsonNode& Element(const JsonNode& node, std::size_t index) {
    return node[index];
}

void ExpectObject(const JsonNode& node, const std::string& where) {
    if (!node.is_object()) WrongType(node, where, "an object");
}

bool ReadBool(const JsonNode& node, const std::string& where) {
    if (!node.is_boolean()) WrongType(node, where, "true or false");
    return node.get<bool>();
}

std::int64_t ReadInteger(const JsonNode& node, const std::string& where, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    // Tested first because is_number_integer is true for unsigned values too. The comparison comes
    // before the cast, which would turn 2^63 into a negative number.
    if (node.is_number_unsigned()) {
        auto unsigned_value = node.get<std::uint64_t>();
        if (unsigned_value > std::uint64_t(max))
            throw JsonError(fmt::format("{}: {} is out of range", Place(where), unsigned_value));
        value = std::int64_t(unsigned_value);
    } else if (node.is_number_integer()) {
        // A float counts when it has no fraction: 3.0 reads as 3, while 2.5 is a wrong type. The
        // 9.0e18 bound keeps the cast inside the 64-bit range, which ends near 9.22e18.
        value = node.get<std::int64_t>();
    } else if (node.is_number_float() && node.get<double>() == std::trunc(node.get<double>()) &&
               std::abs(node.get<double>()) < 9.0e18) {
        value = std::int64_t(node.get<double>());
    } else {
        WrongType(node, where, "a whole number");
    }
    if (value < min || value > max) throw JsonError(fmt::format("{}: {} is out of range", Place(where), value));
    return value;
}

std::uint64_t ReadUnsigned(const JsonNode& node, const std::string& where, std::uint64_t max) {
    std::int64_t as_signed = 0;
    // Handled here because ReadInteger stops at 2^63 - 1. Other forms go through it with a minimum
    // of 0, so 5.0 reads as 5 and -1 is out of range.
    if (node.is_number_unsigned()) {
        auto value = node.get<std::uint64_t>();
        if (value > max) throw JsonError(fmt::format("{}: {} is out of range", Place(where), value));
        return value;
    }
    as_signed = ReadInteger(node, where, 0, std::numeric_limits<std::int64_t>::max());
    if (std::uint64_t(as_signed) > max) throw JsonError(fmt::format("{}: {} is out of range", Place(where), as_signed));
    return std::uint64_t(as_signed);
}

double ReadNumber(const JsonNode& node, const std::string& where) {
    if (!node.is_number()) WrongType(node, where, "a number");
    return node.get<double>();
}

std::string ReadString(const JsonNode& node, const std::string& where) {
    if (!node.is_string()) WrongType(node, where, "a string");
    return node.get<std::string>();
}

// Invalid UTF-8 is replaced by U+FFFD instead of throwing, and other non-ASCII text is left
// unescaped. Infinities and NaN come out as null, which Read later skips.
std::string Dump(const JsonNode& node, int indent) {
    return node.dump(indent, ' ', false, JsonNode::error_handler_t::replace);
}

// Turns the library's exception into JsonError, the one type that callers need to catch. On
// failure `into` keeps its old value.
void Parse(std::string_view text, JsonNode& into) {
    try {
        into = JsonNode::parse(text);
    } catch (const JsonNode::exception& error) {
        throw JsonError(fmt::format("not JSON: {}", error.what()));
    }
}

// Allocated on the heap because the header knows the node type only by forward declaration; the
// reference owns it until the destructor deletes it.
Holder::Holder() : node(*new JsonNode) {}

Holder::~Holder() {
    delete &node;
}

}  // namespace engine::io::json_detail
