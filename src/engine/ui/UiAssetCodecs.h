// How UI content names sprites and textures: by the names SpriteLibrary knows, read when the content is.
#pragma once

#include <memory>

#include "engine/core/JsonCodec.h"
#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

/// "rounded:24", "Icons/Gear.svg@64", or null for none. A name that gives no sprite is a content error.
template <>
struct JsonCodec<std::shared_ptr<Sprite>> {
    static void Read(const JsonReader& reader, std::shared_ptr<Sprite>& value) {
        if (reader.IsNull()) {
            value.reset();
            return;
        }
        value = SpriteLibrary::Find(reader.String());
        if (!value) reader.FailWith("no such sprite: " + reader.String());
    }
    static void Write(JsonWriter& writer, const std::shared_ptr<Sprite>& value) {
        if (value)
            writer.String(value->Name());
        else
            writer.Null();
    }
};

/// A picture file below SpriteLibrary's directory, or null.
template <>
struct JsonCodec<std::shared_ptr<Texture>> {
    static void Read(const JsonReader& reader, std::shared_ptr<Texture>& value) {
        if (reader.IsNull()) {
            value.reset();
            return;
        }
        value = Texture::Load(SpriteLibrary::Directory() + "/" + reader.String());
        if (!value) reader.FailWith("no such picture: " + reader.String());
    }
    static void Write(JsonWriter& writer, const std::shared_ptr<Texture>& value) {
        if (value)
            writer.String(value->Name());
        else
            writer.Null();
    }
};

}  // namespace engine
