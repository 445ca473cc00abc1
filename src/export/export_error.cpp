#include "export_error.h"

ExportError::ExportError(const QString& message)
    : std::runtime_error(message.toUtf8().toStdString()) {}
