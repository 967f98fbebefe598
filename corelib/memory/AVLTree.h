/*
 * Keeps one value per key in a binary search tree ordered by the key's operator<. Insertion and
 * erasure recurse down to the key and return the new top of each subtree, which the caller must
 * store in place of the old one; on the way back up, balance refreshes height and count and
 * rotates where the two sides differ by more than one. Nodes are built by placement new in
 * MemObject memory, so each is destroyed by hand before it is freed. The tree does no locking; its
 * owner must.
 */
#pragma once

#include "corelib/memory/MemObject.h"

#include <new>
#include <ostream>

namespace tavol {

// An address-keyed AVL tree whose nodes live in MemObject memory. The third
// argument is carried for the allocators that key their bookkeeping on it.
template <class Key, class Value, unsigned int Tag> class AVLTree {
public:
    // count and height include the node itself: a leaf has 1 and 1, and a null link counts as 0.
    struct Node {
        Node* left;
        Node* right;
        unsigned int count;
        int height;
        Key key;
        Value value;
    };

    AVLTree() = default;
    ~AVLTree() { clear(); }

    // The destructor frees the nodes, so a member-wise copy would free them twice.
    AVLTree(const AVLTree&) = delete;
    AVLTree& operator=(const AVLTree&) = delete;

    void insert(const Key& key, const Value& value) { m_pRoot = insert(m_pRoot, key, value); }
    void erase(const Key& key) { m_pRoot = erase(m_pRoot, key); }

    const Value* find(const Key& key) const
    {
        for (Node* node = m_pRoot; node != nullptr; node = key < node->key ? node->left : node->right) {
            // Keys need only operator<: two are equal when neither is less than the other.
            if (!(key < node->key) && !(node->key < key)) {
                return &node->value;
            }
        }
        return nullptr;
    }

    unsigned int size() const { return count(m_pRoot); }
    int height() const { return height(m_pRoot); }
    const Node* root() const { return m_pRoot; }

    void clear()
    {
        release(m_pRoot);
        m_pRoot = nullptr;
    }

    // Sideways: the right subtree first, two spaces per level, ">" before every
    // node but the root.
    void dump(std::ostream& out) const { dump(out, m_pRoot, 0); }

    static Node* balance(Node* node)
    {
        update(node);
        const int difference = height(node->left) - height(node->right);
        if (difference > 1) {
            // When the inner grandchild is the taller one, a single rotation would only move the
            // imbalance across, so the child is rotated first. Inserting 3, 1, 2 gives 3 with left
            // child 1, whose right child is 2: rotateLeft(1) lifts 2, then rotateRight(3) leaves 2
            // above 1 and 3.
            if (height(node->left->left) < height(node->left->right)) {
                node->left = rotateLeft(node->left);
            }
            return rotateRight(node);
        }
        if (difference < -1) {
            if (height(node->right->right) < height(node->right->left)) {
                node->right = rotateRight(node->right);
            }
            return rotateLeft(node);
        }
        return node;
    }

    static Node* erase(Node* node, const Key& key)
    {
        // A key that is not in the tree ends here, and nothing is removed.
        if (node == nullptr) {
            return nullptr;
        }
        if (key < node->key) {
            node->left = erase(node->left, key);
        } else if (node->key < key) {
            node->right = erase(node->right, key);
        } else {
            // Joined before the node is destroyed, as the links are read from it. For a leaf the
            // result is null, which clears the parent's link.
            Node* joined = moveDown(node->left, node->right);
            node->~Node();
            MemObject::free(node);
            return joined;
        }
        return balance(node);
    }

    // Joins two subtrees: the right one hangs under the rightmost node of the
    // left one, rebalancing on the way back up.
    static Node* moveDown(Node* left, Node* right)
    {
        if (left == nullptr) {
            return right;
        }
        left->right = moveDown(left->right, right);
        return balance(left);
    }

private:
    static int height(const Node* node) { return node != nullptr ? node->height : 0; }
    static unsigned int count(const Node* node) { return node != nullptr ? node->count : 0; }

    static void update(Node* node)
    {
        const int left = height(node->left);
        const int right = height(node->right);
        node->height = (left > right ? left : right) + 1;
        node->count = count(node->left) + count(node->right) + 1;
    }

    static Node* rotateRight(Node* node)
    {
        Node* pivot = node->left;
        node->left = pivot->right;
        pivot->right = node;
        // The old top now hangs under pivot, so its figures must be refreshed first: pivot's are
        // computed from them.
        update(node);
        update(pivot);
        return pivot;
    }

    static Node* rotateLeft(Node* node)
    {
        Node* pivot = node->right;
        node->right = pivot->left;
        pivot->left = node;
        update(node);
        update(pivot);
        return pivot;
    }

    static Node* insert(Node* node, const Key& key, const Value& value)
    {
        if (node == nullptr) {
            void* memory = MemObject::alloc(sizeof(Node));
            return new (memory) Node{nullptr, nullptr, 1, 1, key, value};
        }
        if (key < node->key) {
            node->left = insert(node->left, key, value);
        } else if (node->key < key) {
            node->right = insert(node->right, key, value);
        } else {
            // A known key has its value replaced; the shape is unchanged, so there is nothing to
            // rebalance.
            node->value = value;
            return node;
        }
        return balance(node);
    }

    static void release(Node* node)
    {
        if (node == nullptr) {
            return;
        }
        // Children go first, because their links are lost with the node.
        release(node->left);
        release(node->right);
        node->~Node();
        MemObject::free(node);
    }

    static void dump(std::ostream& out, const Node* node, int depth)
    {
        if (node == nullptr) {
            return;
        }
        // Right before left prints the keys in descending order. With 2 above 1 and 3, the lines
        // begin "  >3", "2" and "  >1".
        dump(out, node->right, depth + 1);
        for (int level = 0; level < depth; ++level) {
            out << "  ";
        }
        if (depth > 0) {
            out << ">";
        }
        out << node->key << " : " << node->value << "\n";
        dump(out, node->left, depth + 1);
    }

    Node* m_pRoot = nullptr;
};

} // namespace tavol
