// Records to JSON and back, fields in declared order. A record lists its fields once:
//
//     struct Room {
//         std::string name;
//         int coins = 5;
//         std::vector<std::string> toys;
//         static auto JsonFields() { return io::Fields(io::Field("name", &Room::name), io::Field("coins",
//         &Room::coins),
//                                                      io::Field("toys", &Room::toys)); }
//     };
//
// Reading keeps the default of a field that is missing or null and ignores names the record lacks; a value of the
// wrong type throws JsonError naming the field's place ("rooms[2].coins"). Fields may be bools, numbers, enums (as
// numbers), strings, vectors, optionals and other records.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine::io {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& what) : std::runtime_error(what) {}
};

using JsonNode = nlohmann::ordered_json;

template <class Record, class Member>
struct FieldOf {
    const char* name;
    Member Record::*member;
};

template <class Record, class Member>
constexpr FieldOf<Record, Member> Field(const char* name, Member Record::*member) {
    return {name, member};
}

template <class... Each>
constexpr std::tuple<Each...> Fields(Each... fields) {
    return {fields...};
}

// The fields of a record; specialise it for a type that cannot have a JsonFields() of its own.
template <class T>
struct JsonRecord {
    static auto fields() { return T::JsonFields(); }
};

namespace json_detail {
// The node operations, kept out of line so that this header stays light.
void MakeObject(JsonNode& node);
void MakeArray(JsonNode& node);
JsonNode& Append(JsonNode& array);
JsonNode& Member(JsonNode& object, const char* name);
void Assign(JsonNode& node, bool value);
void Assign(JsonNode& node, std::int64_t value);
void Assign(JsonNode& node, std::uint64_t value);
void Assign(JsonNode& node, double value);
void Assign(JsonNode& node, float value);
void Assign(JsonNode& node, std::string_view value);
void AssignNull(JsonNode& node);

bool IsNull(const JsonNode& node);
const JsonNode* Find(const JsonNode& object, const char* name);
// The elements of an array; throws naming `where` when the node is not one.
std::size_t ArraySize(const JsonNode& node, const std::string& where);
const JsonNode& Element(const JsonNode& node, std::size_t index);
void ExpectObject(const JsonNode& node, const std::string& where);
bool ReadBool(const JsonNode& node, const std::string& where);
std::int64_t ReadInteger(const JsonNode& node, const std::string& where, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const JsonNode& node, const std::string& where, std::uint64_t max);
double ReadNumber(const JsonNode& node, const std::string& where);
std::string ReadString(const JsonNode& node, const std::string& where);

std::string Dump(const JsonNode& node, int indent);
// Throws JsonError when the text is not JSON.
void Parse(std::string_view text, JsonNode& into);
// Owns a node for the templates below, which see the type only through a forward declaration.
struct Holder {
    Holder();
    ~Holder();
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    JsonNode& node;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
void Write(JsonNode& node, const T& value);
template <class T>
void Read(const JsonNode& node, T& value, const std::string& where);

template <class T>
void Write(JsonNode& node, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        Assign(node, value);
    } else if constexpr (std::is_enum_v<T>) {
        Assign(node, std::int64_t(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        Assign(node, std::int64_t(value));
    } else if constexpr (std::is_integral_v<T>) {
        Assign(node, std::uint64_t(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        Assign(node, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        Assign(node, std::string_view(value));
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Write(node, *value);
        else
            AssignNull(node);
    } else if constexpr (IsVector<T>::value) {
        MakeArray(node);
        for (const auto& element : value)
            Write(Append(node), element);
    } else {
        MakeObject(node);
        std::apply([&](const auto&... field) { (Write(Member(node, field.name), value.*(field.member)), ...); },
                   JsonRecord<T>::fields());
    }
}

template <class T>
void Read(const JsonNode& node, T& value, const std::string& where) {
    if (IsNull(node)) return;
    if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool(node, where);
    } else if constexpr (std::is_enum_v<T>) {
        using Under = std::underlying_type_t<T>;
        value = T(ReadInteger(node, where, std::int64_t(std::numeric_limits<Under>::min()),
                              std::int64_t(std::numeric_limits<Under>::max())));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        value = T(ReadInteger(node, where, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        value = T(ReadUnsigned(node, where, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = T(ReadNumber(node, where));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = ReadString(node, where);
    } else if constexpr (IsOptional<T>::value) {
        value.emplace();
        Read(node, *value, where);
    } else if constexpr (IsVector<T>::value) {
        std::size_t size = ArraySize(node, where);
        value.clear();
        value.resize(size);
        for (std::size_t i = 0; i < size; ++i)
            Read(Element(node, i), value[i], where + "[" + std::to_string(i) + "]");
    } else {
        ExpectObject(node, where);
        std::apply(
            [&](const auto&... field) {
                auto one = [&](const auto& f) {
                    if (const JsonNode* member = Find(node, f.name))
                        Read(*member, value.*(f.member), where.empty() ? f.name : where + "." + f.name);
                };
                (one(field), ...);
            },
            JsonRecord<T>::fields());
    }
}
}  // namespace json_detail

// Compact by default, as records are stored; an indent of 0 or more pretty-prints.
template <class T>
std::string ToJson(const T& record, int indent = -1) {
    json_detail::Holder holder;
    json_detail::Write(holder.node, record);
    return json_detail::Dump(holder.node, indent);
}

// Fills `record` from the text; fields the text lacks keep the values they have.
template <class T>
void FromJson(std::string_view text, T& record) {
    json_detail::Holder holder;
    json_detail::Parse(text, holder.node);
    json_detail::Read(holder.node, record, "");
}

template <class T>
T FromJson(std::string_view text) {
    T record{};
    FromJson(text, record);
    return record;
}

// FromJson for a record, answering how many of the record's own fields the text held (null ones not counted), so
// that a caller can tell a record written without some fields from one that holds none of them.
template <class T>
std::size_t ReadRecord(std::string_view text, T& record) {
    json_detail::Holder holder;
    json_detail::Parse(text, holder.node);
    json_detail::Read(holder.node, record, "");
    std::size_t found = 0;
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                const JsonNode* member = json_detail::Find(holder.node, f.name);
                if (member && !json_detail::IsNull(*member)) ++found;
            };
            (one(field), ...);
        },
        JsonRecord<T>::fields());
    return found;
}

// The same on a node that the caller already holds.
template <class T>
void ToNode(const T& record, JsonNode& node) {
    json_detail::Write(node, record);
}
template <class T>
void FromNode(const JsonNode& node, T& record) {
    json_detail::Read(node, record, "");
}

}  // namespace engine::io
