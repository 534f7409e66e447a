// Compiles the glTF reading library into the engine, once. Images are decoded by SDL_image (see ModelLoader),
// so the library's own image code is left out.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>
#pragma clang diagnostic pop
