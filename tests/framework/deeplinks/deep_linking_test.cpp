// Deep links routed to declared handlers: acceptance per platform, slashes, typed parameters, failures and the
// launch link.
#include "framework/debug_service/sdk_debug.hpp"
#include "framework/deeplinks/deep_linking_manager.hpp"

#include "platform/app_links.hpp"

#include "engine/core/log.hpp"

#include "support/engine_test.hpp"

using namespace Norvale::DeepLinking;

namespace {
// Sends link texts to a real manager and reads what happened from the lines its controller
// recorded and from the log. The configuration decides which links are accepted for the platform,
// the controller's attribute and routes decide which handler runs, and the handler receives its
// parameters converted and in declared order. The manager, the launch link and the service log are
// shared by the whole process, so the fixture resets them before each test. Configuration and
// controllers are put in place before the manager wakes.
enum class Room { Cats, Horses, Bears };

// Stands in for a game controller and turns each handled link into one line of text, so a test can
// compare handlers, arguments and order in a single step.
class ShopController : public DeepLinkController {
public:
    // The scheme and authority under which the manager files this controller's routes.
    std::optional<DLControllerAttribute> controllerAttribute() const override {
        return DLControllerAttribute{"appdl", "mylink"};
    }
    std::string typeName() const override { return "ShopController"; }
    // The handlers capture `this`, so the routes may be called only while the controller is alive.
    std::vector<RouteMethod> routes() override {
        return {
            {"OpenShop",
             {"shop"},
             {{"id", ParameterType::Integer}, {"open", ParameterType::Bool}},
             [this](const Arguments& a) {
                 // Without a default of its own an absent integer reads as 0 and an absent bool as
                 // false, so a bare link to the shop records "shop 0".
                 calls.push_back("shop " + std::to_string(Argument<std::int64_t>(a, 0)) +
                                 (Argument<bool>(a, 1) ? " open" : ""));
             }},
            {"Visit",
             {"/rooms/visit/"},
             {{"room", ParameterType::Enum, {"Cats", "Horses", "Bears"}},
              {"names", ParameterType::TextArray},
              {"counts", ParameterType::IntegerArray}},
             [this](const Arguments& a) {
                 // An enum arrives as its place in the declared names, so Horses is 1. The default
                 // of -1 keeps an absent room apart from Cats, which is 0.
                 std::string line = "visit " + std::to_string(Argument<std::int64_t>(a, 0, -1));
                 // An absent array reads as an empty list and adds nothing to the line.
                 for (auto& name : Argument<std::vector<std::string>>(a, 1))
                     line += " " + name;
                 for (auto count : Argument<std::vector<std::int64_t>>(a, 2))
                     line += " #" + std::to_string(count);
                 calls.push_back(line);
             }},
        };
    }
    std::vector<std::string> calls;
};

// Inherits the routes but declares no attribute, so the manager has nothing to file them under.
class Undeclared : public ShopController {
public:
    std::optional<DLControllerAttribute> controllerAttribute() const override { return std::nullopt; }
    std::string typeName() const override { return "Undeclared"; }
};

// The first "true" in this text must stay the android entry's own switch, since a test finds it by
// searching. The route is written "rooms/visit" here and "/rooms/visit/" in the controller, so
// matching them depends on outer slashes being ignored.
constexpr const char* kConfig = R"({"platform_deep_link_data": [
    {"enabled": true, "platform": "android", "deep_links": [
        {"enabled": true, "scheme": "appdl", "authority": "mylink", "route": "shop"},
        {"enabled": true, "scheme": "appdl", "authority": "mylink", "route": "rooms/visit"},
        {"enabled": false, "scheme": "appdl", "authority": "mylink", "route": "hidden"}]},
    {"enabled": true, "platform": "ios", "deep_links": [
        {"enabled": true, "scheme": "appdl", "authority": "mylink", "route": "ios_only"}]}]})";

class DeepLinks : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Norvale::Utils::Debug::SDKDebug::logQueue().clear();
        platform::AppLinks::SetLaunchUrl("");
        // The first manager to wake holds this static reference, and one left over from an earlier
        // test would make the new manager give way.
        DeepLinkingManager::instance = {};
    }
    void TearDown() override {
        platform::AppLinks::SetLaunchUrl("");
        EngineTest::TearDown();
    }
    // Builds the object, fills in the manager and only then lets it wake, because waking registers
    // the controllers and handles a launch link.
    DeepLinkingManager& Make(std::string config = kConfig) {
        auto& object = scene().Create("DeepLinkingManager");
        shop = &object.AddComponent<ShopController>();
        auto& manager = object.AddComponent<DeepLinkingManager>();
        manager.deep_link_config = DeepLinkConfigObject::FromJson(config);
        manager.controllers = {engine::Ref<DeepLinkController>(*shop)};
        engine().FlushWakes();
        return manager;
    }
    bool Logged(std::string_view part) const {
        const auto& log = Norvale::Utils::Debug::SDKDebug::logQueue();
        return std::any_of(log.begin(), log.end(), [&](auto& l) { return l.message.find(part) != std::string::npos; });
    }
    // Set by `Make` and null before it; the scene's object owns the component.
    ShopController* shop = nullptr;
};
}  // namespace

