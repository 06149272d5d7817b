// The tile game in its scene on the shared frame: a level's end is final until a continue, retry or new level, a
// continue after a dead board leaves a move to make, and a game over is paid and counted once.
#include "scenes/minigames/match2/match2_scene.hpp"
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Match2/board_view.hpp"
#include "Scripts/MiniGames/Match2/level_manager.hpp"
#include "Scripts/MiniGames/Match2/level_spawn_button.hpp"
#include "Scripts/MiniGames/Match2/pet_controller.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "minigames/common/frame_fixture.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/ui/aspect_ratio_listener.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using MiniGames::Match2::LevelManager;
using Phase = MiniGames::MiniGameFrame::Phase;

// These tests end a level by calling CheckGameStatus directly instead of playing it out, then let
// time pass with Run so that the end's screens can follow. The references handed out here belong
// to the loaded scene, so a test calls EnterGame first and takes everything else from the manager
// it returns.
class Match2SceneTest : public minigames_testing::FrameTest {
protected:
    LevelManager& EnterGame() {
        std::string name(SceneName(Scenes::Match2));
        // A name the engine already holds is not registered again, so entering twice only loads
        // the scene anew.
        if (!engine().HasScene(name))
            engine().RegisterScene(name, int(Scenes::Match2), scenes::minigames::BuildMatch2Scene);
        engine().LoadScene(name);
        // The frames come before the instance is read, giving the scene time to build and start
        // its objects.
        Frames(3);
        LevelManager* manager = LevelManager::instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // Two layers share the word: manager.board shows the tiles and takes taps, while the board
    // inside it holds the rules' state, such as turns, goals and tiles.
    MiniGames::Match2::Board& Board(LevelManager& manager) { return *manager.board->board; }
    // The last move spent the turns with the goals still open.
    void RunOutOfTurns(LevelManager& manager) { manager.CheckGameStatus(0, Board(manager).Goals(), 0); }
    // The player is shared state outside the scene, so the payout test compares against an amount
    // taken beforehand instead of a fixed sum.
    int Money() const { return PlayerController::player.GetMoney(); }
};

// The camera is fitted again through the shell's aspect listener, which the game makes for itself when it starts.
TEST_F(Match2SceneTest, AResizedWindowRefitsTheCameraThroughTheAspectListener) {
    // Set before the scene loads, so that the size stored in wide below is the fit for 1280 by
    // 720.
    engine::Screen::SetSize(1280, 720);
    LevelManager& manager = EnterGame();
    ASSERT_TRUE(AspectRatioListener::instance) << "the game subscribes to the listener";
    float wide = manager.gameCam->orthographicSize;
    engine::Screen::SetSize(960, 720);
    Frames(2);
    EXPECT_GT(manager.gameCam->orthographicSize, wide) << "a narrower screen shows the board whole";
    // Going back to the first size must give the first fit again: the size is worked out from the
    // screen, not piled onto the previous fit.
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    EXPECT_FLOAT_EQ(manager.gameCam->orthographicSize, wide);
}

// A tile answers as the finger goes down: a press that then slides off the board still takes the group.
TEST_F(Match2SceneTest, APressTakesTheGroupThoughTheFingerSlidesOff) {
    LevelManager& manager = EnterGame();
    Run(1.0);
    // The view gives the best move as an object name, so the tile is found in the scene the way
    // any other object is.
    engine::Object* tile = engine().Find(manager.board->BestMoveName());
    ASSERT_NE(tile, nullptr);
    // Pointer input is fed in screen pixels, so the tile's world position goes through the same
    // camera that draws the board.
    glm::vec3 at = manager.gameCam->WorldToScreenPoint(tile->transform().position());
    int turns = Board(manager).TurnsLeft();
    engine::Input::FeedPointer(0, {at.x, at.y}, true);
    Frames(2);
    EXPECT_EQ(Board(manager).TurnsLeft(), turns - 1) << "the group goes at the press";
    constexpr glm::vec2 kOffTheBoard{4.0f, 700.0f};
    // Still held down, the same pointer is now far from the tile; the release follows at that
    // point too, so the tile sees the press but no release over it.
    engine::Input::FeedPointer(0, kOffTheBoard, true);
    Frames(2);
    engine::Input::FeedPointer(0, kOffTheBoard, false);
    Frames(2);
    // The count is checked a second time because neither the slide nor the release may take
    // another turn or give the first one back.
    EXPECT_EQ(Board(manager).TurnsLeft(), turns - 1);
}

// Once a level has ended, neither a pause nor further status checks may reopen it. The pause comes
// right after the loss, before any time has run, so the resume falls inside the level's end.
TEST_F(Match2SceneTest, APauseWhileALevelEndsLeavesInputOffAndTheEndComesOnce) {
    LevelManager& manager = EnterGame();
    ASSERT_TRUE(manager.gameInputAllowed);
    RunOutOfTurns(manager);
    EXPECT_FALSE(manager.gameInputAllowed);
    manager.frame->Pause();
    Run(0.2);
    manager.frame->Resume();
    EXPECT_FALSE(manager.gameInputAllowed) << "a resume during the level's end gives no more moves";
    RunOutOfTurns(manager);
    // Turns in hand and no goals open would be a win in a running level. Coming after the loss it
    // must change nothing, which is why currentLevel is expected to stay 0 below.
    manager.CheckGameStatus(3, {}, 0);
    Run(3.0);
    EXPECT_EQ(manager.frame->phase, Phase::Offer) << "the later checks neither win nor lose again";
    EXPECT_EQ(manager.currentLevel, 0);
    EXPECT_FALSE(manager.gameInputAllowed);
    // The offer shows the goal still open, and how many it wants.
    const MiniGames::Match2::Goal& goal = Board(manager).GoalRecords().front();
    // Guards the index 0 in the next lines: an empty slot list stops the test here instead of
    // being read out of range.
    ASSERT_FALSE(manager.endScreenGoals.empty());
    EXPECT_TRUE(manager.endScreenGoals[0].slot->activeSelf());
    // GoalRecords gives the order of the slots and Goals the number still wanted for a kind, so
    // the first slot is checked against the first record's kind.
    EXPECT_EQ(manager.endScreenGoals[0].count->text, std::to_string(Board(manager).Goals().at(goal.tileType)));
    // Slots can outnumber the goals, so the active ones are counted and not the list's length.
    std::size_t shown = std::count_if(manager.endScreenGoals.begin(), manager.endScreenGoals.end(),
                                      [](const auto& slot) { return slot.slot->activeSelf(); });
    EXPECT_EQ(shown, Board(manager).GoalRecords().size()) << "one slot for each open goal, no more";
}

// Extra turns alone would not help on a board without a move, so the continue has to free some ice
// as well. The test first makes such a board, then loses, continues and loses again.
TEST_F(Match2SceneTest, AContinueAfterADeadBoardGivesSevenTurnsAndAMove) {
    LevelManager& manager = EnterGame();
    // No ad to watch: the continue is given at once.
    GameManager::showRewarded = false;
    MiniGames::Match2::Board& board = Board(manager);
    // The loop runs over a copy of the tiles, because ConvertToSpread changes the board's own list
    // while the loop is still going.
    for (const MiniGames::Match2::Tile& tile : std::vector<MiniGames::Match2::Tile>(board.Tiles()))
        if (tile.IsOrdinary()) board.ConvertToSpread(tile.id);
    ASSERT_EQ(board.CountPossibleTurns(), 0) << "every tile under ice: no move is left";
    // RunOutOfTurns hands a 0 to the status check but leaves the board's own count alone. The
    // continue is therefore measured from this number: with 5 turns here, the board must show 5 +
    // CONTINUE_TURNS afterwards.
    int turns = board.TurnsLeft();
    RunOutOfTurns(manager);
    Run(3.0);
    ASSERT_EQ(manager.frame->phase, Phase::Offer);
    // With showRewarded off, no ad callback is awaited, so half a second is enough to be playing
    // again.
    manager.OnWatchAdClicked();
    Run(0.5);
    EXPECT_EQ(manager.frame->phase, Phase::Playing);
    EXPECT_EQ(board.TurnsLeft(), turns + LevelManager::CONTINUE_TURNS);
    EXPECT_GT(board.CountPossibleTurns(), 0) << "the continue freed ice so that the level can go on";
    EXPECT_TRUE(manager.gameInputAllowed);
    EXPECT_FALSE(manager.LevelEnded());
    EXPECT_FALSE(manager.board->BestMoveName().empty());
    // The continue must clear the ended state completely; if any of it stayed, this second loss
    // would be ignored like the late checks in the pause test.
    RunOutOfTurns(manager);
    Run(3.0);
    EXPECT_EQ(manager.frame->phase, Phase::Offer) << "the next loss is offered the continue again";
}

// Several answers can reach one offer: the ad's result, the ring running out and the decline. The
// first one settles it, and the payout, the lose counter and the event must each happen once.
TEST_F(Match2SceneTest, AGameOverPaysAndCountsOnceWhateverAnswersComeLate) {
    LevelManager& manager = EnterGame();
    int money = Money();
    RunOutOfTurns(manager);
    Run(3.0);
    ASSERT_EQ(manager.frame->phase, Phase::Offer);
    AdsAnswer(true);
    manager.OnWatchAdClicked();
    // The click leaves the ad's callback in pendingAd; checking it first keeps the test from
    // calling an empty function on the next line.
    ASSERT_TRUE(pendingAd) << "the rewarded ad is showing";
    // An ad that ends without its reward leads to the game over, not to the continue.
    pendingAd(false);
    Run(0.5);
    EXPECT_EQ(manager.frame->phase, Phase::GameOver);
    // Three late answers in a row: the ring's end, the decline and a second failed ad. Each
    // arrives when the phase is already GameOver.
    manager.frame->OnRingEnded();
    manager.frame->Decline();
    manager.AfterAdMethod(false);
    // Long enough for a payout or count repeated after a delay to show up in the checks below.
    Run(8.0);
    EXPECT_EQ(Money(), money + MiniGames::MiniGameFrame::CONSOLATION_COINS);
    EXPECT_EQ(SavedStats::GetStat(LevelManager::LOSE_COUNTER, 0), 1);
    EXPECT_EQ(Sent("session_time_lost"), 1);
    manager.frame->Retry();
    Run(1.0);
    EXPECT_EQ(manager.currentLevel, 0) << "the retry plays the same level";
    EXPECT_TRUE(manager.gameInputAllowed);
    RunOutOfTurns(manager);
    // Nobody answers this second offer, so the twelve seconds must cover the level's end, the
    // offer running out by itself and the game over that counts the loss.
    Run(12.0);
    EXPECT_EQ(SavedStats::GetStat(LevelManager::LOSE_COUNTER, 0), 2);
    EXPECT_EQ(Sent("1_level_lost_twice_or_more"), 1);
}

// The typed number starts at 1 and currentLevel at 0, so 12 becomes 11. The jump is made from the
// open offer, the hardest place to leave, since the popup and the ended state both have to go.
TEST_F(Match2SceneTest, WithCheatsOnTheLevelJumpBuildsTheTypedLevelFromAnyScreen) {
    // Written before the scene loads, so that the level jump is there when the test looks for it.
    SavedStats::SetStat("cheats_enabled", 1);
    LevelManager& manager = EnterGame();
    auto jumps = engine().FindAll<MiniGames::Match2::LevelSpawnButton>();
    ASSERT_EQ(jumps.size(), 1u);
    MiniGames::Match2::LevelSpawnButton& jump = *jumps.front();
    RunOutOfTurns(manager);
    Run(3.0);
    ASSERT_EQ(manager.frame->phase, Phase::Offer);
    jump.levelInput->SetText("12");
    jump.SpawnLevel();
    Run(1.0);
    EXPECT_EQ(manager.currentLevel, 11);
    EXPECT_EQ(manager.frame->phase, Phase::Playing);
    EXPECT_TRUE(manager.gameInputAllowed);
    EXPECT_FALSE(manager.frame->continuePopup->object().activeSelf()) << "the offer goes with the jump";
    ASSERT_TRUE(manager.Generator().Record());
    EXPECT_EQ(manager.Generator().Record()->currentLevel, 11) << "the jumped-to level is the stored one";
    jump.levelInput->SetText("ten");
    jump.SpawnLevel();
    // The text "ten" leaves the level of the jump before it, 11, in place.
    EXPECT_EQ(manager.currentLevel, 11) << "a text that is no number starts nothing";
    jump.levelInput->SetText("0");
    // A typed 0 would give -1 by the same subtraction; it is held at the first level, 0. The check
    // follows without a frame between, so the level changes within the call.
    jump.SpawnLevel();
    EXPECT_EQ(manager.currentLevel, 0);
}

// Ice freed by a plain group bursts into pieces of the tile's own picture with the plain sparks, where it stood.
TEST_F(Match2SceneTest, FreedIceBurstsWithTheTilesOwnPiecesAndThePlainSparks) {
    LevelManager& manager = EnterGame();
    MiniGames::Match2::Board& board = Board(manager);
    const MiniGames::Match2::Tile* freed = nullptr;
    const MiniGames::Match2::Tile* tapped = nullptr;
    // Looks for an iced tile with an ordinary neighbour that itself has a neighbour of the same
    // kind: a group to tap that touches ice. Each pass may ice one more tile and deals the rest
    // again, and the number of tiles bounds the search.
    for (std::size_t next = 0; next < board.Tiles().size() && !tapped; ++next) {
        // Ice on one more tile; the developer reshuffle shows it and deals the free tiles anew.
        if (board.Tiles()[next].IsOrdinary()) board.ConvertToSpread(board.Tiles()[next].id);
        manager.board->Reshuffle();
        for (const MiniGames::Match2::Tile& ice : board.Tiles()) {
            // No break leaves all the nested loops at once, so a set tapped makes the remaining
            // passes do nothing and keeps the first find.
            if (!ice.isSpread || tapped) continue;
            // Inside this loop next is a tile and hides the outer index of the same name.
            for (const MiniGames::Match2::Tile* next : board.GetNeighbourTiles(ice, true, true))
                for (const MiniGames::Match2::Tile* pair : board.GetNeighbourTiles(*next, true, true))
                    if (!tapped && next->IsOrdinary() && pair->type == next->type) {
                        freed = &ice;
                        tapped = next;
                    }
        }
    }
    ASSERT_TRUE(tapped) << "no iced tile beside a group";
    // Kept as an id because the tap takes tiles out of the board, after which the freed pointer
    // may no longer lead to this tile; FindTile still does.
    int freedId = freed->id;
    MiniGames::Match2::TileView* view = manager.board->ViewOf(freedId);
    ASSERT_TRUE(view);
    // Picture and place are both read before the tap, since the freed tile may fall or change its
    // look as the turn plays.
    const engine::Sprite* own = view->object().GetComponent<engine::SpriteRenderer>()->sprite;
    glm::vec2 at = glm::vec2(view->transform().position());
    const engine::Sprite* spark = engine::Sprites::TryFind("match2_spark");
    manager.board->OnTileTapped(tapped->id);
    ASSERT_FALSE(board.FindTile(freedId)->isSpread);
    bool pieces = false;
    bool sparks = false;
    for (engine::ParticleSystem* burst : engine().FindAll<engine::ParticleSystem>()) {
        // Bursts at other places belong to other tiles. The comparison leaves out depth and allows
        // a small rounding error, and the empty check comes before front() is read.
        if (glm::distance(glm::vec2(burst->transform().position()), at) > 1e-3f || burst->sprites.empty()) continue;
        // The pieces and the sparks may come from two separate particle systems, so each flag is
        // gathered over all the bursts found.
        pieces = pieces || burst->sprites.front() == own;
        sparks = sparks || burst->sprites.front() == spark;
    }
    EXPECT_TRUE(pieces) << "pieces of the tile's own picture";
    EXPECT_TRUE(sparks) << "the plain group's sparks";
}

// The developer reshuffle deals new kinds to free tiles alone, and the spread then adds as many
// iced tiles as the settings say. Both are read from the board's state, and the ice also from the
// views.
TEST_F(Match2SceneTest, TheDeveloperReshuffleLeavesIceAndTheSpreadIcesOneMoreTile) {
    LevelManager& manager = EnterGame();
    MiniGames::Match2::Board& board = Board(manager);
    const MiniGames::Match2::Tile* first = nullptr;
    for (const MiniGames::Match2::Tile& tile : board.Tiles())
        if (tile.IsOrdinary() && !first) first = &tile;
    ASSERT_TRUE(first);
    int iced = first->id;
    board.ConvertToSpread(iced);
    MiniGames::Match2::TileType icedKind = board.FindTile(iced)->type;
    // One reshuffle could deal an iced tile its old kind by luck; five in a row make such a false
    // pass unlikely.
    for (int i = 0; i < 5; ++i)
        manager.Reshufle();
    EXPECT_EQ(board.FindTile(iced)->type, icedKind) << "iced tiles keep their kind";
    // Counts on the live board at each call, so the same function serves before and after the
    // spread.
    auto countIce = [&board] {
        return std::count_if(board.Tiles().begin(), board.Tiles().end(), [](const auto& t) { return t.isSpread; });
    };
    auto before = countIce();
    manager.PopulateSpread();
    EXPECT_EQ(countIce(), before + board.Settings().spreadIncrease);
    for (const MiniGames::Match2::Tile& tile : board.Tiles())
        if (tile.isSpread) {
            EXPECT_TRUE(manager.board->ViewOf(tile.id)->spreadMask) << "each iced tile shows its ice";
        }
}

TEST_F(Match2SceneTest, AWinPaysOnceAndTheNextLevelStartsInTheSameScene) {
    LevelManager& manager = EnterGame();
    // Turns left and no goals open: a win. The second check, with no turns, must neither pay again
    // nor turn the win into a loss.
    manager.CheckGameStatus(4, {}, 0);
    manager.CheckGameStatus(0, {}, 0);
    // Checked before any time runs, so the record has to be written within the status check itself
    // and not when the Won screen opens.
    ASSERT_TRUE(manager.Generator().Record());
    EXPECT_EQ(manager.Generator().Record()->currentLevel, 1)
        << "the stored record moves on as the win is paid, so a game closed during the clearing is not paid again";
    Run(5.0);
    EXPECT_EQ(manager.frame->phase, Phase::Won);
    EXPECT_EQ(manager.currentLevel, 1);
    // Event names count levels from 1, so level 0 reports as 1_level_completed.
    EXPECT_EQ(Sent("1_level_completed"), 1);
    EXPECT_EQ(Sent("gold_gained_per_level"), 1);
    ASSERT_TRUE(manager.rewardData);
    // Level 0 has a fixed prize, so the turns left over do not alter the sum.
    EXPECT_EQ(manager.rewardData->reward, 25) << "the first level pays 25";
    manager.OnNextLevelClicked();
    Run(1.0);
    EXPECT_EQ(manager.frame->phase, Phase::Playing);
    EXPECT_TRUE(manager.gameInputAllowed);
    EXPECT_FALSE(manager.LevelEnded());
}

// The pet's animations play through its controller, so their events sound: the first bite and the purr after it.
TEST_F(Match2SceneTest, ThePetsEatingSoundsItsBiteAndItsPurr) {
    EnterGame();
    MiniGames::Match2::PetController& pet = *MiniGames::Match2::PetController::instance();
    // Setting the flag goes round the bowl, so this test depends on the eating alone and not on
    // food being thrown.
    pet.shouldEat = true;
    Run(1.5);
    ASSERT_TRUE(pet.isEating);
    // Any one of the three bite sounds will do, as the test does not fix which is played.
    EXPECT_TRUE(Heard("JQV-pet-eat-01") || Heard("JQV-pet-eat-02") || Heard("JQV-pet-eat-03"));
    Run(MiniGames::Match2::PetController::EAT_LOOP_TIME + 2.0);
    EXPECT_FALSE(pet.isEating);
    EXPECT_TRUE(Heard("JQV-pet-purr-01"));
}

// Food flies to the bowl first and counts on landing. The table checks how many pieces a clear
// throws, the rest what makes the pet eat: a full bowl, or a single piece of the kind it wants.
TEST_F(Match2SceneTest, ThePetGetsFoodByTheClearAndEatsAFullBowlOrTheKindItWants) {
    LevelManager& manager = EnterGame();
    MiniGames::Match2::PetController& pet = *MiniGames::Match2::PetController::instance();
    const engine::Sprite* apple = manager.board->GoalSprite(MiniGames::Match2::TileType::Item1);
    const engine::Sprite* fish = manager.board->GoalSprite(MiniGames::Match2::TileType::Item3);
    const engine::Sprite* bone = manager.board->GoalSprite(MiniGames::Match2::TileType::Item2);
    struct Case {
        std::vector<const engine::Sprite*> kinds;
        int cleared;
        std::size_t pieces;
    } cases[] = {{{apple}, 2, 2}, {{apple, fish, bone}, 12, 12}, {{apple}, 20, 7}, {{}, 4, 0}};
    // The cases share one flight, so the pieces add up: 2, then 14, then 21, and the clear without
    // kinds adds none. That is why each case measures the growth, and why the bowl is full
    // afterwards. One kind is held to 7 pieces for 20 tiles, while three kinds give 12 for 12.
    for (const Case& c : cases) {
        std::size_t before = pet.spawnedFood.size();
        pet.SpawnFoodToBowl({0.0f, 0.0f}, c.kinds, c.cleared);
        EXPECT_EQ(pet.spawnedFood.size() - before, c.pieces) << c.cleared << " tiles of " << c.kinds.size();
    }
    // All 21 pieces are still in the air, and eating waits until they land.
    EXPECT_FALSE(pet.isEating);
    Run(pet.animDuration + 0.2f);
    EXPECT_TRUE(pet.spawnedFood.empty());
    EXPECT_TRUE(pet.isEating) << "a bowl of eight or more is eaten";
    // Empties the bowl and stops the eating, so the wish below cannot pass on food left from the
    // table.
    pet.OnNewLevel();
    EXPECT_TRUE(pet.foodInBowl.empty());
    EXPECT_FALSE(pet.isEating);
    // The kind the bubble asks for is eaten at once, even alone.
    pet.wantedFoodSprite = fish;
    // Two tiles stay far below a full bowl, so if the pet eats now it is because of the wish.
    pet.SpawnFoodToBowl({0.0f, 0.0f}, {fish}, 2);
    EXPECT_EQ(pet.wantedFoodSprite, nullptr) << "the wish is granted at the tap";
    Run(pet.animDuration + 0.2f);
    EXPECT_TRUE(pet.isEating);
}

}  // namespace
