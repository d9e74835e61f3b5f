/*
 * Implements the handles through which tweens are set up, put in sequence, found and killed. A
 * Tween shares its node with the player, so its setters write straight to what is playing, and do
 * nothing on an empty handle. Sequence calls place nodes on a time line, which takes them from the
 * player's care. The free functions work on the player's snapshot of playing nodes, so they see a
 * sequence as a whole but not its steps.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Node.h"

namespace engine::tween {
namespace {

/// Takes up time and shows nothing.
class PauseNode : public Node {
public:
    using Node::Node;

private:
    // Seek keeps the time and makes the callbacks, so there is nothing left to do here.
    void Apply(double) override {}
};

// The cast is unchecked; it holds because the constructor of Sequence makes its node a
// SequenceNode.
SequenceNode& AsSequence(const std::shared_ptr<Node>& node) {
    return static_cast<SequenceNode&>(*node);
}

template <class Test>
void KillWhere(Test test) {
    // Goes over a snapshot, so the player's own list may change meanwhile.
    for (const auto& node : Player::Current().Playing())
        if (test(*node)) node->Kill();
}

}  // namespace

Tween Tween::Id(std::string id) const {
    if (_node) _node->id = std::move(id);
    return *this;
}

Tween Tween::Id(int id) const {
    if (_node) _node->id = id;
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    if (_node) _node->ease = ease;
    return *this;
}

Tween Tween::Ease(Curve curve) const {
    if (_node) _node->ease = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (_node) _node->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    if (!_node) return *this;
    // A count below 1 plays one cycle, except kForever, which is endless outside a sequence and
    // one cycle inside.
    _node->loops = count;
    _node->loop = loop;
    return *this;
}

Tween Tween::From() const {
    // PlayFrom shows the new start at once, even during a delay, so it needs a live owner and a
    // tween that hasn't ended.
    if (IsPlaying()) _node->PlayFrom(std::nullopt);
    return *this;
}

Tween Tween::From(Channels start) const {
    if (IsPlaying()) _node->PlayFrom(start.value);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (_node) _node->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_node) _node->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return _node && _node->IsAlive() && !_node->IsComplete();
}

void Tween::Kill() const {
    if (_node) _node->Kill();
}

// The sequence plays from the start, and an empty one has no length and completes at the player's
// next step, so steps should be added in the same frame.
Sequence::Sequence(Owner owner) : Tween(Player::Play(std::make_shared<SequenceNode>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The present length becomes the start of the new step. Appending 1 s and 2 s and then joining
    // 3 s gives starts of 0, 1 and 1, and a length of 4.
    AsSequence(_node).lastStepStart = _node->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (tween._node) AsSequence(_node).Insert(AsSequence(_node).lastStepStart, tween._node);
    return *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    // Leaves lastStepStart alone, so a later Join still goes beside the step appended last.
    if (tween._node) AsSequence(_node).Insert(at, tween._node);
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    return Append(Tween(std::make_shared<PauseNode>(_node->owner, seconds)));
}

Sequence Sequence::Call(std::function<void()> callback) const {
    // A step of no length is at its end as soon as it is reached, which calls back at that point
    // of the time line.
    return Append(Tween(std::make_shared<PauseNode>(_node->owner, 0)).OnComplete(std::move(callback)));
}

Tween After(Owner owner, float seconds, std::function<void()> callback) {
    return Player::Play(std::make_shared<PauseNode>(owner, seconds)).OnComplete(std::move(callback));
}

bool IsPlaying(const std::string& id) {
    return std::ranges::any_of(Player::Current().Playing(), [key = NodeId(id)](auto& node) { return node->id == key; });
}

void Kill(const std::string& id) {
    // The key compares by type as well as value, so the text "1" and the number 1 are different
    // ids.
    KillWhere([key = NodeId(id)](const Node& node) { return node.id == key; });
}

void Kill(int id) {
    KillWhere([key = NodeId(id)](const Node& node) { return node.id == key; });
}

void KillOwnedBy(Owner owner) {
    KillWhere([&](const Node& node) { return node.owner == owner; });
}

void KillAll() {
    KillWhere([](const Node&) { return true; });
}

int Count() {
    // Qualified, since the Count of this namespace would hide the other.
    return engine::Count(Player::Current().Playing());
}

Tween ToChannels(Owner owner, std::function<Channels()> get, std::function<void(Channels)> set, Channels target,
                 float duration) {
    auto show = [set = std::move(set)](Vec4 start, Vec4 end, float t) {
        set(t == 1 ? end : start + (end - start) * t);
    };
    return Player::Play(std::make_shared<ValueNode>(owner, duration, std::move(get), std::move(show), target.value));
}

Tween Value(Owner owner, double from, double to, float duration, std::function<void(double)> set) {
    // Only the progress from 0 to 1 goes through float channels; the numbers blend as doubles, so
    // a large one such as 16777217, which no float holds, still arrives exactly.
    return To(
        owner, [] { return 0.0f; }, [=, set = std::move(set)](float t) { set(std::lerp(from, to, double{t})); }, 1,
        duration);
}

}  // namespace engine::tween
