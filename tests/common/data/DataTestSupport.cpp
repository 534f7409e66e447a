/*
 * Reads, writes and lists the scratch folder's files as raw bytes, with no newline translation.
 */
#include "DataTestSupport.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace common::testing {

std::string ScratchData::Read(std::string_view name) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream stream(File(name), std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void ScratchData::Write(std::string_view name, std::string_view bytes) const {
    Folder.Create();
    std::ofstream(File(name), std::ios::binary) << bytes;
}

std::vector<std::string> ScratchData::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path(), error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace common::testing
