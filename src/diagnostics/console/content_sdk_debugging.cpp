/*
 * Shows a switch row for each service registered for debugging and keeps its state in SavedData.
 * The first page to run Init becomes the shared instance, listens for later registrations and then
 * makes rows for the services already known. A row and its log lines are tied by the same filter
 * number, the service's enum value: switching the row walks the log rows in
 * SDKDebuggingLogEntry::instances, and new log rows look up their switch in the list kept here.
 */
#include "diagnostics/console/content_sdk_debugging.hpp"

#include "diagnostics/console/console_bind.hpp"
#include "diagnostics/console/content_text.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_data.hpp"

namespace Norvale::Utils::Debug::Console {
namespace {
constexpr engine::Color ENABLED_COLOR = engine::Color::Hex(0x3fbf5f);
constexpr engine::Color DISABLED_COLOR = engine::Color::Hex(0xd94a4a);
// Only this exact value reads back as enabled; a missing flag, or any other number, counts as
// disabled.
constexpr int FLAG_ON = 1;
}  // namespace

engine::Ref<ContentSDKDebugging> ContentSDKDebugging::instance;

std::vector<engine::Ref<SDKDebuggingEntry>>& SDKDebuggingEntry::instances() {
    static std::vector<engine::Ref<SDKDebuggingEntry>> entries;
    return entries;
}

void SDKDebuggingEntry::Init(int _filter) {
    auto service = SDKDebug::ServiceName(_filter);
    // Init runs once per row: a second call would list the row twice, and this list is what log
    // rows search for their switch.
    instances().emplace_back(this);
    filter = _filter;
    if (textTitle) textTitle->text = std::string(SDKDebug::Name(service));
    object().SetName("Service-" + std::string(SDKDebug::Name(service)));
    isEnabled = SavedData::GetInt(SDKDebug::TestModeKey(service), 0) == FLAG_ON;
    Show();
    OnClick(btn, *this, &SDKDebuggingEntry::Switch);
}

void SDKDebuggingEntry::Show() {
    if (textButton) textButton->text = isEnabled ? "Enabled" : "Disabled";
    if (img) img->color = isEnabled ? ENABLED_COLOR : DISABLED_COLOR;
}

void SDKDebuggingEntry::Switch() {
    isEnabled = !isEnabled;
    SavedData::SetInt(SDKDebug::TestModeKey(SDKDebug::ServiceName(filter)), isEnabled ? FLAG_ON : 0);
    Show();
    // Only rows that exist now need this; later ones read isEnabled in their own Init.
    for (auto& row : SDKDebuggingLogEntry::instances())
        if (row && row->filter == filter) row->object().SetActive(isEnabled);
}

void SDKDebuggingEntry::OnDestroy() {
    std::erase_if(instances(),
                  [this](const engine::Ref<SDKDebuggingEntry>& _entry) { return !_entry || _entry.get() == this; });
}

void ContentSDKDebugging::InitDebugService(SDKDebug::ServiceName _service_name) {
    SDKDebug::InitDebugService(_service_name);
}

void ContentSDKDebugging::Init() {
    // A second page removes itself before connecting, so a registration never makes two rows.
    if (instance && instance.get() != this) {
        engine::Destroy(*this);
        return;
    }
    instance = this;
    engine::Ref<ContentSDKDebugging> self(this);
    // Registrations after this one get their row at once.
    SDKDebug::serviceActivated().Connect(self, [self](SDKDebug::ServiceName _service) {
        if (self) self->InitDebugEntry(_service);
    });
    // Runs after the connection is made: the stored list covers earlier services, the signal later
    // ones.
    GenerateEntries();
}

void ContentSDKDebugging::GenerateEntries() {
    for (SDKDebug::ServiceName service : SDKDebug::activated_debug_services())
        InitDebugEntry(service);
}

void ContentSDKDebugging::InitDebugEntry(SDKDebug::ServiceName _service_name) {
    if (!entryTemplate || !tList) return;
    engine::Object& row = engine::Engine::Current().Instantiate(*entryTemplate, &tList->transform());
    if (auto* entry = row.GetComponent<SDKDebuggingEntry>()) entry->Init(int(_service_name));
}

void ContentSDKDebugging::OnEnable() {
    if (scroll_rect) scroll_rect->SetHorizontalNormalizedPosition(0.0f);
}

void ContentSDKDebugging::OnDestroy() {
    // A duplicate page destroyed by Init also ends up here and must not clear the registration of
    // the first.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace Norvale::Utils::Debug::Console
