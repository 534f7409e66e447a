# The Debian packages that the engine layer wraps; only src/engine sees their headers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(AUDIO REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(Threads REQUIRED)

add_library(milepost_thirdparty INTERFACE)
target_link_libraries(milepost_thirdparty INTERFACE
  PkgConfig::SDL2 PkgConfig::GLES PkgConfig::AUDIO PkgConfig::BULLET PkgConfig::FONTS PkgConfig::SQLITE
  nlohmann_json::nlohmann_json fmt::fmt glm::glm Boost::headers Threads::Threads)
target_compile_definitions(milepost_thirdparty INTERFACE GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
