/*
 * Defines the two glow property ids, filled during static initialisation, so other static
 * initialisers must not rely on them.
 */
#include "game/idle/IdleGameplayConstants.h"

namespace game::idle {

const engine::PropertyId IdleGameplayConstants::FresnelIntensity = engine::ShaderProperty::Id("_FresnelIntensity");
const engine::PropertyId IdleGameplayConstants::FresnelColor = engine::ShaderProperty::Id("_FresnelColor");

}  // namespace game::idle
