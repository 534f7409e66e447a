/*
 * Turns image files and encoded bytes into tightly packed RGBA pixels, and writes such pixels out
 * as PNG. Load and Decode each get an SDL surface, reject one without area and hand it to
 * FromSurface, which converts it and copies the pixels out. A failure on the way gives an empty
 * Image rather than an exception.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Takes over `loaded` and frees it whether or not the conversion works, so callers must not touch
// it afterwards.
Image FromSurface(SDL_Surface* loaded) {
    Image image;
    // RGBA32 means red first in memory on little and big endian machines alike.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.Width = rgba->w;
    image.Height = rgba->h;
    image.Pixels.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad its rows: `pitch` can be more than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Pixels.data() + std::size_t(y) * std::size_t(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool IsSvg(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte may
    // be.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".svg";
}

}  // namespace

glm::u8vec4 Image::At(int x, int y) const {
    // Outside the picture reads as transparent black; coordinates are not clamped to the edge.
    if (x < 0 || y < 0 || x >= Width || y >= Height) return glm::u8vec4(0);
    // With Width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* pixel = Pixels.data() + (std::size_t(y) * std::size_t(Width) + std::size_t(x)) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Image Image::Load(const std::string& path, glm::ivec2 svgSize) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        Log::Error("Image {}: cannot open the file ({})", path, SDL_GetError());
        return {};
    }
    // `svgSize` counts only when the extension is .svg, in any case; other names go to the general
    // loader, which takes no size.
    SDL_Surface* surface = IsSvg(path) ? IMG_LoadSizedSVG_RW(file, svgSize.x, svgSize.y) : IMG_Load_RW(file, 0);
    // Neither loader closes the stream (the 0 above asks for that), so it is closed here, loaded
    // or not.
    SDL_RWclose(file);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        Log::Error("Image {}: not a readable PNG or SVG ({})", path, IMG_GetError());
        return {};
    }
    Image image = FromSurface(surface);
    if (image.Empty()) Log::Error("Image {}: cannot convert it to RGBA ({})", path, SDL_GetError());
    return image;
}

Image Image::Decode(const void* bytes, std::size_t size, const std::string& name) {
    SDL_RWops* memory = SDL_RWFromConstMem(bytes, int(size));
    // The 1 makes SDL_image close the stream itself, also when loading fails.
    SDL_Surface* surface = memory ? IMG_Load_RW(memory, 1) : nullptr;
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        Log::Error("Image {}: not a readable image ({})", name, IMG_GetError());
        return {};
    }
    return FromSurface(surface);
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("Image {}: nothing to save", path);
        return false;
    }
    // The surface borrows Pixels without copying, so they must stay put until it is freed; freeing
    // it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Width, Height,
                                                              32, Width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!saved) Log::Error("Image {}: cannot save it ({})", path, IMG_GetError());
    return saved;
}

}  // namespace engine
