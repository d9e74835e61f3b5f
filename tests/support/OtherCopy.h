#pragma once

#include <filesystem>

/// Another copy of the game, as far as its data folder goes: it locks the folder through an open file of its own, as
/// another process would, and holds the lock while it lives.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder);
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    ~OtherCopy();

    /// Whether it got the lock, which only a folder that no running game holds gives.
    bool HasClaimed() const { return _hasClaimed; }

private:
    int _descriptor;
    bool _hasClaimed;
};
