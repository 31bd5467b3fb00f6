#pragma once
#include <string>
#include <vector>

namespace Kestrola::Vexo::Data::Authoring {

enum class Severity { Error, Warning };

// One finding about the authoring data, naming the file, the record and the field.
struct Diagnostic {
    Severity severity = Severity::Error;
    std::string file;
    std::string record;
    std::string field;
    std::string text;
};

class Diagnostics {
public:
    void Error(std::string file, std::string record, std::string field, std::string text);
    void Warning(std::string file, std::string record, std::string field, std::string text);

    const std::vector<Diagnostic>& All() const { return m_All; }
    size_t ErrorCount() const;
    bool HasErrors() const { return ErrorCount() > 0; }

private:
    std::vector<Diagnostic> m_All;
};

// "error: land.json: lands[2] (LandID 7): Name: text"
std::string Format(const Diagnostic& d);

} // namespace Kestrola::Vexo::Data::Authoring
