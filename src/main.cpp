// The game's entry point: everything else is library code.
#include "root/Application.h"

int main(int argc, char** argv) {
    return root::RunApplication(argc, argv);
}
