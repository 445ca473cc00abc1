// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/save_failure.h"
#include "model/model_text.h"

#include <cerrno>

namespace duva {

std::string SaveFailureText(SaveFailure failure) {
    switch (failure) {
    case SaveFailure::FolderOfSameName:
        return duva::ModelText::Tr("同じ名前のフォルダがあります");
    case SaveFailure::NoFolder:
        return duva::ModelText::Tr("保存先のフォルダがありません");
    case SaveFailure::NotAFolder:
        return duva::ModelText::Tr("保存先がフォルダではありません");
    case SaveFailure::ReadOnlyFileSystem:
        return duva::ModelText::Tr("保存先のフォルダは読み取り専用のファイルシステムにあります");
    case SaveFailure::FolderNotWritable:
        return duva::ModelText::Tr("保存先のフォルダに書き込む権限がありません");
    case SaveFailure::FileWriteProtected:
        return duva::ModelText::Tr("ファイルが書き込み禁止です");
    case SaveFailure::NotRegularFile:
        return duva::ModelText::Tr("通常のファイルではありません");
    case SaveFailure::CannotCreate:
        return duva::ModelText::Tr("ファイルを作成できません");
    case SaveFailure::CannotOpen:
        return duva::ModelText::Tr("ファイルを開けません");
    case SaveFailure::LinkLoop:
        return duva::ModelText::Tr("シンボリックリンクが循環しています");
    case SaveFailure::DescriptorClosed:
        return duva::ModelText::Tr("出力先の記述子が開かれていません");
    case SaveFailure::WriteFailed:
        return duva::ModelText::Tr("書き込みに失敗しました。ディスクがいっぱいの可能性があります");
    case SaveFailure::NotPutInPlace:
        return duva::ModelText::Tr(
            "ファイルを書き込めませんでした。ディスクがいっぱいか、ファイルが使用"
            "中の可能性があります");
    }
    return duva::ModelText::Tr("ファイルを作成できません");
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
