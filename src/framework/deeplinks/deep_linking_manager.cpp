/*
 * Takes a link from the platform to the handler that a controller declared for it. At wake-up the
 * manager collects the links enabled for the current platform, registers its controllers' routes
 * by scheme and authority, and only then starts to listen. An arriving link must be well formed,
 * enabled and matched by a route; its query is then split into pairs and converted to the
 * handler's declared parameters. A link that fails on the way is dropped with a log line, while a
 * parameter that does not convert is merely left out.
 */
#include "framework/deeplinks/deep_linking_manager.hpp"

#include "framework/core/time_utils.hpp"
#include "framework/debug_service/sdk_debug.hpp"

#include "platform/app_links.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/io/format.hpp"
#include "engine/io/json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace Norvale::DeepLinking {
namespace {
using Utils::Debug::SDKDebug;
constexpr SDKDebug::ServiceName kServiceName = SDKDebug::ServiceName::DeepLinking;

void SdkLog(const std::string& line) {
    SDKDebug::Log(kServiceName, line);
}

// Strips slashes at both ends, so "/shop/" and "shop" count as the same route. Slashes inside the
// route stay.
std::string Trim(std::string_view text) {
    while (text.starts_with('/'))
        text.remove_prefix(1);
    while (text.ends_with('/'))
        text.remove_suffix(1);
    return std::string(text);
}

// These names serve the log line about a failed conversion; the conversion itself goes by the
// enumerator.
std::string TypeName(const Parameter& parameter) {
    switch (parameter.type) {
        case ParameterType::Text:
            return "String";
        case ParameterType::Integer:
            return "Int64";
        case ParameterType::Number:
            return "Double";
        case ParameterType::Bool:
            return "Boolean";
        case ParameterType::Enum:
            return "Enum";
        case ParameterType::TextArray:
            return "String[]";
        case ParameterType::IntegerArray:
            return "Int64[]";
        case ParameterType::NumberArray:
            return "Double[]";
    }
    return "Object";
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Empty pieces are kept: "a;;b" gives three pieces, and "a;" gives "a" and an empty one.
    for (std::size_t at = text.find(';'); at != std::string::npos; at = text.find(';', start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::int64_t ToInteger(const std::string& text) {
    auto value = engine::io::ParseDouble(text);
    // The text is read as a double, so the cast back must reproduce the value to prove it whole.
    // Text with a dot or an exponent is refused even when its value is whole, as in "5.0" or
    // "1e3".
    if (!value || *value != double(std::int64_t(*value)) || text.find_first_of(".eE") != std::string::npos)
        throw std::invalid_argument("Input string was not in a correct format.");
    return std::int64_t(*value);
}

double ToNumber(const std::string& text) {
    auto value = engine::io::ParseDouble(text);
    if (!value) throw std::invalid_argument("Input string was not in a correct format.");
    return *value;
}

// Accepts "true" and "false" in any letter case; "1" or "yes" throws, which ConvertParameter turns
// into an absent argument.
bool ToBool(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument("String was not recognized as a valid Boolean.");
}

// The Json structs mirror the public configuration types and tie each member to its JSON field
// name. A new setting needs a member and a Field here as well as a line in FromJson, which copies
// the values across.
struct JsonLink {
    bool enabled = false;
    std::string scheme;
    std::string authority;
    std::string route;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("enabled", &JsonLink::enabled), Field("scheme", &JsonLink::scheme),
                                  Field("authority", &JsonLink::authority), Field("route", &JsonLink::route));
    }
};

struct JsonPlatform {
    bool enabled = false;
    std::string platform;
    std::vector<JsonLink> deep_links;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("enabled", &JsonPlatform::enabled), Field("platform", &JsonPlatform::platform),
                                  Field("deep_links", &JsonPlatform::deep_links));
    }
};

struct JsonConfig {
    // FromJson copies these two over the defaults in DeepLinkConfigObject, so both pairs of
    // defaults have to agree.
    std::string scheme = "appdl";
    std::string authority = "mylink";
    std::vector<JsonPlatform> platform_deep_link_data;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("scheme", &JsonConfig::scheme), Field("authority", &JsonConfig::authority),
                                  Field("platform_deep_link_data", &JsonConfig::platform_deep_link_data));
    }
};
}  // namespace

DeepLinkConfigObject DeepLinkConfigObject::FromJson(std::string_view text) {
    auto read = engine::io::FromJson<JsonConfig>(text);
    DeepLinkConfigObject config;
    config.scheme = read.scheme;
    config.authority = read.authority;
    for (auto& platform : read.platform_deep_link_data) {
        PlatformDeepLinkData entry{platform.enabled, platform.platform, {}};
        // Filled by position, so the values must follow the member order of DeepLinkData.
        for (auto& link : platform.deep_links)
            entry.deep_links.push_back({link.enabled, link.scheme, link.authority, link.route});
        config.platform_deep_link_data.push_back(std::move(entry));
    }
    return config;
}

