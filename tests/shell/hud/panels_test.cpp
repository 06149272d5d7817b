// The HUD's panels: popups share one dimming background, open with their contents faded in, and shrink away; the
// new-content panel is shown once whatever its name; a small popup springs up after its delay.
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/hud/new_content_panel.hpp"
#include "shell/hud/panels_controller.hpp"
#include "shell/hud/popup.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/shell_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// Every panel here is put together on an inactive object and switched on later, so its fields are
// already in place when it first becomes active. The tests then drive the panels by switching
// their objects on and off and letting time run.
class PanelsTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        canvas = &engine::CreateCanvas(scene(), "Canvas");
    }

    // The group sits on an element of its own rather than on the panel, so its alpha can still be
    // read after the panel is switched off. It starts clear and lets presses through, so any
    // dimming seen later was raised by a panel.
    engine::CanvasGroup& Fade(const std::string& name) {
        auto& group = engine::CreateElement(*canvas, name, {100, 100}).object().AddComponent<engine::CanvasGroup>();
        group.alpha = 0;
        group.blocksRaycasts = false;
        return group;
    }

    // The object is switched off before the component is added, and it stays off when returned:
    // the test opens the panel itself. A null `fade` leaves the panel without a dimming
    // background, as the opening test wants.
    PopupPanel& Panel(const std::string& name, engine::CanvasGroup* fade, bool persistent = false) {
        engine::Object& object = engine::CreateElement(*canvas, name, {100, 100}).object();
        object.SetActive(false);
        auto& panel = object.AddComponent<PopupPanel>();
        if (fade) panel.fade = engine::Ref<engine::CanvasGroup>(fade);
        panel.removeFadeOnDisable = true;
        panel.persistentFade = persistent;
        return panel;
    }

    // The holder stays inactive while the list is filled, so the controller wakes with all its
    // panels known. An empty list is allowed; the new-content test uses it.
    PanelsController& Controller(std::initializer_list<PopupPanel*> listed) {
        engine::Object& holder = scene().Create("Panels");
        holder.SetActive(false);
        auto& panels = holder.AddComponent<PanelsController>();
        for (PopupPanel* panel : listed)
            panels.panels.emplace_back(&panel->object());
        holder.SetActive(true);
        // The controller has to be awake before a test opens a popup, and this wakes it without
        // letting a frame pass.
        engine().FlushWakes();
        return panels;
    }

    engine::Canvas* canvas = nullptr;
};

// The fade that was lit first stays in charge. It outlives the popup that lit it and goes out with
// the last popup, even though that one brought a fade of its own.
TEST_F(PanelsTest, TwoPopupsDimOnceAndTheLastToCloseLiftsTheDim) {
    engine::CanvasGroup& firstFade = Fade("FirstFade");
    engine::CanvasGroup& secondFade = Fade("SecondFade");
    PopupPanel& first = Panel("First", &firstFade);
    PopupPanel& second = Panel("Second", &secondFade);
    PanelsController& panels = Controller({&first, &second});
    EXPECT_FALSE(panels.AnyPanelEnabled());

    first.object().SetActive(true);
    Run(1.0);
    EXPECT_FLOAT_EQ(firstFade.alpha, 1.0f);
    EXPECT_TRUE(firstFade.blocksRaycasts);
    EXPECT_EQ(panels.GetActiveFade(), &firstFade);
    EXPECT_TRUE(panels.AnyPanelEnabled());

    // The second fade stays at 0 because the first is already the active one. Lighting both would
    // darken the screen twice.
    second.object().SetActive(true);
    Run(1.0);
    EXPECT_FLOAT_EQ(secondFade.alpha, 0.0f) << "the screen is dimmed once";
    EXPECT_TRUE(panels.AnyOtherPopupEnabled(&first));

    // The popup that lit the fade closes first on purpose. Closing in the opposite order would not
    // show whether the dimming is handed over to the popup that remains.
    first.object().SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(firstFade.alpha, 1.0f) << "the second popup is still open";
    second.object().SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(firstFade.alpha, 0.0f);
    EXPECT_FALSE(firstFade.blocksRaycasts);
    EXPECT_FALSE(panels.AnyPanelEnabled());
}

// A panel with `persistentFade` set lights and clears its own group while the shared fade goes on
// independently. Both are lit at once here, unlike the two ordinary popups above.
TEST_F(PanelsTest, APersistentFadeIsItsOwnAndNeverShared) {
    engine::CanvasGroup& sharedFade = Fade("SharedFade");
    engine::CanvasGroup& ownFade = Fade("OwnFade");
    PopupPanel& shared = Panel("Shared", &sharedFade);
    PopupPanel& own = Panel("Own", &ownFade, true);
    PanelsController& panels = Controller({&shared, &own});
    shared.object().SetActive(true);
    own.object().SetActive(true);
    Run(1.0);
    EXPECT_FLOAT_EQ(ownFade.alpha, 1.0f);
    EXPECT_EQ(panels.GetActiveFade(), &sharedFade);
    // The other panel is open at this moment, so the false answer comes from its persistent fade
    // and not from its being closed.
    EXPECT_FALSE(panels.AnyOtherPopupEnabled(&shared)) << "a persistent fade does not count as shared";
    own.object().SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(ownFade.alpha, 0.0f);
    EXPECT_FLOAT_EQ(sharedFade.alpha, 1.0f);
}

