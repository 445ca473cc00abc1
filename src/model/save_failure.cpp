// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/save_failure.h"

#include <cerrno>

namespace duva {

const char* SaveFailureText(SaveFailure failure) {
    switch (failure) {
    case SaveFailure::FolderOfSameName:
        return "同じ名前のフォルダがあります";
    case SaveFailure::NoFolder:
        return "保存先のフォルダがありません";
    case SaveFailure::NotAFolder:
        return "保存先がフォルダではありません";
    case SaveFailure::ReadOnlyFileSystem:
        return "保存先のフォルダは読み取り専用のファイルシステムにあります";
    case SaveFailure::FolderNotWritable:
        return "保存先のフォルダに書き込む権限がありません";
    case SaveFailure::FileWriteProtected:
        return "ファイルが書き込み禁止です";
    case SaveFailure::NotRegularFile:
        return "通常のファイルではありません";
    case SaveFailure::CannotCreate:
        return "ファイルを作成できません";
    case SaveFailure::CannotOpen:
        return "ファイルを開けません";
    case SaveFailure::LinkLoop:
        return "シンボリックリンクが循環しています";
    case SaveFailure::DescriptorClosed:
        return "出力先の記述子が開かれていません";
    case SaveFailure::WriteFailed:
        return "書き込みに失敗しました。ディスクがいっぱいの可能性があります";
    case SaveFailure::NotPutInPlace:
        return "ファイルを書き込めませんでした。ディスクがいっぱいか、ファイルが使用中の可能性があ"
               "り"
               "ます";
    }
    return "ファイルを作成できません";
}

SaveFailure CreateFailure(int error, bool targetExists) {
    switch (error) {
    case EISDIR:
        return SaveFailure::FolderOfSameName;
    case ENOENT:
        return SaveFailure::NoFolder;
    case ENOTDIR:
        return SaveFailure::NotAFolder;
    case EROFS:
        return SaveFailure::ReadOnlyFileSystem;
    case EACCES:
    case EPERM:
        return targetExists ? SaveFailure::FileWriteProtected : SaveFailure::FolderNotWritable;
    case ENOSPC:
    case EDQUOT:
        return SaveFailure::WriteFailed;
    default:
        return targetExists ? SaveFailure::CannotOpen : SaveFailure::CannotCreate;
    }
}

} // namespace duva