std::optional<std::map<std::string, std::string>> UriExtensions::ParseQueryString(const engine::io::Uri& uri) {
    // A pair needs a leading '?' or '&' and a value of at least one character. In "?id=7&name="
    // only "id" is found, and "name" counts as absent.
    static const std::regex kPair(R"([?&](\w[\w.]*)=([^?&]+))");
    std::string text = uri.path + (uri.query.empty() ? "" : "?" + uri.query);
    std::map<std::string, std::string> values;
    // Values are stored still escaped, so an encoded "&" inside one does not split it;
    // ConvertParameter unescapes them later. A name that appears twice voids the whole query
    // instead of letting one value win.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kPair); match != std::sregex_iterator(); ++match)
        if (!values.emplace((*match)[1].str(), (*match)[2].str()).second) return std::nullopt;
    return values;
}

void DeepLinkingManager::Awake() {
    // A second manager gives up its object before it registers or connects anything, so a link is
    // not handled twice.
    if (instance) {
        engine::Destroy(object());
        return;
    }
    instance = engine::Ref<DeepLinkingManager>(*this);
    SDKDebug::InitDebugService(kServiceName);
    std::string platform = Utils::PlatformUtils::GetCurrentPlatformName();
    current_platform = platform.empty() ? "unknown" : platform;
    enabled_deep_links.clear();
    // Without a configuration the list stays empty, and IsUriActive then turns down every link. A
    // link that is listed twice for the platform is entered once.
    if (deep_link_config)
        for (const auto& entry : deep_link_config->platform_deep_link_data)
            if (entry.enabled && entry.platform == current_platform)
                for (const auto& link : entry.deep_links)
                    if (link.enabled && std::find(enabled_deep_links.begin(), enabled_deep_links.end(), link) ==
                                            enabled_deep_links.end())
                        enabled_deep_links.push_back(link);
    // Controllers come before the connection and the launch link below, because
    // OnDeepLinkActivated looks up their routes at once.
    for (auto& controller : controllers)
        RegisterController(controller.get());
    engine::Ref<DeepLinkingManager> self(*this);
    platform::AppLinks::activated().Connect(id(), [self](const std::string& url) { self->OnDeepLinkActivated(url); });
    // A link that started the application is fetched here and takes the same path as one that
    // arrives later.
    if (!platform::AppLinks::LaunchUrl().empty()) OnDeepLinkActivated(platform::AppLinks::LaunchUrl());
    engine::Engine::Current().DontDestroyOnLoad(object());
}

void DeepLinkingManager::OnDestroy() {
    // A surplus copy destroyed in Awake is not the instance, so its end leaves the working manager
    // registered.
    if (instance == this) instance = {};
}

void DeepLinkingManager::RegisterController(DeepLinkController* controller) {
    if (!controller) {
        SdkLog("[DeepLinking] Error! Cannot register a null controller");
        return;
    }
    engine::Ref<DeepLinkController> ref(*controller);
    if (std::find(deep_link_controller_instances.begin(), deep_link_controller_instances.end(), ref) !=
        deep_link_controller_instances.end()) {
        SdkLog(fmt::format("[DeepLinking] Warning! Deep link controller of type '{}' already registered",
                           controller->typeName()));
        return;
    }
    // Entered before the attribute is checked, so a controller without one is reported as an error
    // the first time and as already registered after that.
    deep_link_controller_instances.push_back(ref);
    auto attribute = controller->controllerAttribute();
    if (!attribute) {
        SdkLog(fmt::format("[DeepLinking] Error! Cannot register controller. Class '{}' is missing {}",
                           controller->typeName(), "DLControllerAttribute"));
        return;
    }
    // Controllers with the same scheme and authority share one list. Routes are appended in
    // registration order, and the lookup takes the first match, so the earlier declaration wins
    // when two routes are equal.
    auto& list = controller_routes[*attribute];
    for (auto& method : controller->routes())
        list.push_back({ref, method, method.route});
}

