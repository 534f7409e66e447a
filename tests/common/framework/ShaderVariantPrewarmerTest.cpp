#include <gtest/gtest.h>

#include <memory>

#include "common/framework/services/ShaderVariantPrewarmer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/scene/World.h"

namespace common {
namespace {

// With no renderer in the world nothing is ever drawn, so the collection is warm as soon as it is asked to be.
TEST(ShaderVariantPrewarmerTest, CompletesEveryTimeOnceTheCollectionIsWarm) {
    engine::ShaderCatalogue::SetDirectory(MILEPOST_ASSETS_DIR "/shaders");
    engine::World world;
    auto shaders = std::make_shared<engine::ShaderVariantCollection>();
    shaders->Add("Lit", {"FRESNEL_ON"});
    ShaderVariantPrewarmer prewarmer(shaders);
    EXPECT_FALSE(shaders->IsWarmedUp());
    engine::Task<> first = prewarmer.Warmup();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(shaders->IsWarmedUp());
    engine::Task<> second = prewarmer.Warmup();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.IsFaulted() || second.IsFaulted());

    EXPECT_TRUE(ShaderVariantPrewarmer(nullptr).Warmup().IsCompleted());
}

}  // namespace
}  // namespace common
