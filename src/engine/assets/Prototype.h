// A template read once from its file: the inactive node tree that every instance is copied from.
#pragma once

#include <string>

namespace engine {

class Node;

/// Owned by the TemplateLibrary that read it and kept while the library lives. Its nodes are never active, so no
/// callback runs on them; instantiate it to get nodes that run.
class Prototype final {
public:
    Prototype(std::string address, std::string file, Node& root)
        : _address(std::move(address)), _file(std::move(file)), _root(&root) {}

    const std::string& Address() const { return _address; }
    /// "assets/templates/Traffic Van.json", as errors name it.
    const std::string& File() const { return _file; }
    const Node& Root() const { return *_root; }

private:
    std::string _address;
    std::string _file;
    Node* _root;
};

}  // namespace engine
