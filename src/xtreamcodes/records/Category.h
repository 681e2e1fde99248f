#pragma once

#include <QString>

#include <optional>

namespace xtreamcodes {

// One element of the live, movie or series category lists.
struct Category
{
    std::optional<int> categoryId;
    std::optional<QString> categoryName;
    std::optional<int> parentId;
};

} // namespace xtreamcodes
