// The base of every mini-game's level manager, the scene's one instance of its game type: at its start it binds the
// win pop-up's next-level button to the game's `OnNextLevelClicked` and starts the shared flow of its `frame`; the
// continue, decline, retry, pause and home buttons of the scene's pop-ups reach the frame through it.
#pragma once

#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "economy/gifts/gift_progress_bar.hpp"
#include "framework/core/mono_singleton.hpp"

namespace MiniGames {

template <class T>
class MiniGameBaseManager : public MonoSingleton<T> {
public:
    engine::Ref<GiftProgressBar> giftGainController;
    // The shared flow, on the manager's own object or beside it; set in the scene.
    engine::Ref<MiniGameFrame> frame;

    // A subclass with a start of its own calls this one first.
    void Start() override {
        if (!this->registered()) return;
        if (giftGainController) {
            engine::Ref<T> self(static_cast<T*>(this));
            giftGainController->AddListenerToNextLevelButton([self] {
                if (self) self->OnNextLevelClicked();
            });
        }
        if (frame && !frame->giftGainController) frame->giftGainController = giftGainController;
    }

    virtual void OnNextLevelClicked() = 0;

    // The continue button and its ad's answer.
    void OnWatchAdClicked() {
        if (frame) frame->OnWatchAdClicked();
    }
    void AfterAdMethod(bool completed) {
        if (frame) frame->AfterAdMethod(completed);
    }
    float PlayTime() const { return frame ? frame->playTime : 0.0f; }
};

}  // namespace MiniGames