void DeepLinkingManager::OnDeepLinkActivated(const std::string& url) {
    // A link that leads nowhere is said once, so that whoever passed it knows it was not lost on the way.
    auto ignored = [&](const char* why) { engine::log::Warning("link ignored, {}: {}", why, url); };
    auto uri = engine::io::ParseUri(url);
    if (!uri) return ignored("it is not a link of the form scheme://authority/route");
    // The enabled list is asked before the routes, so a declared route stays closed until the
    // configuration enables its link for this platform.
    if (!IsUriActive(*uri)) return ignored("this game opens no such link");
    auto routes = controller_routes.find(DLControllerAttribute::FromUri(*uri));
    if (routes == controller_routes.end()) return ignored("nothing in the game answers it");
    std::string route = Trim(uri->path);
    auto entry = std::find_if(routes->second.begin(), routes->second.end(),
                              [&](const RouteMethodInstance& r) { return Trim(r.route_attribute.route) == route; });
    if (entry == routes->second.end()) return ignored("nothing in the game answers its route");
    auto query = UriExtensions::ParseQueryString(*uri);
    if (!query) {
        SdkLog("[DeepLinking] Error! Link ignored, its query names a parameter twice: " + url);
        return;
    }
    // The list holds its own copy of the handler, which outlives the controller. The reference is
    // therefore checked before the call, and a link for a destroyed controller ends here.
    if (!entry->class_instance) return;
    Arguments arguments = GetMethodParameters(entry->method, *query);
    entry->method.handler(arguments);
}

bool DeepLinkingManager::IsUriActive(const engine::io::Uri& uri) const {
    std::string authority = uri.authority();
    std::string path = Trim(uri.path);
    return std::any_of(enabled_deep_links.begin(), enabled_deep_links.end(), [&](const DeepLinkData& link) {
        // Scheme, authority and route must all agree, with letter case counting. Only slashes
        // around the route are forgiven.
        return link.scheme == uri.scheme && link.authority == authority && Trim(link.route) == path;
    });
}

Arguments DeepLinkingManager::GetMethodParameters(const RouteMethod& method,
                                                  const std::map<std::string, std::string>& query) {
    Arguments arguments;
    // Walks the declaration, not the query, so arguments line up with the declared parameters by
    // index and a handler can fetch them with Argument. Query names that no parameter declares are
    // ignored.
    for (const auto& parameter : method.parameters) {
        auto found = query.find(parameter.name);
        arguments.push_back(found == query.end() ? std::nullopt : ConvertParameter(found->second, parameter));
    }
    return arguments;
}

// One piece that does not convert throws and loses the whole array: "1;x;3" as integers gives no
// argument, not 1 and 3. Text pieces need no conversion and are returned as they are.
ParameterValue DeepLinkingManager::ConvertParameters(const std::vector<std::string>& values,
                                                     ParameterType element_type) {
    if (element_type == ParameterType::Integer) {
        std::vector<std::int64_t> numbers;
        for (const std::string& piece : values)
            numbers.push_back(ToInteger(piece));
        return numbers;
    }
    if (element_type == ParameterType::Number) {
        std::vector<double> numbers;
        for (const std::string& piece : values)
            numbers.push_back(ToNumber(piece));
        return numbers;
    }
    return values;
}

std::optional<ParameterValue> DeepLinkingManager::ConvertParameter(const std::string& value,
                                                                   const Parameter& parameter) {
    // Unescaping comes before the array types are split, so an encoded ';' separates elements just
    // like a plain one.
    std::string text = engine::io::Unescape(value, false);
    try {
        switch (parameter.type) {
            case ParameterType::Text:
                return text;
            case ParameterType::Integer:
                return ToInteger(text);
            case ParameterType::Number:
                return ToNumber(text);
            case ParameterType::Bool:
                return ToBool(text);
            case ParameterType::Enum: {
                // Member names match exactly, and the position is the value: with members A, B and
                // C, "C" gives 2. The cast selects the integer alternative of ParameterValue.
                auto member = std::find(parameter.members.begin(), parameter.members.end(), text);
                if (member == parameter.members.end())
                    throw std::invalid_argument("Requested value '" + text + "' was not found.");
                return std::int64_t(member - parameter.members.begin());
            }
            case ParameterType::TextArray:
                return ConvertParameters(Split(text), ParameterType::Text);
            case ParameterType::IntegerArray:
                return ConvertParameters(Split(text), ParameterType::Integer);
            case ParameterType::NumberArray:
                return ConvertParameters(Split(text), ParameterType::Number);
        }
    } catch (const std::exception& error) {
        // The failure is logged and not passed on, so the handler still runs. With "abc" for an
        // integer, Argument then returns its fallback, 0 unless the handler names another.
        SdkLog(fmt::format("[DeepLinking] Error! Provided parameter {} cannot be converted to {}. \nFull message: {}",
                           parameter.name, TypeName(parameter), error.what()));
    }
    return std::nullopt;
}

}  // namespace Norvale::DeepLinking
