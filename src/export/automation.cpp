#include "automation.h"

#include "export_error.h"
#include "standin_application.h"

namespace automation {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void ThrowNoProperty(const QString& objectName, const QString& name) {
    throw ExportError(
        QStringLiteral("オートメーション オブジェクト %1 にはプロパティ「%2」がありません。")
            .arg(objectName, name));
}

void ThrowNoMethod(const QString& objectName, const QString& name) {
    throw ExportError(
        QStringLiteral("オートメーション オブジェクト %1 にはメソッド「%2」がありません。")
            .arg(objectName, name));
}

void CheckArgumentCount(const QString& method, const QStringList& args, int expected) {
    if (args.size() != expected)
        throw ExportError(QStringLiteral("メソッド「%1」の引数の数が正しくありません（%2 "
                                         "個必要なところに %3 個渡されました）。")
                              .arg(method)
                              .arg(expected)
                              .arg(args.size()));
}

} // namespace automation

std::shared_ptr<AutomationObject> CreateAutomationObject(const QString& progId,
                                                         ClipboardReader clipboard) {
    if (automation::SameName(progId, QStringLiteral("Excel.Application")))
        return std::make_shared<StandinApplication>(std::move(clipboard));
    throw ExportError(
        QStringLiteral("オートメーション "
                       "オブジェクト「%1」を作成できません（このクラスは登録されていません）。")
            .arg(progId));
}
