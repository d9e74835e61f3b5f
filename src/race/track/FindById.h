#pragma once

#include <memory>
#include <string>
#include <vector>

namespace race {

/// The first configuration whose `id` is that; null when there is none.
template <class Config>
std::shared_ptr<Config> FindById(const std::vector<std::shared_ptr<Config>>& configs, const std::string& id) {
    for (const auto& config : configs)
        if (config && config->id == id) return config;
    return nullptr;
}

}  // namespace race
