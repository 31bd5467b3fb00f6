#pragma once
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Data {

// Records in file order, owned with fixed addresses; for the tables without a key.
template <typename T>
class RecordList {
public:
    void Add(std::unique_ptr<T> record) { m_Records.push_back(std::move(record)); }
    void Clear() { m_Records.clear(); }
    size_t Size() const { return m_Records.size(); }
    std::vector<const T*> Values() const
    {
        std::vector<const T*> out;
        out.reserve(m_Records.size());
        for (const auto& r : m_Records)
            out.push_back(r.get());
        return out;
    }
    auto begin() const { return m_Records.begin(); }
    auto end() const { return m_Records.end(); }

private:
    std::vector<std::unique_ptr<T>> m_Records;
};

} // namespace Kestrola::Vexo::Data
