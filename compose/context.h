// Reading the music before the insertion point back from the document: the
// previous base character (the nearest neume of category 1 to 5), the last
// character, and the characters between the base and the insertion point.
// These reads catch nothing: a document failure ends the command, whose
// routine shows the message.
#pragma once

#include <QString>

#include <vector>

namespace qz {

class DocumentPort;
class Session;

// The previous base character: its text as the document reports it, its font,
// and the position just after it. At the start of the document (no base found)
// position is 0 and char/font are what the document reports there.
struct PreChar {
    QString Pr_char;
    QString Pr_font;
    int Pr_thesi_meta = 0;
    int caret = 0;  // where a caret set at the selection's end stands
};

// Walks back from Selection.End over characters of category 6 and 7, with no depth
// limit; leaves the selection collapsed where its end stood.
PreChar find_pre_char(Session& session);
// The same from a known selection end e, by position: the selection stays as it is.
PreChar findPreChar(Session& session, const DocumentPort& document, int e);

// One character of the document, as read back.
struct DocChar {
    QString text;
    QString font;
};

// The character (e - 1, e) before the selection's end; the selection is left on it.
DocChar readLastChar(DocumentPort& document);
// The character (p - 1, p); the selection is left on it.
DocChar readCharBefore(DocumentPort& document, int p);
// The character (p - 1, p), read where it stands: the selection stays as it is.
DocChar charBefore(const DocumentPort& document, int p);
// Every character from 'from' up to end - 1, in order (the scan after the base), read
// where they stand.
std::vector<DocChar> scanRange(const DocumentPort& document, int from, int end);

} // namespace qz
