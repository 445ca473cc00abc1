#include "standin_application.h"

#include "export_error.h"

using namespace automation;

namespace {
const QString kClass = QStringLiteral("Application");
}

StandinApplication::StandinApplication(ClipboardReader clipboard)
    : state_(std::make_shared<StandinState>()),
      workbooks_(std::make_shared<StandinWorkbooks>(state_)) {
    state_->clipboard = std::move(clipboard);
}

std::shared_ptr<AutomationObject> StandinApplication::PropertyGet(const QString& name) {
    state_->CheckRunning();
    if (SameName(name, QStringLiteral("Workbooks")))
        return workbooks_;
    if (SameName(name, QStringLiteral("ActiveSheet"))) {
        auto sheet = workbooks_->ActiveSheet();
        if (!sheet)
            throw ExportError(
                QStringLiteral("アクティブなシートがありません（ブックが開かれていません）。"));
        return sheet;
    }
    ThrowNoProperty(kClass, name);
}

void StandinApplication::Procedure(const QString& name, const QStringList& args) {
    state_->CheckRunning();
    if (SameName(name, QStringLiteral("Quit"))) {
        CheckArgumentCount(name, args, 0);
        state_->quit = true;
        return;
    }
    ThrowNoMethod(kClass, name);
}
