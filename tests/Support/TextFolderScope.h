#pragma once
#include "Loader/TextLoader.h"
#include "Support/TempFolder.h"

namespace Kestrola::Vexo::Testing {

// A temporary folder that the text loader reads from while the object lives.
class TextFolderScope {
public:
    TextFolderScope() : m_Saved(Loader::TextLoader::Instance().m_strBundlePath)
    {
        Loader::TextLoader::Instance().InitTextLoader(m_Folder.Path());
    }
    ~TextFolderScope() { Loader::TextLoader::Instance().InitTextLoader(m_Saved); }
    TextFolderScope(const TextFolderScope&) = delete;
    TextFolderScope& operator=(const TextFolderScope&) = delete;

    const TempFolder& Folder() const { return m_Folder; }
    const std::string& Path() const { return m_Folder.Path(); }

private:
    TempFolder m_Folder;
    std::string m_Saved;
};

} // namespace Kestrola::Vexo::Testing
