// The own ad network's page of the console: its capping rules switched per campaign, creative and game, campaign
// filters added and removed, and one campaign forced as the target. The client answers its reads asynchronously;
// each action shows its result line at once and its list or target when the read answers. The page is not one of the
// defaults: the own network's adapter adds it once the console exists.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/color.hpp"

#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Norvale::Utils::Debug {

class ContentNorvaAds : public engine::Component {
public:
    static constexpr engine::Color successful_message_color{0.3f, 0.9f, 0.4f, 1.0f};
    static constexpr engine::Color error_message_color{1.0f, 0.35f, 0.3f, 1.0f};

    engine::Ref<engine::Toggle> campaign_capping_toggle;
    engine::Ref<engine::Toggle> creative_capping_toggle;
    engine::Ref<engine::Toggle> game_capping_toggle;
    engine::Ref<engine::InputField> input_ad_filter;
    engine::Ref<engine::Text> ad_filters_list_text;
    engine::Ref<engine::InputField> input_target_campaign;
    engine::Ref<engine::Text> target_campaign_text;
    engine::Ref<engine::Text> action_message;
    // The page's four action buttons, bound when it wakes.
    engine::Ref<engine::Button> add_filter_button;
    engine::Ref<engine::Button> remove_filter_button;
    engine::Ref<engine::Button> set_target_button;
    engine::Ref<engine::Button> clear_target_button;

    void OnToggleCampaignCapping(bool _enabled);
    void OnToggleCreativeCapping(bool _enabled);
    void OnToggleGameCapping(bool _enabled);
    void OnAddFilter();
    void OnRemoveFilter();
    void OnSetTargetCampaign();
    void OnClearTargetCampaign();

    void Awake() override;

private:
    void UpdateText(const engine::Ref<engine::Text>& _text, const std::vector<std::string>& _data);
    void InitCappingToggleState();
    bool ValidateInput(const std::string& _input, const std::string& _success_message,
                       const std::string& _failed_message);
    void RefreshFilters();
    void RefreshTarget();
};

}  // namespace Norvale::Utils::Debug
