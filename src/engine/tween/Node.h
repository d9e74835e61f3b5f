#pragma once

#include <variant>
#include <vector>

#include "engine/scene/System.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

using NodeId = std::variant<std::monostate, int, std::string>;

/// What a `Tween` is a handle to: something that can be played to any point of its time line.
class Node {
public:
    Node(Owner nodeOwner, double cycleSeconds) : owner(nodeOwner), duration(std::max(cycleSeconds, 0.0)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Owner owner;
    NodeId id;
    double duration;  ///< of one cycle
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    std::variant<Ease, Curve> ease = Ease::OutQuad;
    bool isNested = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool IsAlive() const { return !_isKilled && (owner || owner.GetHandle().IsEmpty()); }
    bool IsComplete() const { return _isComplete; }
    double Time() const { return _time; }
    /// With the delay and all loops; an endless one counts as one cycle.
    double TotalDuration() const { return delay + duration * std::max(loops, 1); }

    /// Plays forward or back to `time`, which counts from the start of the delay.
    void Seek(double time);
    /// Back to the start without callbacks, ready to play again.
    void Rewind();
    void Kill();

    virtual void PlayFrom(std::optional<Vec4> /*start*/) {}

protected:
    /// Shows the state at `time` within a cycle.
    virtual void Apply(double time) = 0;
    virtual void Restart() {}
    virtual void OnKilled() {}

    float Progress(double time) const;

private:
    bool IsBackward(long long cycle) const { return loop == Loop::Yoyo && cycle % 2 == 1; }

    double _time = 0;
    long long _cycle = 0;
    bool _hasBegun = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

/// A node that reads a start value once and then draws itself from that and its eased progress.
class ValueNode : public Node {
public:
    using Get = std::function<Channels()>;
    using Show = std::function<void(Vec4 start, Vec4 end, float progress)>;

    ValueNode(Owner nodeOwner, double cycleSeconds, Get get, Show show, Vec4 end);

    void PlayFrom(std::optional<Vec4> start) override;

private:
    void Apply(double time) override;
    void Restart() override;

    Get _get;
    Show _show;
    std::optional<Vec4> _start;
    Vec4 _end;
};

class SequenceNode : public Node {
public:
    explicit SequenceNode(Owner nodeOwner) : Node(nodeOwner, 0) {}

    void Insert(double at, const std::shared_ptr<Node>& node);

    double lastStepStart = 0;

private:
    struct Step {
        double start;
        std::shared_ptr<Node> node;
    };

    void Apply(double time) override;
    void Restart() override;
    void OnKilled() override;

    std::vector<Step> _steps;  ///< by start
    double _shownTime = 0;
};

/// Advances every tween that isn't part of a sequence.
class Player : public System {
public:
    Player() : System(Phase::Tweens) {}

    static Player& Current();
    static Tween Play(std::shared_ptr<Node> node);

    void Run() override;
    /// A snapshot of those still playing.
    std::vector<std::shared_ptr<Node>> Playing() const;

private:
    std::vector<std::shared_ptr<Node>> _nodes;
};

}  // namespace engine::tween
