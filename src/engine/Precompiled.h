// Headers that nearly every translation unit reads, compiled once per build.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <boost/describe.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
