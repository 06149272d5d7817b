// The console's "SDK Debugging" page: one row per service that registered for debugging, with a switch that keeps the
// service's test-mode flag in the framework store and shows or hides its lines on the "SDK Debugging Logs" page.
// Services that start before the console have their rows made when the page registers.
#pragma once

#include "engine/core/component.hpp"
#include "framework/debug_service/sdk_debug.hpp"

#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Norvale::Utils::Debug::Console {

class SDKDebuggingEntry : public engine::Component {
public:
    static std::vector<engine::Ref<SDKDebuggingEntry>>& instances();

    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textButton;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> img;
    int filter = -1;
    bool isEnabled = false;

    void Init(int _filter);
    // Flips the switch, stores it and shows or hides the service's log rows.
    void Switch();
    void OnDestroy() override;

private:
    void Show();
};

class ContentSDKDebugging : public engine::Component {
public:
    static engine::Ref<ContentSDKDebugging> instance;

    engine::Ref<engine::Object> entryTemplate;
    engine::Ref<engine::Object> tList;
    engine::Ref<engine::Text> textLoading;
    engine::Ref<engine::ScrollRect> scroll_rect;

    // A service's registration: a row at once when a page is registered.
    static void InitDebugService(SDKDebug::ServiceName _service_name);
    // Registers this page, unless another did first, and makes the rows of the services registered so far.
    void Init();
    void InitDebugEntry(SDKDebug::ServiceName _service_name);
    void GenerateEntries();

    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Norvale::Utils::Debug::Console
