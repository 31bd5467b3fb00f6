#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kestrola::Vexo::Logic::Land {

// A binary min-heap of (land, distance) for the route search. Every comparison is strict,
// so among equal distances the heap's own arrangement decides, and the search keeps the
// first route it found.
class MinHeap {
public:
    struct Node {
        int32_t Key = 0;
        float Value = 0;
    };

    void Insert(int32_t key, float value);
    // Throws std::logic_error("Heap is empty.") on an empty heap.
    Node ExtractMin();
    bool IsEmpty() const { return heap.empty(); }
    void Clear() { heap.clear(); }
    size_t Size() const { return heap.size(); }

private:
    std::vector<Node> heap;
};

} // namespace Kestrola::Vexo::Logic::Land
