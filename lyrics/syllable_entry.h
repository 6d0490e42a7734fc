// Writing the syllable of the syllable field under the selected neume.
#pragma once

namespace qz {
class Session;
}

namespace qz::lyrics {

// Enters the text of the syllable field under the neume the selection starts with: the
// old syllable and its leading letter go, the new one is written after the neume (its first
// letter before the neume when the syllable is wider than the neume), formatted as lyrics
// and spaced so that it stands centred under the neume and the next neume keeps its place.
// False, with a message and nothing changed, when the selection does not start with a
// neume or is empty. Document failures go up to the caller; a colour the document refuses
// becomes black with a message.
bool kataxorhshKeimenou(Session& session);

} // namespace qz::lyrics
