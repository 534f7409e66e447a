// How described records meet JSON: enumerators by name or by number, the source named in errors, the written layout.
#pragma once

#include <string>

namespace engine {

/// Save files keep enumerators as numbers, so that renaming one loses nothing; configs name them.
enum class EnumStyle { Names, Numbers };

struct JsonReadOptions {
    /// Named first in every error: the file's path from the game's folder, e.g. "assets/configs/Cars.json".
    std::string Source{};
    /// Names also accepts the enumerator's number; Numbers accepts numbers only.
    EnumStyle Enums = EnumStyle::Names;
    /// Arrays and objects nested deeper than this are refused before anything is built.
    int MaxDepth = 256;
};

struct JsonWriteOptions {
    EnumStyle Enums = EnumStyle::Names;
    /// Spaces per level; 0 writes everything on one line with no spaces.
    int Indent = 0;
};

}  // namespace engine
