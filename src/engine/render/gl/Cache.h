#pragma once

#include <memory>
#include <unordered_map>

namespace engine::gl {

/// The GPU's copies of shared, unchanging assets. An asset knows nothing of its copy, so it can outlive any context.
template <class Asset, class Copy>
class Cache {
public:
    /// `upload(asset)` makes the `unique_ptr<Copy>` at the first use.
    template <class Upload>
    const Copy& Get(const std::shared_ptr<const Asset>& asset, Upload&& upload) {
        Entry& entry = _entries[asset.get()];
        // A new asset may have the address of one that died.
        if (entry.asset.expired()) entry = {asset, upload(*asset)};
        return *entry.copy;
    }

    /// Frees the copies of assets that have died.
    void Sweep() {
        std::erase_if(_entries, [](const auto& each) { return each.second.asset.expired(); });
    }

    int Size() const { return static_cast<int>(_entries.size()); }

private:
    struct Entry {
        std::weak_ptr<const Asset> asset;
        std::unique_ptr<Copy> copy;
    };

    std::unordered_map<const Asset*, Entry> _entries;
};

}  // namespace engine::gl
