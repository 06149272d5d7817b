// What deep links are made of: the accepted links per platform, the declarations of controllers and their routes,
// and the typed parameters a handler takes. Routes are declared in code, in the order they are to be tried.
#pragma once

#include "engine/io/uri.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Norvale::DeepLinking {

struct DeepLinkData {
    bool enabled = false;
    std::string scheme;
    std::string authority;
    std::string route;
    bool operator==(const DeepLinkData&) const = default;
};

struct DeepLinkConfigObject {
    struct PlatformDeepLinkData {
        bool enabled = false;
        std::string platform;
        std::vector<DeepLinkData> deep_links;
    };
    std::string scheme = "appdl";
    std::string authority = "mylink";
    std::vector<PlatformDeepLinkData> platform_deep_link_data;

    // From the JSON form kept with the game's data; throws engine::io::JsonError naming the field.
    static DeepLinkConfigObject FromJson(std::string_view text);
};

struct DLControllerAttribute {
    std::string scheme = "appdl";
    std::string authority;
    bool operator==(const DLControllerAttribute&) const = default;
    static DLControllerAttribute FromUri(const engine::io::Uri& uri) { return {uri.scheme, uri.authority()}; }
};

struct DLControllerAttributeHash {
    std::size_t operator()(const DLControllerAttribute& a) const {
        return std::hash<std::string>()(a.scheme) ^ (std::hash<std::string>()(a.authority) << 1);
    }
};

struct DLRouteAttribute {
    std::string route;
};

enum class ParameterType { Text, Integer, Number, Bool, Enum, TextArray, IntegerArray, NumberArray };

// A declared parameter of a handler; an enumeration lists its member names.
struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Text;
    std::vector<std::string> members;
};

// An enumeration argument is its member's index.
using ParameterValue = std::variant<std::string, std::int64_t, double, bool, std::vector<std::string>,
                                    std::vector<std::int64_t>, std::vector<double>>;
// One entry per declared parameter; absent when the query lacks it or it does not convert.
using Arguments = std::vector<std::optional<ParameterValue>>;

// The argument at `index` as a T, or `fallback` when it is absent (a value type's default, as 0 or false).
template <class T>
T Argument(const Arguments& arguments, std::size_t index, T fallback = T{}) {
    if (index >= arguments.size() || !arguments[index]) return fallback;
    if (const T* value = std::get_if<T>(&*arguments[index])) return *value;
    return fallback;
}

struct RouteMethod {
    std::string name;
    DLRouteAttribute route;
    std::vector<Parameter> parameters;
    std::function<void(const Arguments&)> handler;
};

}  // namespace Norvale::DeepLinking
