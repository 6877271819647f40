#pragma once
#include <string>

namespace Velmora::Engine {

// Appends whole lines to one file in a folder given later (the data folder). Without a folder nothing is
// written. A write that fails logs one warning per file and never throws.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName, std::string logTag);
    void SetFolder(const std::string& folder);
    const std::string& Path() const { return m_path; }
    void Append(const std::string& line);

private:
    std::string m_fileName;
    std::string m_tag;
    std::string m_path;
    bool m_warned = false;
};

} // namespace Velmora::Engine
