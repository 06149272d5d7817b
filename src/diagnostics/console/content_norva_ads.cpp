/*
 * Wires the page's switches and buttons to handlers that call NorvaAds, and shows what the client
 * answers. Awake connects the controls first, then runs a chain of reads: target, filters, then
 * the switches. The add, remove and set actions check their input, write the result line, call the
 * client when the input passed, and read the list or target again, so the text shown comes from
 * the client and not from the input field. Reads answer through callbacks that hold a reference to
 * the page and do nothing once it is gone.
 */
#include "diagnostics/console/content_norva_ads.hpp"

#include "ads/norva/norva_ads.hpp"
#include "diagnostics/console/console_bind.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "framework/config/app_config.hpp"

namespace Norvale::Utils::Debug {
namespace {
// An unbound field reads as empty text, which ValidateInput rejects, so the handlers need no null
// check of their own.
std::string TextOf(const engine::Ref<engine::InputField>& _field) {
    return _field ? _field->text() : std::string();
}

}  // namespace

void ContentNorvaAds::Awake() {
    engine::Ref<ContentNorvaAds> self(this);
    // Takes the handler as a member pointer so that one lambda serves all three switches; a switch
    // that is not bound is skipped.
    auto toggle = [self](const engine::Ref<engine::Toggle>& _toggle, void (ContentNorvaAds::*_handler)(bool)) {
        if (_toggle)
            _toggle->onValueChanged.Connect(self, [self, _handler](bool _on) {
                if (self) ((*self).*_handler)(_on);
            });
    };
    toggle(campaign_capping_toggle, &ContentNorvaAds::OnToggleCampaignCapping);
    toggle(creative_capping_toggle, &ContentNorvaAds::OnToggleCreativeCapping);
    toggle(game_capping_toggle, &ContentNorvaAds::OnToggleGameCapping);
    Console::OnClick(add_filter_button, *this, &ContentNorvaAds::OnAddFilter);
    Console::OnClick(remove_filter_button, *this, &ContentNorvaAds::OnRemoveFilter);
    Console::OnClick(set_target_button, *this, &ContentNorvaAds::OnSetTargetCampaign);
    Console::OnClick(clear_target_button, *this, &ContentNorvaAds::OnClearTargetCampaign);
    // The current target, then the filters, then the switches as the configuration has them.
    NorvaAds::GetTargetAdCampaign([self](std::string _campaign) {
        // The answer may come after the page was destroyed, so each level of the chain tests the
        // reference again before touching a member.
        if (!self) return;
        self->UpdateText(self->target_campaign_text, {_campaign});
        NorvaAds::GetFilters([self](std::vector<std::string> _filters) {
            if (!self) return;
            self->UpdateText(self->ad_filters_list_text, _filters);
            self->InitCappingToggleState();
        });
    });
}

void ContentNorvaAds::InitCappingToggleState() {
    // Without a loaded configuration the switches take the defaults of AppConfigSettings.
    AppConfigSettings settings = AppConfig::settings.value_or(AppConfigSettings{});
    // As a tap would: a switch that changes tells the client.
    if (campaign_capping_toggle) campaign_capping_toggle->SetIsOn(settings.norva_ads_capping_campaign_capping_enabled);
    if (creative_capping_toggle) creative_capping_toggle->SetIsOn(settings.norva_ads_capping_creative_capping_enabled);
    if (game_capping_toggle) game_capping_toggle->SetIsOn(settings.norva_ads_capping_game_capping_enabled);
}

void ContentNorvaAds::UpdateText(const engine::Ref<engine::Text>& _text, const std::vector<std::string>& _data) {
    if (!_text) return;
    // Each entry ends with a line break, the last one too: {"a", "b"} gives "a\nb\n". An empty
    // list clears the text.
    std::string text;
    for (const std::string& line : _data)
        text += line + "\n";
    _text->text = text;
}

bool ContentNorvaAds::ValidateInput(const std::string& _input, const std::string& _success_message,
                                    const std::string& _failed_message) {
    // Text made only of spaces, tabs and line breaks counts as empty. " a " passes, and the
    // callers hand it on with its spaces, since nothing is trimmed here.
    bool valid = _input.find_first_not_of(" \t\n\r") != std::string::npos;
    if (action_message) {
        action_message->text = valid ? _success_message : _failed_message;
        action_message->color = valid ? successful_message_color : error_message_color;
    }
    return valid;
}

void ContentNorvaAds::OnToggleCampaignCapping(bool _enabled) {
    // With no client instance the change is dropped; the switch itself keeps its new position.
    if (NorvaAds::instance) NorvaAds::instance->SetCampaignCappingState(_enabled);
}

void ContentNorvaAds::OnToggleCreativeCapping(bool _enabled) {
    if (NorvaAds::instance) NorvaAds::instance->SetCreativeCappingState(_enabled);
}

void ContentNorvaAds::OnToggleGameCapping(bool _enabled) {
    if (NorvaAds::instance) NorvaAds::instance->SetGameCappingState(_enabled);
}

void ContentNorvaAds::RefreshFilters() {
    engine::Ref<ContentNorvaAds> self(this);
    NorvaAds::GetFilters([self](std::vector<std::string> _filters) {
        if (self) self->UpdateText(self->ad_filters_list_text, _filters);
    });
}

void ContentNorvaAds::RefreshTarget() {
    engine::Ref<ContentNorvaAds> self(this);
    NorvaAds::GetTargetAdCampaign([self](std::string _campaign) {
        if (self) self->UpdateText(self->target_campaign_text, {_campaign});
    });
}

void ContentNorvaAds::OnAddFilter() {
    std::string filter = TextOf(input_ad_filter);
    // The result line reflects the input check alone. The list is read again even when the input
    // was rejected.
    if (ValidateInput(filter, "Successfully added filter.", "Ad Filter cannot be empty.")) NorvaAds::AddFilter(filter);
    RefreshFilters();
}

void ContentNorvaAds::OnRemoveFilter() {
    std::string filter = TextOf(input_ad_filter);
    if (ValidateInput(filter, "Successfully removed filter.", "Ad Filter cannot be empty."))
        NorvaAds::RemoveFilter(filter);
    RefreshFilters();
}

void ContentNorvaAds::OnSetTargetCampaign() {
    std::string campaign = TextOf(input_target_campaign);
    if (ValidateInput(campaign, "Successfully set the target campaign.", "Ad Campaign cannot be empty."))
        NorvaAds::SetTargetAdCampaign(campaign);
    RefreshTarget();
}

void ContentNorvaAds::OnClearTargetCampaign() {
    // Writes the result line itself, because there is no input to run through ValidateInput.
    if (action_message) {
        action_message->text = "Cleared target ad campaign.";
        action_message->color = successful_message_color;
    }
    NorvaAds::SetTargetAdCampaign("");
    RefreshTarget();
}

}  // namespace Norvale::Utils::Debug
