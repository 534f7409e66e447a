# Compiler, warnings and sanitizers shared by every target.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "Milepost needs clang: g++ 12 miscompiles ordinary coroutines "
                      "(it destroys the temporary in `co_await f([captures]{})` twice). Use the presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(MILEPOST_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MILEPOST_DEVTOOLS "Build the developer overlay into the game" OFF)

add_compile_options(-Wall -Wextra -Wshadow -Werror -ffp-contract=off -fno-fast-math)
if(MILEPOST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
if(MILEPOST_DEVTOOLS)
  add_compile_definitions(MILEPOST_DEVTOOLS=1)
endif()
add_link_options(-fuse-ld=lld)
