// Copies of node trees: of a template's prototype, or of any live subtree, as duplicating an object at run time.
#pragma once

namespace engine {

class Node;
class Scene;

/// Deep-copies `source` and everything below it as the last child of `parent`: names, activity, local poses, and
/// each component with its described fields assigned one by one (no JSON is read). A handle that points inside
/// `source` points at the matching copy; one that points elsewhere is kept. Then the copy becomes active, so that
/// Awake and OnEnable run in tree order before this returns, unless `source` or `parent` is inactive.
///
/// Fields that are not described start at their defaults. Every component type in `source` must be registered with
/// the world's ComponentRegistry (std::logic_error otherwise, and nothing is left behind). `parent` may not be inside
/// `source` (std::invalid_argument).
Node& Instantiate(const Node& source, Node& parent);
/// The same as a new root of `scene`, which may be the persistent one.
Node& Instantiate(const Node& source, Scene& scene);

}  // namespace engine
