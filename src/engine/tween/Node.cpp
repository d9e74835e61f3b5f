/*
 * Advances tweens frame by frame: Player::Run adds the frame's step to the time of each playing
 * node and hands it to Seek, which works out the cycle and the place within it, and has the
 * virtual Apply show that. A SequenceNode's Apply seeks its steps in turn, so nested tweens follow
 * the same path. A complete node plays again only after Rewind or a seek back from its end.
 */
#include "engine/tween/Node.h"

#include <ranges>
#include <utility>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine::tween {
namespace {

/// Sums of frame times fall a hair short of the round numbers that they stand for.
constexpr double kSlack = 1e-5;

// A nested node is moved by its sequence; if the player advanced it too, its time would be set
// from two places.
bool IsPlayingAlone(const Node& node) {
    return node.IsAlive() && !node.IsComplete() && !node.isNested;
}

}  // namespace

void Node::Seek(double time) {
    const bool isEndless = loops == kForever && !isNested;
    const bool isAtEnd = !isEndless && time + kSlack >= TotalDuration();
    _time = time;
    // A complete node stays quiet while the time is past its end, so its callbacks don't repeat.
    // One that has begun can be sought back into its delay, where it shows its start.
    if (!IsAlive() || (_isComplete && isAtEnd) || (!_hasBegun && time + kSlack < delay)) return;
    _hasBegun = true;

    const double played = std::max(time - delay, 0.0);
    const long long lastCycle = std::max(loops, 1) - 1;
    const long long cycle = isAtEnd ? lastCycle : duration > 0 ? Saturate<long long>(played / duration) : 0;
    // A long frame may skip cycles, so each is first brought to its end. For a yoyo of 1 s with a
    // delay of 0.5 and two loops, a first seek to 1.75 applies 1 for cycle 0, then 1 - 0.25 = 0.75
    // for cycle 1.
    for (; _cycle < cycle && IsAlive(); ++_cycle) {
        Apply(IsBackward(_cycle) ? 0 : duration);
        if (loop == Loop::Restart && IsAlive()) Restart();
    }
    if (!IsAlive()) return;

    _cycle = cycle;
    const double inCycle = isAtEnd ? duration : played - static_cast<double>(cycle) * duration;
    Apply(IsBackward(cycle) ? duration - inCycle : inCycle);
    if (onUpdate && IsAlive()) Guarded(owner, onUpdate);

    // Set before onComplete, so that the callback finds the tween no longer playing.
    _isComplete = isAtEnd;
    if (isAtEnd && onComplete && IsAlive()) Guarded(owner, onComplete);
}

void Node::Rewind() {
    if (!_hasBegun || !IsAlive()) return;
    Restart();
    _time = 0;
    _cycle = 0;
    _hasBegun = _isComplete = false;
}

void Node::Kill() {
    // A node whose owner is gone is dead without this flag, so Kill still reaches OnKilled, and
    // does so once.
    if (!std::exchange(_isKilled, true)) OnKilled();
}

float Node::Progress(double time) const {
    const float t = duration > 0 ? static_cast<float>(time / duration) : 1;
    const auto* curve = std::get_if<Curve>(&ease);
    return curve ? curve->Evaluate(t) : Eased(std::get<Ease>(ease), t);
}

ValueNode::ValueNode(Owner nodeOwner, double cycleSeconds, Get get, Show show, Vec4 end)
    : Node(nodeOwner, cycleSeconds), _get(std::move(get)), _show(std::move(show)), _end(end) {}

void ValueNode::PlayFrom(std::optional<Vec4> start) {
    // Without a start the two ends swap: a value of 2 with a target of 5 now starts at 5 and ends
    // at 2.
    _start = start ? *start : std::exchange(_end, _get().value);
    _show(*_start, _end, 0);
}

void ValueNode::Apply(double time) {
    // Read at the first Apply, after the delay, so that a step in a sequence begins where earlier
    // ones left the value.
    if (!_start) _start = _get().value;
    _show(*_start, _end, Progress(time));
}

void ValueNode::Restart() {
    if (_start) _show(*_start, _end, 0);
}

void SequenceNode::Insert(double at, const std::shared_ptr<Node>& node) {
    node->isNested = true;
    // A step goes after those with the same start, so that equal ones run in the order they were
    // added. The length is taken here: a delay or loops set on the step later don't stretch the
    // sequence.
    _steps.insert(std::ranges::upper_bound(_steps, at, {}, &Step::start), {at, node});
    duration = std::max(duration, at + node->TotalDuration());
}

void SequenceNode::Apply(double time) {
    // Steps of no length are skipped on the way back and stay complete, so a callback step fires
    // once in a yoyo, but again in each restarted cycle, since Restart rewinds it.
    const double shown = std::exchange(_shownTime, time);
    if (time >= shown) {
        for (std::size_t i = 0; IsAlive() && i < _steps.size() && _steps[i].start <= time + kSlack; ++i)
            _steps[i].node->Seek(time - _steps[i].start);
        return;
    }
    // On the way back of a yoyo, only the steps that are crossed move.
    for (const Step& step : std::views::reverse(_steps))
        if (step.start <= shown && step.node->duration > 0) step.node->Seek(std::max(time - step.start, 0.0));
}

void SequenceNode::Restart() {
    // Last step first, so that where several change one value, the start of the earliest is what
    // remains.
    for (const Step& step : std::views::reverse(_steps)) step.node->Rewind();
    _shownTime = 0;
}

void SequenceNode::OnKilled() {
    for (const Step& step : _steps) step.node->Kill();
}

Player& Player::Current() {
    return Engine::Current().Get<Player>();
}

Tween Player::Play(std::shared_ptr<Node> node) {
    Current()._nodes.push_back(node);
    return Tween(std::move(node));
}

void Player::Run() {
    // By index: those that callbacks make are added at the end, and start in the next frame.
    for (std::size_t i = 0, count = _nodes.size(); i < count; ++i) {
        // Refers to the node and not to its place in the vector, which may move when a callback
        // adds a tween.
        Node& node = *_nodes[i];
        const float step = Time::Delta();
        if (step <= 0 || !IsPlayingAlone(node)) continue;
        try {
            node.Seek(node.Time() + step);
        } catch (...) {
            LogCurrentException(node.owner);
            node.Kill();
        }
    }
    // A sequence that lost its owner may have steps on other objects, which must come to rest.
    for (const auto& node : _nodes)
        if (!node->IsAlive() && !node->isNested) node->Kill();
    std::erase_if(_nodes, [](const auto& node) { return !IsPlayingAlone(*node); });
}

std::vector<std::shared_ptr<Node>> Player::Playing() const {
    std::vector<std::shared_ptr<Node>> playing;
    for (const auto& node : _nodes)
        if (IsPlayingAlone(*node)) playing.push_back(node);
    return playing;
}

}  // namespace engine::tween
