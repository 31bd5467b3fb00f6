/*
 * Gathers findings in the order they are reported and turns a single one into a line of text.
 * Adding a finding only appends it, so a check carries on after an error. ErrorCount leaves
 * warnings out and counts afresh at each call.
 */
#include "Data/Authoring/Diagnostics.h"

#include <algorithm>

namespace Kestrola::Vexo::Data::Authoring {

void Diagnostics::Error(std::string file, std::string record, std::string field, std::string text)
{
    m_All.push_back({Severity::Error, std::move(file), std::move(record), std::move(field), std::move(text)});
}

void Diagnostics::Warning(std::string file, std::string record, std::string field, std::string text)
{
    m_All.push_back({Severity::Warning, std::move(file), std::move(record), std::move(field), std::move(text)});
}

size_t Diagnostics::ErrorCount() const
{
    return static_cast<size_t>(std::count_if(m_All.begin(), m_All.end(),
                                             [](const Diagnostic& d) { return d.severity == Severity::Error; }));
}

// Empty parts are dropped with their separator: an error without a record reads "error:
// common.json: Id: text".
std::string Format(const Diagnostic& d)
{
    std::string out = d.severity == Severity::Error ? "error: " : "warning: ";
    out += d.file;
    if (!d.record.empty())
        out += ": " + d.record;
    if (!d.field.empty())
        out += ": " + d.field;
    return out + ": " + d.text;
}

} // namespace Kestrola::Vexo::Data::Authoring
