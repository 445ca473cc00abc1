// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be saved, in words the user can act on: one text for
// each failure, shared by the window's save commands and the batch tools'
// output files, so a full disk reads the same wherever it happens.
#pragma once

#include <string>

namespace duva {

enum class SaveFailure {
    FolderOfSameName,   // the name is taken by a folder
    NoFolder,           // the folder to save into does not exist
    NotAFolder,         // the folder named is a file
    ReadOnlyFileSystem, // the folder is on a file system mounted read-only
    FolderNotWritable,  // no permission to create a file in the folder
    FileWriteProtected, // the file exists and may not be written
    NotRegularFile,     // the name is taken by a pipe, a device, ...
    CannotCreate,       // any other reason a new file cannot be made
    CannotOpen,         // a pipe or device of that name cannot be opened
    LinkLoop,           // the name is a chain of symbolic links that loops
    DescriptorClosed,   // /dev/fd/N names a descriptor that is not open
    WriteFailed,        // a write or the flush to the disk failed
    NotPutInPlace,      // the finished file could not replace the old one
};

// The reason (UTF-8, ModelText), without a full stop at the end.
std::string SaveFailureText(SaveFailure failure);

// The failure an errno of creating a file stands for: a new file in a folder
// (targetExists false) or an existing file opened for writing.
SaveFailure CreateFailure(int error, bool targetExists);

} // namespace duva
