/*
 * Serves configuration values from a JSON file through two maps: Fetch fills the staged one,
 * Activate copies it over the active one, and the getters look only at the active one. The text
 * and truth readings of a value are both worked out at fetch time, which leaves the getters as
 * plain lookups.
 */
#include "common/platform/remote/LocalRemoteConfigSource.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/ContentError.h"

namespace common {
namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

engine::Task<ServiceDependencyStatus> LocalRemoteConfigSource::CheckAndFixDependencies() {
    co_return ServiceDependencyStatus::Available;
}

engine::Task<> LocalRemoteConfigSource::Fetch(std::chrono::hours) {
    const std::filesystem::path file = _folder.File(FileName);
    Values values;
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, broken JSON comes back as a discarded value, which is not an object
        // and so fails the check below.
        const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
        if (!root.is_object())
            throw std::runtime_error(file.string() + ": expected one JSON object of texts, numbers and booleans");
        for (const auto& [key, value] : root.items()) {
            Value read;
            if (value.is_string()) {
                read.Text = value.get<std::string>();
                const std::string lower = Lower(read.Text);
                read.Truth = lower == "true" || lower == "1";
            } else if (value.is_boolean()) {
                read.Truth = value.get<bool>();
                read.Text = value.dump();
            } else if (value.is_number()) {
                read.Truth = value.get<double>() != 0;
                read.Text = value.dump();
            } else {
                throw std::runtime_error(file.string() + ": " + key + ": expected a text, a number or a boolean");
            }
            values.emplace(key, std::move(read));
        }
    }
    // Replaced only after the whole file has been read, so a throw above keeps the earlier values;
    // a missing file arrives here with an empty map and clears them.
    _fetched = std::move(values);
    co_return;
}

engine::Task<bool> LocalRemoteConfigSource::Activate() {
    // Compared before the copy, so activating twice without a new fetch returns false the second
    // time.
    const bool changed = _fetched != _active;
    _active = _fetched;
    co_return changed;
}

std::string LocalRemoteConfigSource::GetString(std::string_view key) const {
    const auto found = _active.find(key);
    return found == _active.end() ? std::string() : found->second.Text;
}

bool LocalRemoteConfigSource::GetBool(std::string_view key) const {
    const auto found = _active.find(key);
    return found != _active.end() && found->second.Truth;
}

}  // namespace common
