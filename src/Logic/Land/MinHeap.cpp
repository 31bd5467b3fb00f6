#include "Logic/Land/MinHeap.h"

#include <stdexcept>
#include <utility>

namespace Kestrola::Vexo::Logic::Land {

void MinHeap::Insert(int32_t key, float value)
{
    heap.push_back({key, value});
    size_t i = heap.size() - 1;
    while (i > 0) {
        size_t parent = (i - 1) / 2;
        if (!(heap[i].Value < heap[parent].Value))
            break;
        std::swap(heap[i], heap[parent]);
        i = parent;
    }
}

MinHeap::Node MinHeap::ExtractMin()
{
    if (heap.empty())
        throw std::logic_error("Heap is empty.");
    Node root = heap.front();
    heap.front() = heap.back();
    heap.pop_back();
    size_t i = 0;
    const size_t n = heap.size();
    for (;;) {
        size_t left = 2 * i + 1;
        size_t right = left + 1;
        size_t smallest = i;
        if (left < n && heap[left].Value < heap[smallest].Value)
            smallest = left;
        if (right < n && heap[right].Value < heap[smallest].Value)
            smallest = right;
        if (smallest == i)
            break;
        std::swap(heap[i], heap[smallest]);
        i = smallest;
    }
    return root;
}

} // namespace Kestrola::Vexo::Logic::Land
