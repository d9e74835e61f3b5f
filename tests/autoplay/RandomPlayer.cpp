/*
 * Turns a seeded random stream into a whole game: a made-up save, then bouts that mix sensible
 * moves with mischief, each followed by a return to a quiet board that is checked. The choices
 * draw from one stream, so adding, dropping or reordering a draw changes what every seed plays
 * from there on. The spare fingers that are down are kept in _isDown, which has to be cleared
 * whenever a restart or a loss of focus takes the touches away.
 */
#include "autoplay/RandomPlayer.h"

#include "autoplay/Boards.h"
#include "autoplay/Invariants.h"
#include "core/DataManager.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Queries.h"
#include "merge/board/Tile.h"
#include "merge/hud/NewRaceButtonComponent.h"
#include "race/hud/RaceWinCanvas.h"

namespace autoplay {
namespace {

using app::Driver;
using core::ItemData;
using core::TilesData;

constexpr int kGestureFrames = 5;

// A value listed more than once is likelier: {0, 0, 0, 3} gives 3 one time in four.
template <class T>
T OneOf(RandomStream& random, std::initializer_list<T> values) {
    return values.begin()[random.Range(0, Count(values))];
}

}  // namespace

app::SavedGame RandomProgress(RandomStream& random) {
    app::SavedGame saved;
    // The upper bound is drawn too, and excluded, which favours early progress: a bound of 1
    // always means no wins.
    saved.wins = random.Range(0, OneOf(random, {1, 5, 22, 45}));
    const int shownTiles = std::min(TilesData::kFreeTiles + saved.wins, TilesData::kMaxTiles);
    // The + 1 lets the draw reach shownTiles itself. After 3 wins, with room to grow, up to three
    // tiles beyond the free ones are shown; if one of them is drawn as bought, the other two stay
    // locked.
    saved.tiles = random.Range(TilesData::kFreeTiles, shownTiles + 1);
    saved.lockedTiles = shownTiles - saved.tiles;
    saved.coins = random.Range(0, OneOf(random, {300, 5'000, 200'000, 2'000'000'000}));
    saved.areHintsDone = saved.wins > 0;
    saved.prefs =
        fmt::format(R"({{"SkipIts_Amount": {}, "HasFirstRacePlayed": {}}})", OneOf(random, {0, 0, 0, 3}), saved.wins);

    // Within one level of what a race at this point asks for, so the car may be a little too weak,
    // just right or a little too strong.
    const int best =
        std::clamp(app::ReadyToRace(saved.wins).board.back().level + random.Range(-1, 2), 1, ItemData::kMaxLevel);
    // One to four levels behind the best part but at least 1: a best of 3 and a draw of 4 still
    // give 1.
    saved.boxLevel = saved.areHintsDone ? std::max(best - random.Range(1, 5), 1) : 0;
    for (int tile = 0; tile < saved.tiles; ++tile) {
        // The first tiles get one part of each kind at the best level, so the car is complete. The
        // others hold something in seven cases of ten, up to three levels lower, and some of it
        // still boxed.
        if (tile < Count(core::kPartTypes)) {
            saved.board.push_back({tile, At(core::kPartTypes, tile), best});
        } else if (random.Value() < 0.7f) {
            const int level = std::max(best - random.Range(0, 4), 1);
            const core::ItemType type = At(core::kPartTypes, random.Range(0, Count(core::kPartTypes)));
            saved.board.push_back({tile, type, level, random.Value() < 0.7f});
        }
    }
    return saved;
}

void RandomPlayer::Start() {
    // In the other 15% of games no progress is written before the start.
    if (Chance(0.85f)) RandomProgress(_random).WriteTo(_session.data.Path());
    ChooseDevice();
    _session.Start();
}

void RandomPlayer::Play(double seconds) {
    const double end = _session.TimePlayed() + seconds;
    while (_session.TimePlayed() < end) {
        // Bouts last 10 to 90 seconds and are cut off at `end`. Settling comes on top, so the time
        // played can run over.
        PlayBout(std::min(_session.TimePlayed() + _random.Range(10.0f, 90.0f), end));
        Settle();
    }
}

void RandomPlayer::PlayBout(double until) {
    const float sensibleShare = OneOf(_random, {0.9f, 0.5f, 0.1f});
    // A race takes a minute, so most bouts keep away from it. One that has begun is played to its end.
    constexpr double kLongestRace = 180;
    _sensible.isKeenToRace = Chance(0.2f);
    // The limit is worked out anew on each turn. With `until` at 100, a race may run on to 280,
    // but if it is left at 150 the loop ends there.
    while (_session.TimePlayed() < until + (Scenes::CurrentName() == "RaceScene" ? kLongestRace : 0)) {
        if (IsClaimDue() && Chance(0.5f)) {
            EndAroundClaim();
        } else if (Chance(sensibleShare) || Driver::IsVisible("DebugMenu")) {
            // An open debug menu forces a sensible move, since that is what closes it.
            _sensible.pause = OneOf(_random, {0.0, 0.05, 0.3});
            _sensible.Move();
        } else {
            Misbehave();
        }
        CheckNumbers();
        CloseDebugTools();
    }
}

/// Spare fingers call them up. They are there to break the rules, so they are left alone.
void RandomPlayer::CloseDebugTools() {
    if (Driver::CanTap("DebugMenu/Close")) _session.Tap("DebugMenu/Close");
    // Under an advert the panel is left for a later call.
    if (!Driver::IsVisible("StatisticsPanel") || Driver::IsVisible("AdvertCard")) return;
    LiftSpareFingers();
    _session.PressKey("F2");
    _session.Step(kGestureFrames);
}

void RandomPlayer::LiftSpareFingers() {
    // Reads and clears the flag in one go, so a finger is lifted once. Index 0 stands for finger
    // 1, because the main finger isn't among the spare ones.
    for (int spare = 0; spare < kSpareFingers; ++spare)
        if (std::exchange(_isDown[spare], false)) _session.FingerUp(spare + 1);
}

void RandomPlayer::Settle() {
    // A tap of the last moment may still be opening something.
    constexpr double kSettleSeconds = 2.5;
    LiftSpareFingers();
    _sensible.pause = 0.2;
    // The board is judged after the wait, not before it: a pop-up that opens meanwhile sends the
    // loop round again.
    do {
        while (Driver::IsVisible("AdvertCard")) _sensible.Move();
        CloseDebugTools();
        _sensible.ReturnToBoard();
        _session.Wait(kSettleSeconds);
    } while (!SensiblePlayer::IsBoardFree());
    CheckBoardAtRest();
    if (!_session.hasDamagedFiles) CheckCarAtRest();
}

void RandomPlayer::Misbehave() {
    static constexpr struct {
        int weight;
        void (RandomPlayer::*act)();
    } kWhims[] = {
        {240, &RandomPlayer::TapSomething},  {100, &RandomPlayer::TapTwoThingsAtOnce},
        {120, &RandomPlayer::DragSomething}, {380, &RandomPlayer::UseSpareFinger},
        {110, &RandomPlayer::Idle},          {28, &RandomPlayer::Stall},
        {18, &RandomPlayer::LookAway},       {4, &RandomPlayer::Restart},
    };
    int total = 0;
    for (const auto& whim : kWhims) total += whim.weight;
    // The weights add up to 1000, so each is a share per thousand. A draw of 250 loses 240 and is
    // 10, then loses 100 and falls below zero, which picks TapTwoThingsAtOnce.
    int draw = _random.Range(0, total);
    for (const auto& whim : kWhims)
        if ((draw -= whim.weight) < 0) return (this->*whim.act)();
}

void RandomPlayer::TapSomething() {
    const Vec2 point = AnyControl();
    // The point is chosen once, so repeated taps land on the same spot, even if the first one has
    // changed what lies there. They stop as soon as the debug menu opens.
    for (int taps = OneOf(_random, {1, 1, 1, 2, 3}); taps > 0 && !Driver::IsVisible("DebugMenu"); --taps) {
        _session.FingerDown(point);
        _session.FingerUp();
    }
}

void RandomPlayer::TapTwoThingsAtOnce() {
    // One above the spare fingers, so it can't clash with one that is still down.
    constexpr int kOtherFinger = kSpareFingers + 1;
    const Vec2 point = AnyControl();
    InputQueue::Current().FingerDown(kOtherFinger, Chance(0.25f) ? point : AnyControl());
    _session.FingerDown(point);
    InputQueue::Current().FingerUp(kOtherFinger);
    _session.FingerUp();
}

void RandomPlayer::DragSomething() {
    const Vec2 from = AnyPlace();
    const Vec2 to = AnyPlace();
    _session.FingerDown(from);
    // Goes by way of the midpoint, so that the game sees a movement and not just a jump to the
    // end.
    for (const float share : {0.5f, 1.0f}) _session.FingerMove(Lerp(from, to, share));
    _session.FingerUp();
}

void RandomPlayer::UseSpareFinger() {
    const int spare = _random.Range(0, kSpareFingers);
    // The first use puts the finger down. Later uses move it or lift it with equal odds, so it can
    // rest on the screen through many other moves.
    if (!std::exchange(_isDown[spare], true)) return _session.FingerDown(AnyPlace(), spare + 1);
    if (Chance(0.5f)) return _session.FingerMove(AnyPlace(), spare + 1);
    _isDown[spare] = false;
    _session.FingerUp(spare + 1);
}

void RandomPlayer::Idle() {
    _session.Wait(_random.Range(0.0f, OneOf(_random, {0.3f, 0.3f, 2.5f})));
}

void RandomPlayer::Stall() {
    ++_session.tally["long frame"];
    // One to four frames, each of its own length, from none at all to a whole hour.
    for (int frames = _random.Range(1, 5); frames > 0; --frames)
        _session.StepFor(OneOf(_random, {0.0, 1e-6, 0.1, 0.3, 0.6, 5.0, 3600.0}));
}

void RandomPlayer::LookAway() {
    ++_session.tally["focus change"];
    _session.SetFocus(false);
    // Cleared without lifting the fingers, so the next use of each begins with a new touch.
    _isDown = {};
    if (Chance(0.5f)) Idle();
    _session.SetFocus(true);
}

void RandomPlayer::Restart() {
    // The calendar may also have been set back.
    const std::chrono::seconds timeAway(OneOf(_random, {0, 5, 70, 86'400, -3600}));
    // Chosen before the restart, so that the new start runs with these options.
    ChooseDevice();
    _isDown = {};
    if (Chance(0.5f)) {
        _session.Restart(timeAway);
    } else {
        _session.KillAndRestart(timeAway);
    }
}

bool RandomPlayer::IsClaimDue() {
    const auto result = Scenes::Find<race::RaceWinCanvas>();
    return result && result->isInteractable && Driver::CanTap("RaceWinCanvas/Claim");
}

/// Ends the session in the seconds around a tap on Claim, or instead of it, and checks what comes back.
void RandomPlayer::EndAroundClaim() {
    // A finger that stays down would keep the tap from being one, and one that is lifted over Claim claims.
    LiftSpareFingers();
    // Asked again because lifting a finger may have claimed already.
    if (!IsClaimDue()) return;
    ++_session.tally["end around Claim"];
    // Taken before the tap, while the result screen can still tell the place and the prize.
    const RaceOutcome before = RaceOutcome::Current();
    // Up to the board's pop-ups and a while after them.
    const double moment = _random.Range(-1.0f, 4.0f);
    // A draw of -0.7 waits 0.7 seconds and leaves the prize unclaimed; 2.5 taps and then waits 2.5
    // seconds. One end in five comes without a claim.
    const bool isClaimed = moment >= 0;
    if (isClaimed) _session.Tap("RaceWinCanvas/Claim");
    _session.Wait(std::abs(moment));

    // Read while the old game still runs, as the records are those of the new one after the
    // restart.
    const std::int64_t coinsAtEnd = core::CurrentMoney()->Coin;
    ChooseDevice();
    _isDown = {};
    // Equal odds for an orderly restart, a kill after the focus was lost, and a kill with no
    // warning.
    switch (_random.Range(0, 3)) {
        case 0: _session.Restart({}); break;
        case 1:
            _session.SetFocus(false);
            _session.KillAndRestart({});
            break;
        default: _session.KillAndRestart({}); break;
    }
    CheckOutcome(before, isClaimed, coinsAtEnd);
}

void RandomPlayer::ChooseDevice() {
    using enum sdk::AdsMode;
    _session.options.engine.debugKeys = true;
    _session.options.publisher.ads = OneOf(_random, {Placeholder, Placeholder, Placeholder, None, Refuse});
    // The game's own seed comes from this stream too, so its random events repeat along with the
    // player's.
    _session.options.engine.seed = _random.Range(1, 1'000'000);
    _session.framesPerSecond = OneOf(_random, {60, 60, 30, 20});
}

/// Most of the controls on the main screen are tiles and parts, so those are often passed over.
Vec2 RandomPlayer::AnyControl() {
    const bool avoidsBoard = Chance(0.7f);
    std::vector<Vec2> points;
    for (const Ref<SceneObject>& object : Driver::VisibleObjects()) {
        if (!ui::TakesClicks(*object) || (avoidsBoard && object->GetInParent<merge::Tile>())) continue;
        // In a bout that keeps away from races, a stray tap shouldn't be aimed at the button that
        // starts one.
        if (!_sensible.isKeenToRace && object->GetInParent<merge::NewRaceButtonComponent>()) continue;
        const Vec2 center = ui::ScreenRect(*object)->Center();
        // Keeps a control only if a touch at its center lands on it or on something inside it,
        // which leaves out those that are covered.
        if (const auto hit = ui::HitTest(center); hit && hit->IsInside(*object)) points.push_back(center);
    }
    if (!points.empty() && Chance(0.95f)) return _random.Pick(points);
    // May lie up to 20 px off the screen. The braces matter: they fix the order of the two draws,
    // so a seed gives the same point whatever the compiler.
    return {_random.Range(-20.0f, kScreenWidth + 20.0f), _random.Range(-20.0f, kScreenHeight + 20.0f)};
}

Vec2 RandomPlayer::AnyPlace() {
    const std::string name = Chance(0.15f) ? "Bin" : TileName(_random.Range(0, core::CurrentTiles()->activeTile));
    // A tile or bin that can't be seen falls back to a control, as do three choices in ten.
    return Chance(0.7f) && Driver::IsVisible(name) ? Driver::CenterOf(name) : AnyControl();
}

}  // namespace autoplay
