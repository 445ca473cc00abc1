#include "standin_worksheet.h"

#include "export_error.h"
#include "sheet_file.h"

using namespace automation;

namespace {
const QString kClass = QStringLiteral("Worksheet");
}

StandinWorksheet::StandinWorksheet(std::shared_ptr<StandinState> state)
    : state_(std::move(state)) {}

std::shared_ptr<AutomationObject> StandinWorksheet::PropertyGet(const QString& name) {
    state_->CheckRunning();
    ThrowNoProperty(kClass, name);
}

void StandinWorksheet::Procedure(const QString& name, const QStringList& args) {
    state_->CheckRunning();
    if (SameName(name, QStringLiteral("Paste"))) {
        CheckArgumentCount(name, args, 0);
        const QString text = state_->ClipboardText();
        if (text.isEmpty())
            throw ExportError(QStringLiteral("クリップボードに貼り付けるテキストがありません。"));
        data_.PasteText(text);
        return;
    }
    if (SameName(name, QStringLiteral("SaveAs"))) {
        CheckArgumentCount(name, args, 1);
        SheetFile::Save(data_, args.first());
        return;
    }
    ThrowNoMethod(kClass, name);
}
