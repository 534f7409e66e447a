// An authored list of shader variants to compile before play, so the first frames that need them do not stall.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace engine {

/// A shader by name and the keywords switched on for it.
struct ShaderVariantEntry {
    std::string Shader;
    std::vector<std::string> Keywords;
};
BOOST_DESCRIBE_STRUCT(ShaderVariantEntry, (), (Shader, Keywords))

/// `WarmUp` registers every listed variant with the shader catalogue and, when the current world has a Renderer, has
/// it compile every registered variant not compiled yet (listed ones and any registered elsewhere) before it
/// returns. With no renderer (a headless run) nothing is ever drawn, so there is nothing to wait for and the list
/// counts as warmed up at once. A variant that is missing or does not compile is logged by the shader cache and
/// counts as done. Adding a variant afterwards makes the list wait for the next `WarmUp`.
class ShaderVariantCollection final {
public:
    ShaderVariantCollection() = default;
    explicit ShaderVariantCollection(std::vector<ShaderVariantEntry> variants) : _variants(std::move(variants)) {}

    void Add(std::string shader, std::vector<std::string> keywords = {});
    const std::vector<ShaderVariantEntry>& Variants() const { return _variants; }

    void WarmUp();
    bool IsWarmedUp() const { return _warmedUp; }
    /// Programs compiled by the last `WarmUp`.
    int LastCompiled() const { return _lastCompiled; }

private:
    std::vector<ShaderVariantEntry> _variants;
    bool _warmedUp = false;
    int _lastCompiled = 0;

    BOOST_DESCRIBE_CLASS(ShaderVariantCollection, (), (), (), (_variants))
};

}  // namespace engine
