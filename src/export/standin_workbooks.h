// Stand-in workbook collection of the stand-in spreadsheet application.
//
// Method "Add" (no arguments): a new workbook with one empty sheet is created
// and becomes the active one. No properties.
#pragma once

#include "automation.h"
#include "standin_state.h"
#include "standin_worksheet.h"

#include <memory>
#include <vector>

class StandinWorkbooks : public AutomationObject {
  public:
    explicit StandinWorkbooks(std::shared_ptr<StandinState> state);

    std::shared_ptr<AutomationObject> PropertyGet(const QString& name) override;
    void Procedure(const QString& name, const QStringList& args = {}) override;

    // The sheet of the active workbook; null while no workbook is open.
    std::shared_ptr<StandinWorksheet> ActiveSheet() const;

  private:
    std::shared_ptr<StandinState> state_;
    // Each workbook holds a single sheet, so a workbook is its sheet here.
    std::vector<std::shared_ptr<StandinWorksheet>> books_;
};