TEST_F(DeepLinks, AcceptedLinksReachTheirHandlerWithTypedParameters) {
    auto& manager = Make();
    for (const char* link : {"appdl://mylink/shop?id=5", "appdl://mylink/shop/?id=5&open=true", "appdl://mylink/shop"})
        manager.OnDeepLinkActivated(link);
    // Horses gives 1 and the lists are split at semicolons, which records "visit 1 a b c #1 #2".
    manager.OnDeepLinkActivated("appdl://mylink/rooms/visit?room=Horses&names=a;b;c&counts=1;2");
    manager.OnDeepLinkActivated("appdl://mylink/rooms/visit?names=Tom%20Cat");
    EXPECT_EQ(shop->calls,
              (std::vector<std::string>{"shop 5", "shop 5 open", "shop 0", "visit 1 a b c #1 #2", "visit -1 Tom Cat"}));
}

TEST_F(DeepLinks, LinksThatAreNotAcceptedOrAmbiguousDoNothing) {
    auto& manager = Make();
    // Each link that leads nowhere says so in one line of the log.
    std::vector<std::string> ignored;
    auto listener = engine::log::Listen([&](const std::string& line, const std::string&, engine::LogType) {
        if (line.starts_with("link ignored")) ignored.push_back(line);
    });
    // In order: a link switched off, one listed for ios, a wrong authority, a wrong scheme, a
    // route that is not listed, and text that is no link.
    const std::vector<std::string> nowhere = {"appdl://mylink/hidden",   "appdl://mylink/ios_only",
                                              "appdl://other/shop?id=1", "https://mylink/shop?id=1",
                                              "appdl://mylink/nothing",  "not a link"};
    for (const std::string& link : nowhere)
        manager.OnDeepLinkActivated(link);
    // The callback refers to the local `ignored`, so it is removed before the fatal assertion
    // below could leave the test.
    engine::log::Unlisten(listener);
    EXPECT_TRUE(shop->calls.empty());
    ASSERT_EQ(ignored.size(), nowhere.size());
    for (std::size_t i = 0; i < nowhere.size(); ++i)
        EXPECT_TRUE(ignored[i].ends_with(": " + nowhere[i])) << ignored[i];
    // A repeated parameter stops the whole link; neither value is picked.
    manager.OnDeepLinkActivated("appdl://mylink/shop?id=1&id=2");
    EXPECT_TRUE(shop->calls.empty());
    EXPECT_TRUE(Logged("names a parameter twice"));
    // A value that does not convert leaves its argument absent, and says why.
    manager.OnDeepLinkActivated("appdl://mylink/shop?id=five&open=maybe");
    // Dogs is not among the declared names, so the room stays -1. One bad element drops the whole
    // list: "1;x" records no "#1".
    manager.OnDeepLinkActivated("appdl://mylink/rooms/visit?room=Dogs&counts=1;x");
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"shop 0", "visit -1"}));
    EXPECT_TRUE(Logged("Provided parameter id cannot be converted to Int64"));
    EXPECT_TRUE(Logged("Provided parameter room cannot be converted to Enum"));
}

TEST_F(DeepLinks, APlatformEntryThatIsDisabledAcceptsNothing) {
    std::string config = kConfig;
    // Turns off the android entry as a whole while the links inside it stay enabled.
    config.replace(config.find("true"), 4, "false");
    auto& manager = Make(config);
    manager.OnDeepLinkActivated("appdl://mylink/shop?id=5");
    EXPECT_TRUE(shop->calls.empty());
}

TEST_F(DeepLinks, ControllersRegisterOnceAndNeedTheirDeclaration) {
    auto& manager = Make();
    // The manager registered the shop when it woke, so this is the second attempt; it must warn
    // and leave the routes alone.
    manager.RegisterController(shop);
    manager.RegisterController(nullptr);
    auto& undeclared = manager.object().AddComponent<Undeclared>();
    manager.RegisterController(&undeclared);
    EXPECT_TRUE(Logged("Warning! Deep link controller of type 'ShopController' already registered"));
    EXPECT_TRUE(Logged("Error! Cannot register a null controller"));
    EXPECT_TRUE(Logged("Class 'Undeclared' is missing DLControllerAttribute"));
    // Two routes, not four, show that the repeated registration added nothing.
    EXPECT_EQ(manager.controller_routes.at(DLControllerAttribute{"appdl", "mylink"}).size(), 2u);
}

TEST_F(DeepLinks, TheLaunchLinkAndLaterActivationsAreHandled) {
    // Has to be set before `Make`, as the manager looks for the launch link while it starts.
    platform::AppLinks::SetLaunchUrl("appdl://mylink/shop?id=3");
    Make();
    platform::AppLinks::Activate("appdl://mylink/shop?id=4");
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"shop 3", "shop 4"}));
    // A second manager gives way to the first.
    auto& second = scene().Create("Second").AddComponent<DeepLinkingManager>();
    engine().FlushWakes();
    Frames(1);
    // Only the address of `second` is used, because the frame above may already have removed the
    // component.
    EXPECT_NE(DeepLinkingManager::instance.get(), &second);
}
