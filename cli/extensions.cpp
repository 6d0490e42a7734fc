/*
 * Gathers the token and verb extensions of the subsystems into two lists, each built on the first
 * call and returned by reference after that. Tokens keep the group order keyboard, lyrics, passes,
 * initial.
 */
#include "extensions.h"

#include "initial_tokens.h"
#include "keyboard_tokens.h"
#include "lyrics_tokens.h"
#include "pass_tokens.h"
#include "serve_verb.h"

namespace qz::cli {

const std::vector<TokenExtension>& tokenExtensions()
{
    // A static local set by a lambda, so each group function is called only once.
    static const std::vector<TokenExtension> all = [] {
        std::vector<TokenExtension> out;
        for (auto&& group : {keyboardTokenExtensions(), lyricsTokenExtensions(), passTokenExtensions(), initialTokenExtensions()})
            out.insert(out.end(), group.begin(), group.end());
        return out;
    }();
    return all;
}

const std::vector<VerbExtension>& verbExtensions()
{
    static const std::vector<VerbExtension> all = [] {
        std::vector<VerbExtension> out;
        for (auto&& group : {serveVerbExtensions()})
            out.insert(out.end(), group.begin(), group.end());
        return out;
    }();
    return all;
}

} // namespace qz::cli
