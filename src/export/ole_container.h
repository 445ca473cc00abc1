// SPDX-License-Identifier: GPL-3.0-or-later
// The OLE2 compound document that holds an Excel 97-2003 workbook, written
// with libgsf.
#pragma once

#include <QByteArray>
#include <QString>

namespace duva {

// A compound document holding the single root-level stream `streamName`
// with `stream` as its bytes, made in memory. Throws ExportError when libgsf
// fails.
QByteArray OleContainer(const QString& streamName, const QByteArray& stream);

} // namespace duva
