/*
 * Converts a stream line by line, so one bad line costs only its own output and the final exit
 * code.
 */
#include "Commands.h"
#include "Common/CryptConvert.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>

namespace Kestrola::Vexo::DataTool {

int RunCrypt(const std::string& mode, std::istream& in, std::ostream& out)
{
    int code = 0;
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        // getline removes just the '\n'; a '\r' left from a CRLF ending would otherwise be
        // enciphered with the text.
        if (line.ends_with('\r'))
            line.pop_back();
        if (mode == "encrypt") {
            out << Common::CryptConvert::Encrypt(line) << '\n';
            continue;
        }
        if (auto plain = Common::CryptConvert::Decrypt(line)) {
            out << *plain << '\n';
        } else {
            fmt::print(stderr, "error: line {}: not a line of the settings cipher\n", number);
            code = 1;
        }
    }
    return code;
}

} // namespace Kestrola::Vexo::DataTool
