#pragma once
#include <string>

namespace Kestrola::Vexo::Testing {

// A fresh folder under the system's temporary folder, removed with its contents when the
// object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return m_Path; }
    // Writes bytes at Path() + relativePath, making folders as needed.
    void WriteFile(const std::string& relativePath, const std::string& bytes) const;
    // The file's bytes, or "<missing>" when it cannot be read.
    std::string ReadFile(const std::string& relativePath) const;

private:
    std::string m_Path;
};

} // namespace Kestrola::Vexo::Testing
