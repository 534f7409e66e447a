// A tuning category paired with one of its details, as the detail lookups of the progress provider yield them.
#pragma once

#include "common/data/configs/DetailCategory.h"
#include "common/data/configs/DetailConfig.h"

namespace common {

/// A small value; `Detail` points into the static data, which outlives it.
struct DetailCategoryData {
    DetailCategoryData() = default;
    DetailCategoryData(DetailCategory category, const DetailConfig* detail) : Category(category), Detail(detail) {}

    DetailCategory Category = DetailCategory::Unknown;
    const DetailConfig* Detail = nullptr;

    /// What a search that matched nothing gives.
    bool IsNull() const { return Detail == nullptr && Category == DetailCategory::Unknown; }
};

}  // namespace common
