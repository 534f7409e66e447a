/*
 * Joins the non-empty file and field in front of the problem to form the exception text.
 */
#include "engine/core/ContentError.h"

namespace engine {
namespace {

std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
    std::string text;
    for (const std::string* part : {&file, &field}) {
        if (part->empty()) continue;
        text += *part;
        text += ": ";
    }
    return text + problem;
}

}  // namespace

// The base is initialised first, so Compose reads both strings before they are moved into the
// members.
ContentError::ContentError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(Compose(file, field, problem)), _file(std::move(file)), _field(std::move(field)) {}

}  // namespace engine
