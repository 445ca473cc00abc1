// In-process stand-in for the spreadsheet application "Excel.Application".
//
// Properties: "Workbooks" (the workbook collection), "ActiveSheet" (the sheet
// of the active workbook; refused while no workbook is open). Method "Quit"
// (no arguments): the application ends; from then on every call on it or on
// any object it handed out is refused. Objects stay alive for as long as a
// handle refers to them.
#pragma once

#include "automation.h"
#include "standin_state.h"
#include "standin_workbooks.h"

#include <memory>

class StandinApplication : public AutomationObject {
  public:
    explicit StandinApplication(ClipboardReader clipboard = {});

    std::shared_ptr<AutomationObject> PropertyGet(const QString& name) override;
    void Procedure(const QString& name, const QStringList& args = {}) override;

  private:
    std::shared_ptr<StandinState> state_;
    std::shared_ptr<StandinWorkbooks> workbooks_;
};
