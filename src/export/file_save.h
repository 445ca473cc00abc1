// Writing a whole file in one go through a temporary file in the same folder
// that is renamed over the target when complete (QSaveFile): the target
// appears only once it is whole, and a failed write leaves no partial file
// and an earlier file of that name as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// The file could not be written. what() is a Japanese message in UTF-8
// naming the file and the reason, ready to be shown as it stands.
class FileSaveError : public std::runtime_error {
  public:
    explicit FileSaveError(const QString& message);
};

// Replaces `fileName` by `bytes`; throws FileSaveError. A symbolic link is
// followed and its target replaced; an existing file keeps its mode, a new
// one gets 0666 less the umask. A name that is neither a regular file nor a
// new one (a named pipe, a device) is refused and left as it was.
void SaveFileBytes(const QString& fileName, const QByteArray& bytes);
