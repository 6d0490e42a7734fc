# Writes OUTPUT, a C++ source holding the bytes of INPUT as
# qz::detail::kShippedDefaultIni, so a bare executable can install the
# factory settings into a new qz home.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
set(bytes "")
set(offset 0)
while(offset LESS hex_length)
  string(SUBSTRING "${hex}" ${offset} 32 chunk)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," chunk "${chunk}")
  string(APPEND bytes "    ${chunk}\n")
  math(EXPR offset "${offset} + 32")
endwhile()
file(WRITE "${OUTPUT}.tmp"
"// Generated from files/default.ini; do not edit.
#include <cstddef>

namespace qz::detail {
extern const unsigned char kShippedDefaultIni[];
extern const std::size_t kShippedDefaultIniSize;
const unsigned char kShippedDefaultIni[] = {
${bytes}    0x00 // not part of the file: keeps the array non-empty
};
const std::size_t kShippedDefaultIniSize = ${size};
} // namespace qz::detail
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
