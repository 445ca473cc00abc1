// OLE2 compound document (the container of an Excel 97-2003 file) holding a
// single stream, written with libgsf into memory.
#pragma once

#include <QByteArray>
#include <QString>

class OleContainer {
  public:
    // The container bytes with one root-level stream `streamName` holding
    // `stream`. False with a Japanese `error` when libgsf fails.
    static bool Build(const QString& streamName, const QByteArray& stream, QByteArray& file,
                      QString& error);
};
