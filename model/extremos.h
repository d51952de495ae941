// SPDX-License-Identifier: GPL-3.0-or-later

// "Primeiro" and "Ultimo": the node holding the smallest or the largest key of a tree of any
// kind, found by the walk that kind's order allows, each step of it told to the tree's observer.
#pragma once

class CArvoreBinaria;
class CNo;

// The search trees (binary, green-yellow, AVL, splay, treap): down the left (right) links; a
// splay tree is walked, not splayed, for the command only marks the node and leaves the shape
// as it was. The heap: its root (the smallest key) or its last node in level order. The
// B-tree: the node of its first (last) key, down the first (last) children; the B+ tree
// likewise, to its first (last) leaf. The prefix-code tree: its first (last) leaf, down the
// left (right) links. Null for an empty tree (and a prefix-code tree not yet built). The walk
// tells a "compara" per node it passes and ends with "encontrado" on the node found.
CNo* Extremo(CArvoreBinaria& arvore, bool ultimo);
