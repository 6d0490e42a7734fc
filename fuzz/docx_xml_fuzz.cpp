// Feeds the parts' XML to the reader: the input is split at NUL bytes into
// word/document.xml, word/styles.xml and word/theme/theme1.xml and packed into
// a valid zip, so that mutations reach the markup rather than the zip checksums.
#include "fuzz_common.h"
#include "io/docx_package.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const names[] = {"word/document.xml", "word/styles.xml", "word/theme/theme1.xml"};
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::string, std::string>> parts;
    std::size_t start = 0;
    for (const char* name : names) {
        const auto cut = input.find('\0', start);
        parts.emplace_back(name, input.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    qz::fuzz::read(qz::docx::buildPackage(parts, QStringLiteral("fuzz.docx")));
    return 0;
}
