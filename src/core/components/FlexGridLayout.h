#pragma once

#include "core/Prelude.h"
#include "engine/ui/LayoutGroup.h"

namespace core {

/// A centred grid of square cells, as large as fit, with more columns the more children it has.
class FlexGridLayout : public ui::LayoutGroup {
public:
    /// Has no effect: the rows follow from the children.
    int rowCount = 3;
    Vec2 spacing;

    static int ColumnsFor(int childCount);

protected:
    void Arrange() override;
};

}  // namespace core
