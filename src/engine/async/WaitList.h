// An intrusive list of suspended waits: a wait lives in its coroutine's frame and leaves its list when destroyed.
#pragma once

namespace engine {

class WaitList;

class WaitNode {
public:
    WaitNode() = default;
    /// Only an unlinked node may be moved; the copy starts unlinked.
    WaitNode(WaitNode&&) noexcept {}
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    ~WaitNode() { Unlink(); }

    void Unlink();
    bool Linked() const { return _list != nullptr; }

private:
    friend class WaitList;
    WaitList* _list = nullptr;
    WaitNode* _previous = nullptr;
    WaitNode* _next = nullptr;
};

/// First in, first out. Moving every node to another list is how a pass takes what is due without seeing what is
/// added while it runs.
class WaitList {
public:
    WaitList() = default;
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;
    ~WaitList() {
        while (_head) _head->Unlink();
    }

    void PushBack(WaitNode& node) {
        node.Unlink();
        node._list = this;
        node._previous = _tail;
        if (_tail)
            _tail->_next = &node;
        else
            _head = &node;
        _tail = &node;
    }
    WaitNode* Front() const { return _head; }
    WaitNode* PopFront() {
        WaitNode* node = _head;
        if (node) node->Unlink();
        return node;
    }
    bool Empty() const { return _head == nullptr; }
    static WaitNode* Next(const WaitNode& node) { return node._next; }

private:
    friend class WaitNode;
    WaitNode* _head = nullptr;
    WaitNode* _tail = nullptr;
};

inline void WaitNode::Unlink() {
    if (!_list) return;
    if (_previous)
        _previous->_next = _next;
    else
        _list->_head = _next;
    if (_next)
        _next->_previous = _previous;
    else
        _list->_tail = _previous;
    _list = nullptr;
    _previous = _next = nullptr;
}

}  // namespace engine
