// "Εξαγωγή Αρχείου...": the music of the active document written to a ".qz3"
// file (extras/export_stream.h gives the tokens). The file is written aside
// and put in place only when complete, so an earlier file of that name is
// never left half overwritten.
#pragma once

#include "export_stream.h"

#include <QString>

#include <memory>

namespace qz {

class Session;

// The save dialog's filter, as description|pattern.
inline const QString kExportFilter = QStringLiteral("Αρχείο QZ|*.QZ3");

// The name written for a chosen name: ".qz3" is always appended ("hymn" -> "hymn.qz3",
// "hymn.qz3" -> "hymn.qz3.qz3").
QString exportFileName(const QString& chosen);

// What the session keeps for the export: who draws the please-wait window (nobody by
// default).
struct ExportState {
    std::shared_ptr<ExportProgress> progress;
};
ExportState& exportState(Session& session);

// Writes the active document's stream to exportFileName(chosen). A file that cannot be
// created throws std::runtime_error before the document is read; a failure to write it
// throws too and leaves any earlier file of that name as it was.
void exportToFile(Session& session, const QString& chosen);

// The command (menu item and palette button): asks for the name; cancelling writes
// nothing. Failures go up to the general error report.
void exportCommand(Session& session);

} // namespace qz
