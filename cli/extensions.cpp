#include "extensions.h"

namespace qz::cli {

const std::vector<TokenExtension>& tokenExtensions()
{
    static const std::vector<TokenExtension> all = [] {
        std::vector<TokenExtension> out;
        return out;
    }();
    return all;
}

const std::vector<VerbExtension>& verbExtensions()
{
    static const std::vector<VerbExtension> all = [] {
        std::vector<VerbExtension> out;
        return out;
    }();
    return all;
}

} // namespace qz::cli
