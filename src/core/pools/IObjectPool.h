#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace core {

enum class EObjectPoolElementType { Template, Plain };

/// A pool of any element class.
class IObjectPool : public engine::Tracked {
public:
    virtual const std::string& Id() const = 0;
};

}  // namespace core
