#include "root/Application.h"

#include "engine/core/Log.h"

namespace root {

int RunApplication(int, char**) {
    engine::Log::Error("The game window is not available in this build yet.");
    return 1;
}

}  // namespace root