TEST_F(PanelsTest, OpeningSpringsUpThenFadesTheContentsInAndCloseShrinksAway) {
    PopupPanel& panel = Panel("Panel", nullptr);
    auto& contents =
        engine::CreateElement(panel.object(), "Contents", {50, 50}).object().AddComponent<engine::CanvasGroup>();
    // The group is listed before the panel is first opened, so opening can hide it at once and
    // bring it in after the spring.
    panel.fadeInCanvasGroups.emplace_back(&contents);
    int opened = 0;
    int closed = 0;
    panel.onOpenEvent.Connect([&] { ++opened; });
    panel.onCloseEvent.Connect([&] { ++closed; });
    Controller({&panel});

    panel.object().SetActive(true);
    // Two frames are enough for the spring to have begun but not finished: the scale is still
    // below 1 and the contents have not started to show.
    Frames(2);
    EXPECT_FLOAT_EQ(contents.alpha, 0.0f);
    EXPECT_FALSE(contents.interactable) << "nothing inside is pressed before it shows";
    EXPECT_LT(panel.transform().localScale().x, 1.0f);
    // The wait covers both stages one after the other, the spring to full size and then the fade
    // of the contents. By its end the contents can be pressed again.
    Run(1.2);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(contents.alpha, 1.0f);
    EXPECT_TRUE(contents.interactable);
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f);

    panel.CloseWithScale();
    // Closing takes time as well: the object is switched off and the close event raised at the end
    // of the shrinking, so the checks have to wait for it.
    Run(0.4);
    EXPECT_FALSE(panel.object().activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f) << "ready to open again at full size";
}

// Two unrelated names go through the same steps, which shows that the saved mark is built from
// `updateName` and not tied to one particular update.
TEST_F(PanelsTest, NewContentPanelOfAnyNameStaysClosedOnceClosed) {
    for (const char* name : {"easter", "summer"}) {
        SCOPED_TRACE(name);
        // The controller is given no panels, so when it reports an enabled one, that can only be
        // the announcement.
        PanelsController& panels = Controller({});
        engine::Object& holder = scene().Create("NewContent");
        engine::Object& content = engine::CreateElement(*canvas, "Content", {10, 10}).object();
        auto& announcement = holder.AddComponent<NewContentPanel>();
        announcement.content = engine::Ref<engine::Object>(&content);
        announcement.updateName = name;
        Frames(1);
        announcement.Show();
        EXPECT_TRUE(panels.AnyPanelEnabled()) << "the open announcement blocks the game";
        announcement.Disable();
        EXPECT_FALSE(panels.AnyPanelEnabled());
        // The key is the name followed by `UPDATE_STRING`. The fallback passed in is 0, so reading
        // 1 proves that closing the panel stored the mark.
        EXPECT_EQ(SavedStats::GetStat(std::string(name) + NewContentPanel::UPDATE_STRING, 0), 1);

        engine::Object& again = scene().Create("NewContentAgain");
        auto& next = again.AddComponent<NewContentPanel>();
        next.updateName = name;
        // The reference is taken while the object still exists. It turns false when the object is
        // destroyed, where a plain pointer would be left dangling.
        engine::Ref<engine::Object> seen(&again);
        Frames(2);
        EXPECT_FALSE(seen) << "a panel already seen goes at its start";
        // The second name must meet neither the first controller nor the old content, and the
        // frame that follows lets the destruction take effect.
        engine::Destroy(panels.object());
        engine::Destroy(content);
        Frames(1);
    }
}

TEST_F(PanelsTest, PopupWaitsItsDelayInRealTimeAndSpringsToItsScale) {
    engine::Object& badge = engine::CreateElement(*canvas, "Badge", {10, 10}).object();
    // A scale of 2 is set before the popup is added. With the usual 1, springing to the object's
    // own scale would look the same as springing to a fixed one.
    badge.transform().SetLocalScale(glm::vec3(2.0f));
    badge.SetActive(false);
    auto& popup = badge.AddComponent<Popup>();
    popup.delay = 0.5f;
    int finished = 0;
    popup.onFinishScale.Connect([&] { ++finished; });
    // With the time scale at 0, a delay or spring counted in game time would never move on, so any
    // growth below must come from real time.
    engine::Time::SetScale(0.0f);
    badge.SetActive(true);
    // At 0.4 s the delay of 0.5 s is still running and the badge is held at scale 0. The next wait
    // brings the total to 1.4 s, enough for the delay and the spring.
    Run(0.4);
    EXPECT_FLOAT_EQ(badge.transform().localScale().x, 0.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(badge.transform().localScale().x, 2.0f) << "a paused game still sees it pop";
    EXPECT_EQ(finished, 1);
    engine::Time::SetScale(1.0f);

    // Shown and hidden again with no frame in between, so the new growth is cut off before it can
    // end. The counter keeps the 1 from the first showing.
    badge.SetActive(false);
    badge.SetActive(true);
    badge.SetActive(false);
    Run(1.0);
    EXPECT_EQ(finished, 1) << "a popup hidden while growing does not report";
}

}  // namespace
