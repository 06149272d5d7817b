// Routes the links that open or re-activate the app to the handler that serves them. A link is accepted only when
// the configuration lists it as enabled for this platform; controllers declare the scheme and authority they serve
// and their routes, and a handler's parameters are filled from the link's query by name. One manager, kept across
// scene loads; the program's launch link is handled at its wake.
#pragma once

#include "framework/deeplinks/deep_link_types.hpp"

#include "engine/core/component.hpp"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Norvale::DeepLinking {

// A component that serves links: its declaration (none makes registration fail) and its routes.
class DeepLinkController : public engine::Component {
public:
    virtual std::optional<DLControllerAttribute> controllerAttribute() const = 0;
    virtual std::vector<RouteMethod> routes() = 0;
    virtual std::string typeName() const = 0;
};

struct UriExtensions {
    // Query names to raw values, in order; nothing when a name comes twice (such a link is ambiguous).
    static std::optional<std::map<std::string, std::string>> ParseQueryString(const engine::io::Uri& uri);
};

class DeepLinkingManager : public engine::Component {
public:
    struct RouteMethodInstance {
        engine::Ref<DeepLinkController> class_instance;
        RouteMethod method;
        DLRouteAttribute route_attribute;
    };

    static inline engine::Ref<DeepLinkingManager> instance;

    // Scene data.
    std::optional<DeepLinkConfigObject> deep_link_config;
    std::vector<engine::Ref<DeepLinkController>> controllers;

    std::string current_platform = "unknown";
    std::vector<DeepLinkData> enabled_deep_links;
    std::vector<engine::Ref<DeepLinkController>> deep_link_controller_instances;
    std::unordered_map<DLControllerAttribute, std::vector<RouteMethodInstance>, DLControllerAttributeHash>
        controller_routes;

    void Awake() override;
    void OnDestroy() override;

    void RegisterController(DeepLinkController* controller);
    void OnDeepLinkActivated(const std::string& url);

    bool IsUriActive(const engine::io::Uri& uri) const;
    Arguments GetMethodParameters(const RouteMethod& method, const std::map<std::string, std::string>& query);
    std::optional<ParameterValue> ConvertParameter(const std::string& value, const Parameter& parameter);
    // The elements of an array parameter, each read as `element_type` (text, whole or real numbers); throws on one
    // that does not read.
    ParameterValue ConvertParameters(const std::vector<std::string>& values, ParameterType element_type);
};

}  // namespace Norvale::DeepLinking
