#pragma once

#include <fmt/core.h>

#include <iterator>
#include <stdexcept>

namespace engine {

/// What game code throws. The engine catches it at the callback it invoked, logs it and goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

[[noreturn]] void ThrowBadIndex(long long index, std::size_t size);

/// `list[index]`; throws for an index outside the list.
template <class List>
decltype(auto) At(List& list, long long index) {
    if (index < 0 || index >= std::ssize(list)) ThrowBadIndex(index, std::size(list));
    return list[static_cast<std::size_t>(index)];
}

/// `list[index]`, or the nearer end for an index outside the list; throws for an empty list.
template <class List>
decltype(auto) AtOrNearest(List& list, long long index) {
    return At(list, index < 0 ? 0 : index < std::ssize(list) ? index : std::ssize(list) - 1);
}

/// A list's length as the signed number that the game counts in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

}  // namespace engine
