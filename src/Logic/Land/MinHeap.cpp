#include "Logic/Land/MinHeap.h"

#include <stdexcept>

namespace Kestrola::Vexo::Logic::Land {

// Both sifts move a hole instead of swapping: the same places as swapping node by node,
// with half the writes.

void MinHeap::Insert(int32_t key, float value)
{
    const Node node{key, value};
    size_t i = heap.size();
    heap.push_back(node);
    while (i > 0) {
        const size_t parent = (i - 1) / 2;
        if (!(node.Value < heap[parent].Value))
            break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = node;
}

MinHeap::Node MinHeap::ExtractMin()
{
    if (heap.empty())
        throw std::logic_error("Heap is empty.");
    const Node root = heap.front();
    const Node last = heap.back();
    heap.pop_back();
    const size_t n = heap.size();
    if (n == 0)
        return root;
    size_t i = 0;
    for (;;) {
        // The node stays against equal children; the left child wins over an equal right.
        const size_t left = 2 * i + 1;
        const size_t right = left + 1;
        size_t winner = i;
        float winnerValue = last.Value;
        if (left < n && heap[left].Value < winnerValue) {
            winner = left;
            winnerValue = heap[left].Value;
        }
        if (right < n && heap[right].Value < winnerValue)
            winner = right;
        if (winner == i)
            break;
        heap[i] = heap[winner];
        i = winner;
    }
    heap[i] = last;
    return root;
}

} // namespace Kestrola::Vexo::Logic::Land
