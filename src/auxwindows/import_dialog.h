// SPDX-License-Identifier: GPL-3.0-or-later
// The import dialog of measured data: the first rows of the table, the sheet
// of a workbook with several, and which column holds the temperature (K or
// ℃), which the measured quantity (n or p in cm^-3 or m^-3, or the Hall
// coefficient R_H in cm^3/C or m^3/C with its Hall factor r_H, or the
// resistivity rho in Ohm cm or Ohm m, or a quantity a lab records: the Hall
// voltage U_H, the sample voltage U_p, a bar's resistance R, the van der
// Pauw resistances R_A and R_B, the conductivity sigma) and which, if any,
// the uncertainty (absolute or in percent). The raw quantities take the
// sample sheet (I, B, d, L, w, typed with their units as "20 mA"), a Hall
// voltage its zero-field column and its sign. Under the controls: what the
// choice still lacks (a sample sheet value), the reason it reads no points,
// or warnings about values that look implausible for it
// (PlausibilityWarnings).
//
// A sheet chosen is recognised anew from its own header.
//
// Beside a Hall coefficient or voltage, a resistivity column the header
// names (ResistivityBeside) is read too, as a second series, unless the
// user unchecks "抵抗率の列も読む"; its raw quantities take the same sample
// sheet.
#pragma once

#include "model/measured_table.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QLabel;
class QVBoxLayout;

class ImportDialog : public QDialog {
    Q_OBJECT
  public:
    // Reads the table of a sheet (0-based); throws duva::TableError.
    using SheetReader = std::function<duva::MeasuredTable(int sheet)>;

    // `table` is sheet `sheet` of `sheets` (one empty name for a text file);
    // `choice` is what the controls start with, its sample sheet as given
    // (shown with the units the text of SampleText gives).
    ImportDialog(QWidget* parent, const QString& fileName, std::vector<std::string> sheets,
                 int sheet, duva::MeasuredTable table, SheetReader readSheet,
                 const duva::ColumnChoice& choice);

    // Rows the preview shows at most.
    static constexpr int kPreviewRows = 12;
    // Rows the warnings are worked out from at most.
    static constexpr int kWarningRows = 5000;

    // A sample sheet value as the fields show it: "20 mA", "0.213 T",
    // "1 mm"; empty for 0. `field` as duva::ParseSampleValue names it.
    static QString SampleText(char field, double value);

    // What the controls say now.
    duva::ColumnChoice Choice() const;
    void SetChoice(const duva::ColumnChoice& choice);
    int Sheet() const { return sheet_; }
    // Picks another sheet as the user would; false (with its message shown)
    // when that sheet cannot be read.
    bool SelectSheet(int sheet);
    // The table of the sheet chosen.
    const duva::MeasuredTable& Table() const { return table_; }

    // The resistivity column read beside the Hall one: std::nullopt when
    // there is none, its unit is unknown, or the box is unchecked.
    std::optional<duva::ColumnChoice> ResistivityChoice() const;
    QCheckBox* ResistivityBox() const { return resistivityBox_; }

    // Why the controls cannot be taken as they are; empty when they can.
    QString Problem() const;
    // The warnings shown now (one line each): what the choice still lacks,
    // the reason it reads no point, or the plausibility warnings; empty when
    // none.
    QString Warnings() const;

    void accept() override;

  private:
    // The constructor's steps, in the order of the controls.
    void AddSheetRow(QVBoxLayout* layout);
    void AddColumnGrid(QVBoxLayout* layout);
    void AddSampleSheet(QVBoxLayout* layout);
    void AddButtons(QVBoxLayout* layout);
    void ConnectControls();
    void FillPreview();
    void FillColumnBoxes();
    void UpdateQuantityUnits();
    void UpdateEnabled();
    void UpdateWarnings();
    // The resistivity box's text and state for the columns chosen now.
    void UpdateResistivity();
    int ColumnCount() const;

    std::vector<std::string> sheets_;
    int sheet_ = 0;
    duva::MeasuredTable table_;
    SheetReader readSheet_;

    QComboBox* sheetBox_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QComboBox* temperatureColumn_ = nullptr;
    QComboBox* temperatureUnit_ = nullptr;
    QComboBox* quantityColumn_ = nullptr;
    QComboBox* quantityKind_ = nullptr;
    QComboBox* quantityUnit_ = nullptr;
    QLineEdit* hallFactor_ = nullptr;
    QComboBox* uncertaintyColumn_ = nullptr;
    QComboBox* uncertaintyKind_ = nullptr;
    QComboBox* secondColumn_ = nullptr; // R_B
    QComboBox* offsetColumn_ = nullptr; // U_H at B = 0
    QComboBox* hallSign_ = nullptr;
    QLineEdit* current_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLineEdit* thickness_ = nullptr;
    QLineEdit* length_ = nullptr;
    QLineEdit* width_ = nullptr;
    QCheckBox* resistivityBox_ = nullptr;
    bool resistivityWanted_ = true; // the box as the user left it
    QLabel* warnings_ = nullptr;
    bool temperatureUnitGiven_ = false; // the header writes K or ℃
    duva::TemperatureUnit headerTemperatureUnit_ = duva::TemperatureUnit::Kelvin;
};
