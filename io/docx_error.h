// The one failure a .docx open or save reports: the message names the file.
#pragma once

#include <QString>

#include <stdexcept>

namespace qz {

class DocxError : public std::runtime_error {
public:
    explicit DocxError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace qz
