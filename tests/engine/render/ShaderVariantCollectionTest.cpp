/*
 * Checks that a collection compiles its listed shader variants ahead of drawing and knows whether
 * it is warm.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ShaderVariantCollection.h"

using namespace engine;

namespace {

class ShaderVariantCollectionTest : public RenderFixture {};

TEST_F(ShaderVariantCollectionTest, WarmUpCompilesTheListedVariantsBeforeTheyAreDrawn) {
    ShaderVariantCollection shaders;
    shaders.Add("Unlit");
    shaders.Add("Particle", {"STRETCHED", "FOG"});
    EXPECT_FALSE(shaders.IsWarmedUp());
    shaders.WarmUp();
    EXPECT_TRUE(shaders.IsWarmedUp());
    EXPECT_GE(shaders.LastCompiled(), 2);
    shaders.WarmUp();
    // The count belongs to the latest WarmUp alone, which found nothing left to compile.
    EXPECT_EQ(shaders.LastCompiled(), 0);

    AddCamera();
    auto material = Material::Create("Particle");
    material->EnableKeyword("STRETCHED");
    // Both keywords are needed to match the variant listed above.
    material->EnableKeyword("FOG");
    AddObject(Primitives::Quad(), material, {0, 0, 5});
    AddObject(Primitives::Quad(), Unlit({1, 1, 1, 1}), {0, 0, 6});
    _renderer->RenderFrame();
    EXPECT_EQ(_renderer->Shaders().LateCompiles(), 0);

    // One uncompiled entry makes the whole collection cold again.
    shaders.Add("Lit");
    EXPECT_FALSE(shaders.IsWarmedUp());
}

}  // namespace
