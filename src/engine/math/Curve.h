#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A response curve through keys. It is smooth, never overshoots its keys, and is flat beyond the first and the last.
/// Two keys give a straight line, and none gives 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool operator==(const Curve&) const = default;

private:
    float SlopeAfter(std::size_t key) const;
    float Tangent(std::size_t key) const;

    std::vector<Key> _keys;
};

}  // namespace engine
