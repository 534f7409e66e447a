/*
 * Holds an image in memory and makes its GL texture on the first GlName call with a context
 * current. The pixels are kept after the upload, so a new context gets a fresh texture from them.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/device/GpuContext.h"

namespace engine {

Texture::Texture(std::string name, Image image) : _name(std::move(name)), _image(std::move(image)) {}

Texture::~Texture() {
    if (_glName && GpuContext::Alive(_generation)) glDeleteTextures(1, &_glName);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, glm::ivec2 svgSize) {
    Image image = Image::Load(path, svgSize);
    if (image.Empty()) return nullptr;
    return std::make_shared<Texture>(path, std::move(image));
}

unsigned Texture::GlName() {
    if (_glName && GpuContext::Alive(_generation)) return _glName;
    // ShaderProgram::Upload answers this 0 with its white texture.
    if (GpuContext::Current() == 0 || _image.Empty()) return 0;
    _generation = GpuContext::Current();
    glGenTextures(1, &_glName);
    glBindTexture(GL_TEXTURE_2D, _glName);
    // Rows of 4-byte pixels fit this at any width: 3 pixels take 12 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _image.Width, _image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 _image.Pixels.data());
    // Wrap, Smooth and Mipmaps are read only during this upload; a later change does not touch the
    // existing texture.
    const GLint wrap = Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, Smooth ? GL_LINEAR : GL_NEAREST);
    if (Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        Smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    } else {
        // GL's default minifying filter expects mipmaps; without this line the texture would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Smooth ? GL_LINEAR : GL_NEAREST);
    }
    return _glName;
}

}  // namespace engine
