#include "standin_workbooks.h"

using namespace automation;

namespace {
const QString kClass = QStringLiteral("Workbooks");
}

StandinWorkbooks::StandinWorkbooks(std::shared_ptr<StandinState> state)
    : state_(std::move(state)) {}

std::shared_ptr<AutomationObject> StandinWorkbooks::PropertyGet(const QString& name) {
    state_->CheckRunning();
    ThrowNoProperty(kClass, name);
}

void StandinWorkbooks::Procedure(const QString& name, const QStringList& args) {
    state_->CheckRunning();
    if (SameName(name, QStringLiteral("Add"))) {
        CheckArgumentCount(name, args, 0);
        books_.push_back(std::make_shared<StandinWorksheet>(state_));
        return;
    }
    ThrowNoMethod(kClass, name);
}

std::shared_ptr<StandinWorksheet> StandinWorkbooks::ActiveSheet() const {
    return books_.empty() ? nullptr : books_.back();
}
