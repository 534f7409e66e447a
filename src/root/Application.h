// Starts the game in a window and runs it until the player quits.
#pragma once

namespace root {

/// Returns the process exit code.
int RunApplication(int argc, char** argv);

}  // namespace root
