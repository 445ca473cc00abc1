// Stand-in worksheet: the only sheet of one workbook of the stand-in
// spreadsheet application.
//
// Methods: "Paste" (no arguments): pastes the clipboard text with its first
// piece in the top-left cell (SheetData::PasteText); an empty clipboard is
// refused. "SaveAs" (one argument, the full file name): writes the sheet as
// the extension says (SheetFile::Save). No properties.
#pragma once

#include "automation.h"
#include "sheet_data.h"
#include "standin_state.h"

#include <memory>

class StandinWorksheet : public AutomationObject {
  public:
    explicit StandinWorksheet(std::shared_ptr<StandinState> state);

    std::shared_ptr<AutomationObject> PropertyGet(const QString& name) override;
    void Procedure(const QString& name, const QStringList& args = {}) override;

    const SheetData& Data() const { return data_; }

  private:
    std::shared_ptr<StandinState> state_;
    SheetData data_;
};
