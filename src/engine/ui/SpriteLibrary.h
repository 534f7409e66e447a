// Finds UI sprites by name: picture files (PNG, or SVG drawn at the size asked for) and rounded shapes made in code.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

class Sprite;

/// Process-wide and needs no window; sprites are made once per name and shared. Names:
///
///     rounded:R          a filled rounded rectangle with corners of R units, nine-sliced
///     outline:R:T        its outline only, T units thick
///     shadow:R:B         a soft shadow of such a rectangle, blurred over B units
///     circle:R           a disc of radius R units
///     white              one white square, what an image without a sprite shows
///     Icons/Gear.svg@64  a file below the directory; an SVG is drawn at 64 units (or 64x48), a PNG as it is
///
/// Shapes and SVGs are drawn at `TexelsPerUnit` texels a unit so that they stay sharp on a screen twice the
/// reference size. A file that cannot be read is a logged error and gives null.
class SpriteLibrary final {
public:
    static constexpr float TexelsPerUnit = 2.0f;

    /// The folder that file names are relative to, normally assets/images.
    static void SetDirectory(std::string directory);
    static const std::string& Directory();

    static std::shared_ptr<Sprite> Find(std::string_view name);
    /// A sprite of a picture made in code; packed into the UI atlas when small enough. `border` is left, bottom,
    /// right and top in texels.
    static std::shared_ptr<Sprite> FromImage(std::string name, const Image& image, glm::vec4 border = glm::vec4(0.0f),
                                             float texelsPerUnit = 1.0f);

    static std::shared_ptr<Sprite> RoundedRect(float radius) { return Find(ShapeName("rounded", radius)); }
    static std::shared_ptr<Sprite> Outline(float radius, float thickness) {
        return Find(ShapeName("outline", radius, thickness));
    }
    static std::shared_ptr<Sprite> Shadow(float radius, float blur) { return Find(ShapeName("shadow", radius, blur)); }
    static std::shared_ptr<Sprite> Circle(float radius) { return Find(ShapeName("circle", radius)); }
    static std::shared_ptr<Sprite> White() { return Find("white"); }

private:
    static std::string ShapeName(std::string_view kind, float a, float b = -1.0f);
};

}  // namespace engine
