// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/import_dialog.h"

#include "platform/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using duva::ColumnChoice;
using duva::QuantityKind;
using duva::QuantityUnit;
using duva::TemperatureUnit;
using duva::UncertaintyKind;

namespace {

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "2 列目: n(cm^-3)", or "2 列目" for a file without a header.
QString ColumnName(const duva::MeasuredTable& table, int column) {
    QString name = ImportDialog::tr("%1 列目").arg(column + 1);
    if (size_t(column) < table.header.size() && !table.header[size_t(column)].empty())
        name += QStringLiteral(": ") + Utf8(table.header[size_t(column)]);
    return name;
}

QComboBox* Box(QWidget* parent, const QString& objectName, const QStringList& items = {}) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(items);
    // Units and kinds are short words that must show whole.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QLabel* Label(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

// The units the unit box offers for a quantity, in its order.
struct UnitItem {
    const char* label;
    QuantityUnit unit;
    double scale; // ColumnChoice::valueScale
};

std::vector<UnitItem> UnitsOf(QuantityKind kind) {
    const QuantityUnit cm = QuantityUnit::PerCubicCentimetre, m = QuantityUnit::PerCubicMetre;
    switch (kind) {
    case QuantityKind::Hall:
        return {{"cm^3/C", cm, 1}, {"m^3/C", m, 1}};
    case QuantityKind::Resistivity:
        return {{"Ω cm", cm, 1}, {"Ω m", m, 1}};
    case QuantityKind::HallVoltage:
    case QuantityKind::SampleVoltage:
        return {{"V", cm, 1}, {"mV", cm, 1e-3}, {"µV", cm, 1e-6}};
    case QuantityKind::Resistance:
    case QuantityKind::VanDerPauw:
        return {{"Ω", cm, 1}, {"kΩ", cm, 1e3}, {"mΩ", cm, 1e-3}};
    case QuantityKind::Conductivity:
        return {{"S/cm", cm, 1}, {"S/m", m, 1}};
    default:
        return {{"cm^-3", cm, 1}, {"m^-3", m, 1}};
    }
}

QLineEdit* SampleEdit(QWidget* parent, const QString& objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setPlaceholderText(QStringLiteral("—"));
    return edit;
}

// The value of a sample field, 0 when empty or not a value with its unit.
double SampleValue(char field, const QLineEdit* edit) {
    double value = 0;
    return duva::ParseSampleValue(field, edit->text().trimmed().toStdString(), value) ? value : 0;
}

} // namespace

QString ImportDialog::SampleText(char field, double value) {
    if (!(value > 0))
        return {};
    const auto text = [](double v, const char* unit) {
        return QString::number(v, 'g', 12) + QLatin1Char(' ') + QString::fromUtf8(unit);
    };
    switch (field) {
    case 'I':
        return value >= 1      ? text(value, "A")
               : value >= 1e-3 ? text(value * 1e3, "mA")
                               : text(value * 1e6, "µA");
    case 'B':
        return value >= 0.1 ? text(value, "T") : text(value * 1e3, "mT");
    default:
        return value >= 1      ? text(value, "m")
               : value >= 1e-4 ? text(value * 1e3, "mm")
                               : text(value * 1e6, "µm");
    }
}

ImportDialog::ImportDialog(QWidget* parent, const QString& fileName,
                           std::vector<std::string> sheets, int sheet, duva::MeasuredTable table,
                           SheetReader readSheet, const ColumnChoice& choice)
    : QDialog(parent), sheets_(std::move(sheets)), sheet_(sheet), table_(std::move(table)),
      readSheet_(std::move(readSheet)) {
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(tr("測定データの読み込み"));
    auto* layout = new QVBoxLayout(this);

    auto* file = new QLabel(tr("ファイル: %1").arg(QFileInfo(fileName).fileName()), this);
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(file);

    AddSheetRow(layout);

    preview_ = new QTableWidget(this);
    preview_->setObjectName(QStringLiteral("PreviewTable"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setTabKeyNavigation(false);
    preview_->setMinimumSize(460, 200);
    layout->addWidget(new QLabel(tr("先頭の行:"), this));
    layout->addWidget(preview_, 1);

    AddColumnGrid(layout);

    AddSampleSheet(layout);

    warnings_ = new QLabel(this);
    warnings_->setObjectName(QStringLiteral("ImportWarnings"));
    warnings_->setWordWrap(true);
    warnings_->setStyleSheet(QStringLiteral("color: #a04000;"));
    layout->addWidget(warnings_);

    AddButtons(layout);
    ConnectControls();

    const duva::HeaderReading header = duva::ReadHeader(table_.header);
    temperatureUnitGiven_ = header.temperatureUnitGiven;
    headerTemperatureUnit_ = header.found.temperatureUnit;
    FillPreview();
    FillColumnBoxes();
    SetChoice(choice);
    temperatureColumn_->setFocus();
}

// Sheets, for a workbook of more than one.
void ImportDialog::AddSheetRow(QVBoxLayout* layout) {
    sheetBox_ = Box(this, QStringLiteral("SheetBox"));
    for (const std::string& name : sheets_)
        sheetBox_->addItem(Utf8(name));
    sheetBox_->setCurrentIndex(sheet_);
    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(Label(tr("シート(&S):"), sheetBox_));
    sheetRow->addWidget(sheetBox_, 1);
    layout->addLayout(sheetRow);
    if (sheets_.size() < 2) {
        sheetBox_->hide();
        sheetRow->itemAt(0)->widget()->hide();
    }
}

// Which column holds what: temperature, measured quantity and its units,
// uncertainty, the raw quantities' second columns, the resistivity beside.
void ImportDialog::AddColumnGrid(QVBoxLayout* layout) {
    auto* grid = new QGridLayout;
    temperatureColumn_ = Box(this, QStringLiteral("TemperatureColumn"));
    temperatureUnit_ = Box(this, QStringLiteral("TemperatureUnit"), {QStringLiteral("K"), tr("℃")});
    grid->addWidget(Label(tr("温度の列(&T):"), temperatureColumn_), 0, 0);
    grid->addWidget(temperatureColumn_, 0, 1);
    grid->addWidget(temperatureUnit_, 0, 3);

    quantityColumn_ = Box(this, QStringLiteral("QuantityColumn"));
    quantityKind_ = Box(this, QStringLiteral("QuantityKind"),
                        {tr("電子濃度 n"), tr("正孔濃度 p"), tr("ホール係数 R_H")});
    quantityKind_->addItem(tr("抵抗率 ρ"));
    quantityKind_->addItems({tr("ホール電圧 U_H"), tr("試料電圧 U_p"), tr("試料の抵抗 R"),
                             tr("van der Pauw R_A, R_B"), tr("導電率 σ")});
    quantityUnit_ = Box(this, QStringLiteral("QuantityUnit"));
    grid->addWidget(Label(tr("測定値の列(&Q):"), quantityColumn_), 1, 0);
    grid->addWidget(quantityColumn_, 1, 1);
    grid->addWidget(quantityKind_, 1, 2);
    grid->addWidget(quantityUnit_, 1, 3);

    hallFactor_ = new QLineEdit(this);
    hallFactor_->setObjectName(QStringLiteral("HallFactor"));
    grid->addWidget(Label(tr("ホール因子 r_H(&H):"), hallFactor_), 2, 0);
    grid->addWidget(hallFactor_, 2, 1);

    uncertaintyColumn_ = Box(this, QStringLiteral("UncertaintyColumn"));
    uncertaintyKind_ =
        Box(this, QStringLiteral("UncertaintyKind"), {tr("絶対値"), QStringLiteral("%")});
    grid->addWidget(Label(tr("不確かさの列(&U):"), uncertaintyColumn_), 3, 0);
    grid->addWidget(uncertaintyColumn_, 3, 1);
    grid->addWidget(uncertaintyKind_, 3, 3);

    secondColumn_ = Box(this, QStringLiteral("SecondColumn"));
    grid->addWidget(Label(tr("R_B の列(&B):"), secondColumn_), 4, 0);
    grid->addWidget(secondColumn_, 4, 1);
    offsetColumn_ = Box(this, QStringLiteral("OffsetColumn"));
    hallSign_ = Box(this, QStringLiteral("HallSign"),
                    {tr("測定のまま"), tr("n 形 (R_H < 0)"), tr("p 形 (R_H > 0)")});
    grid->addWidget(Label(tr("B = 0 の U_H の列(&Z):"), offsetColumn_), 5, 0);
    grid->addWidget(offsetColumn_, 5, 1);
    grid->addWidget(Label(tr("符号(&G):"), hallSign_), 5, 2);
    grid->addWidget(hallSign_, 5, 3);
    resistivityBox_ = new QCheckBox(this);
    resistivityBox_->setObjectName(QStringLiteral("ResistivityBox"));
    grid->addWidget(resistivityBox_, 6, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
}

// The sample sheet, typed with units ("20 mA", "0.213 T", "1 mm").
void ImportDialog::AddSampleSheet(QVBoxLayout* layout) {
    auto* sample = new QGridLayout;
    current_ = SampleEdit(this, QStringLiteral("SampleCurrent"));
    field_ = SampleEdit(this, QStringLiteral("SampleField"));
    thickness_ = SampleEdit(this, QStringLiteral("SampleThickness"));
    length_ = SampleEdit(this, QStringLiteral("SampleLength"));
    width_ = SampleEdit(this, QStringLiteral("SampleWidth"));
    sample->addWidget(Label(tr("電流 I(&I):"), current_), 0, 0);
    sample->addWidget(current_, 0, 1);
    sample->addWidget(Label(tr("磁束密度 B(&F):"), field_), 0, 2);
    sample->addWidget(field_, 0, 3);
    sample->addWidget(Label(tr("厚さ d(&D):"), thickness_), 1, 0);
    sample->addWidget(thickness_, 1, 1);
    sample->addWidget(Label(tr("長さ L(&L):"), length_), 1, 2);
    sample->addWidget(length_, 1, 3);
    sample->addWidget(Label(tr("幅 w(&W):"), width_), 1, 4);
    sample->addWidget(width_, 1, 5);
    layout->addWidget(new QLabel(tr("試料 (ホール電圧・試料電圧・抵抗から換算するとき):"), this));
    layout->addLayout(sample);
}

// OK and Cancel, OK the default.
void ImportDialog::AddButtons(QVBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ImportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ImportDialog::reject);
}

// Every change of a control updates what depends on it.
void ImportDialog::ConnectControls() {
    connect(quantityKind_, &QComboBox::currentIndexChanged, this,
            [this] { UpdateQuantityUnits(); });
    connect(uncertaintyColumn_, &QComboBox::currentIndexChanged, this,
            [this](int index) { uncertaintyKind_->setEnabled(index > 0); });
    for (QComboBox* box :
         {temperatureColumn_, temperatureUnit_, quantityColumn_, quantityKind_, quantityUnit_,
          uncertaintyColumn_, uncertaintyKind_, secondColumn_, offsetColumn_, hallSign_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { UpdateWarnings(); });
    for (QLineEdit* edit : {hallFactor_, current_, field_, thickness_, length_, width_})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateWarnings(); });
    connect(resistivityBox_, &QCheckBox::clicked, this, [this](bool checked) {
        resistivityWanted_ = checked;
        UpdateWarnings();
    });
    connect(sheetBox_, &QComboBox::activated, this, [this](int index) {
        if (!SelectSheet(index))
            sheetBox_->setCurrentIndex(sheet_);
    });
}

int ImportDialog::ColumnCount() const {
    size_t count = table_.header.size();
    for (const duva::CellRows::Row row : table_.rows)
        count = std::max(count, row.size());
    return int(count);
}

void ImportDialog::FillPreview() {
    const int columns = ColumnCount();
    const int rows = std::min(int(table_.rows.size()), kPreviewRows);
    preview_->clear();
    preview_->setColumnCount(columns);
    preview_->setRowCount(rows);
    QStringList headers;
    for (int c = 0; c < columns; ++c)
        headers << ColumnName(table_, c);
    preview_->setHorizontalHeaderLabels(headers);
    QStringList lines;
    for (int r = 0; r < rows; ++r) {
        lines << QString::number(size_t(r) < table_.rowNumbers.size() ? table_.rowNumbers[size_t(r)]
                                                                      : r + 1);
        const duva::CellRows::Row cells = table_.rows[size_t(r)];
        for (int c = 0; c < int(cells.size()); ++c)
            preview_->setItem(r, c, new QTableWidgetItem(Utf8(cells[size_t(c)])));
    }
    preview_->setVerticalHeaderLabels(lines);
    preview_->resizeColumnsToContents();
}

void ImportDialog::FillColumnBoxes() {
    const int columns = ColumnCount();
    for (QComboBox* box :
         {temperatureColumn_, quantityColumn_, uncertaintyColumn_, secondColumn_, offsetColumn_}) {
        const int kept = box->currentIndex();
        box->clear();
        if (box == uncertaintyColumn_ || box == offsetColumn_)
            box->addItem(tr("なし"));
        for (int c = 0; c < columns; ++c)
            box->addItem(ColumnName(table_, c));
        box->setCurrentIndex(std::clamp(kept, 0, box->count() - 1));
    }
}

void ImportDialog::UpdateQuantityUnits() {
    const QuantityKind kind =
        QuantityKind(std::clamp(quantityKind_->currentIndex(), 0, duva::kQuantityKinds - 1));
    const std::vector<UnitItem> units = UnitsOf(kind);
    const int kept = std::clamp(quantityUnit_->currentIndex(), 0, int(units.size()) - 1);
    const QSignalBlocker blocker(quantityUnit_);
    quantityUnit_->clear();
    for (const UnitItem& u : units)
        quantityUnit_->addItem(QString::fromUtf8(u.label));
    quantityUnit_->setCurrentIndex(kept);
    UpdateEnabled();
    UpdateWarnings();
}

void ImportDialog::UpdateEnabled() {
    const QuantityKind kind =
        QuantityKind(std::clamp(quantityKind_->currentIndex(), 0, duva::kQuantityKinds - 1));
    const bool hall = duva::FittedQuantity(kind) == QuantityKind::Hall;
    const bool hallVoltage = kind == QuantityKind::HallVoltage;
    const bool bar = kind == QuantityKind::SampleVoltage || kind == QuantityKind::Resistance;
    hallFactor_->setEnabled(hall);
    secondColumn_->setEnabled(kind == QuantityKind::VanDerPauw);
    offsetColumn_->setEnabled(hallVoltage);
    hallSign_->setEnabled(hall);
    // The resistivity read beside a Hall voltage takes the same sheet.
    const std::optional<ColumnChoice> second = ResistivityChoice();
    const QuantityKind other = second ? second->quantity : kind;
    const bool otherBar = other == QuantityKind::SampleVoltage || other == QuantityKind::Resistance;
    current_->setEnabled(hallVoltage || kind == QuantityKind::SampleVoltage ||
                         other == QuantityKind::SampleVoltage);
    field_->setEnabled(hallVoltage);
    thickness_->setEnabled(hallVoltage || bar || otherBar || kind == QuantityKind::VanDerPauw ||
                           other == QuantityKind::VanDerPauw);
    length_->setEnabled(bar || otherBar);
    width_->setEnabled(bar || otherBar);
}

void ImportDialog::UpdateResistivity() {
    const std::optional<duva::ResistivityColumn> column =
        duva::ResistivityBeside(table_.header, Choice());
    const QSignalBlocker blocker(resistivityBox_);
    resistivityBox_->setVisible(column.has_value());
    if (!column) {
        resistivityBox_->setChecked(false);
        return;
    }
    const QString name = ColumnName(table_, column->choice.quantityColumn);
    resistivityBox_->setEnabled(!column->unsure);
    resistivityBox_->setChecked(!column->unsure && resistivityWanted_);
    resistivityBox_->setText(column->unsure
                                 ? tr("抵抗率の列 (%1) は単位がわからないため読みません").arg(name)
                                 : tr("抵抗率の列も読む(&R): %1").arg(name));
}

std::optional<ColumnChoice> ImportDialog::ResistivityChoice() const {
    if (!resistivityBox_ || !resistivityBox_->isChecked())
        return std::nullopt;
    const ColumnChoice hall = Choice();
    const std::optional<duva::ResistivityColumn> column =
        duva::ResistivityBeside(table_.header, hall);
    if (!column || column->unsure)
        return std::nullopt;
    return column->choice;
}

QString ImportDialog::Warnings() const {
    return warnings_->text();
}

void ImportDialog::UpdateWarnings() {
    if (!warnings_)
        return; // the controls are still being made
    UpdateResistivity();
    UpdateEnabled();
    const ColumnChoice choice = Choice();
    QStringList lines;
    // What is still missing (the sample sheet of a raw quantity) shows here
    // before OK is pressed.
    if (const QString problem = Problem(); !problem.isEmpty()) {
        lines << problem;
    } else {
        duva::MeasuredTable head;
        head.header = table_.header;
        const size_t rows = std::min<size_t>(table_.rows.size(), kWarningRows);
        head.rows = table_.rows.Head(rows);
        head.rowNumbers.assign(table_.rowNumbers.begin(),
                               table_.rowNumbers.begin() +
                                   long(std::min(rows, table_.rowNumbers.size())));
        try {
            const duva::MeasuredSeries series = duva::ReadMeasuredSeries(head, choice);
            // A unit the header wrote and the user kept is believed.
            const bool given =
                temperatureUnitGiven_ && choice.temperatureUnit == headerTemperatureUnit_;
            for (const std::string& w : duva::PlausibilityWarnings(series, choice, given))
                lines << QString::fromStdString(w) + tr("。");
            if (const std::optional<ColumnChoice> second = ResistivityChoice())
                for (const std::string& w : duva::PlausibilityWarnings(
                         duva::ReadMeasuredSeries(head, *second), *second, given))
                    lines << QString::fromStdString(w) + tr("。");
        } catch (const duva::TableError& error) {
            lines << QString::fromUtf8(error.what()) + tr("。");
        }
    }
    warnings_->setText(lines.join(QLatin1Char('\n')));
    warnings_->setVisible(!lines.isEmpty());
}

ColumnChoice ImportDialog::Choice() const {
    ColumnChoice choice;
    choice.temperatureColumn = temperatureColumn_->currentIndex();
    choice.temperatureUnit =
        temperatureUnit_->currentIndex() == 1 ? TemperatureUnit::Celsius : TemperatureUnit::Kelvin;
    choice.quantityColumn = quantityColumn_->currentIndex();
    choice.quantity =
        QuantityKind(std::clamp(quantityKind_->currentIndex(), 0, duva::kQuantityKinds - 1));
    const std::vector<UnitItem> units = UnitsOf(choice.quantity);
    const UnitItem& unit =
        units[size_t(std::clamp(quantityUnit_->currentIndex(), 0, int(units.size()) - 1))];
    choice.unit = unit.unit;
    choice.valueScale = unit.scale;
    choice.secondColumn =
        choice.quantity == QuantityKind::VanDerPauw ? secondColumn_->currentIndex() : -1;
    choice.offsetColumn =
        choice.quantity == QuantityKind::HallVoltage ? offsetColumn_->currentIndex() - 1 : -1;
    choice.hallSign = duva::HallSign(std::clamp(hallSign_->currentIndex(), 0, 2));
    choice.sample.current = SampleValue('I', current_);
    choice.sample.field = SampleValue('B', field_);
    choice.sample.thickness = SampleValue('d', thickness_);
    choice.sample.length = SampleValue('L', length_);
    choice.sample.width = SampleValue('w', width_);
    bool ok = false;
    const double factor = hallFactor_->text().trimmed().toDouble(&ok);
    choice.hallFactor = ok ? factor : std::nan("");
    choice.uncertaintyColumn = uncertaintyColumn_->currentIndex() - 1;
    choice.uncertainty = uncertaintyKind_->currentIndex() == 1 ? UncertaintyKind::Percent
                                                               : UncertaintyKind::Absolute;
    return choice;
}

void ImportDialog::SetChoice(const ColumnChoice& choice) {
    const int last = ColumnCount() - 1;
    temperatureColumn_->setCurrentIndex(std::clamp(choice.temperatureColumn, 0, last));
    temperatureUnit_->setCurrentIndex(choice.temperatureUnit == TemperatureUnit::Celsius ? 1 : 0);
    quantityColumn_->setCurrentIndex(std::clamp(choice.quantityColumn, 0, last));
    quantityKind_->setCurrentIndex(int(choice.quantity));
    UpdateQuantityUnits();
    const std::vector<UnitItem> units = UnitsOf(choice.quantity);
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].unit == choice.unit && units[i].scale == choice.valueScale)
            quantityUnit_->setCurrentIndex(int(i));
    hallFactor_->setText(QString::number(choice.hallFactor, 'g', 15));
    secondColumn_->setCurrentIndex(std::clamp(choice.secondColumn, 0, last));
    offsetColumn_->setCurrentIndex(
        choice.offsetColumn < 0 || choice.offsetColumn > last ? 0 : choice.offsetColumn + 1);
    hallSign_->setCurrentIndex(int(choice.hallSign));
    current_->setText(SampleText('I', choice.sample.current));
    field_->setText(SampleText('B', choice.sample.field));
    thickness_->setText(SampleText('d', choice.sample.thickness));
    length_->setText(SampleText('L', choice.sample.length));
    width_->setText(SampleText('w', choice.sample.width));
    uncertaintyColumn_->setCurrentIndex(choice.uncertaintyColumn < 0 ||
                                                choice.uncertaintyColumn > last
                                            ? 0
                                            : choice.uncertaintyColumn + 1);
    uncertaintyKind_->setCurrentIndex(choice.uncertainty == UncertaintyKind::Percent ? 1 : 0);
    uncertaintyKind_->setEnabled(uncertaintyColumn_->currentIndex() > 0);
    UpdateWarnings();
}

bool ImportDialog::SelectSheet(int sheet) {
    if (sheet == sheet_)
        return true;
    if (sheet < 0 || size_t(sheet) >= sheets_.size() || !readSheet_)
        return false;
    try {
        table_ = readSheet_(sheet);
    } catch (const duva::TableError& error) {
        duva::ui::ShowError(this, QString::fromUtf8(error.what()));
        return false;
    }
    sheet_ = sheet;
    sheetBox_->setCurrentIndex(sheet);
    // The new sheet's own header says what its columns are; the values of
    // the sample and the Hall factor stay.
    const ColumnChoice kept = Choice();
    const duva::HeaderReading header = duva::ReadHeader(table_.header);
    ColumnChoice choice = kept;
    if (!table_.header.empty()) {
        choice = header.found;
        if (choice.temperatureColumn < 0)
            choice.temperatureColumn = 0;
        if (choice.quantityColumn < 0)
            choice.quantityColumn = choice.temperatureColumn == 0 ? 1 : 0;
        choice.hallFactor = kept.hallFactor;
        choice.hallSign = kept.hallSign;
        choice.sample = kept.sample;
    }
    temperatureUnitGiven_ = header.temperatureUnitGiven;
    headerTemperatureUnit_ = header.found.temperatureUnit;
    FillPreview();
    FillColumnBoxes();
    SetChoice(choice);
    return true;
}

QString ImportDialog::Problem() const {
    const ColumnChoice choice = Choice();
    if (choice.temperatureColumn == choice.quantityColumn)
        return tr("温度と測定値には別の列を選んでください。");
    if (choice.uncertaintyColumn >= 0 && (choice.uncertaintyColumn == choice.temperatureColumn ||
                                          choice.uncertaintyColumn == choice.quantityColumn))
        return tr("不確かさには温度とも測定値とも別の列を選んでください。");
    if (duva::FittedQuantity(choice.quantity) == QuantityKind::Hall &&
        !(std::isfinite(choice.hallFactor) && choice.hallFactor > 0))
        return tr("ホール因子 r_H には正の数を入力してください (ふつうは 1)。");
    if (choice.quantity == QuantityKind::VanDerPauw &&
        (choice.secondColumn == choice.temperatureColumn ||
         choice.secondColumn == choice.quantityColumn))
        return tr("R_B には温度とも R_A とも別の列を選んでください。");
    if (choice.offsetColumn >= 0 && (choice.offsetColumn == choice.temperatureColumn ||
                                     choice.offsetColumn == choice.quantityColumn))
        return tr("B = 0 の U_H には温度とも U_H とも別の列を選んでください。");
    const struct {
        char field;
        const QLineEdit* edit;
        const char* example;
    } fields[] = {{'I', current_, "20 mA"},
                  {'B', field_, "0.213 T"},
                  {'d', thickness_, "1 mm"},
                  {'L', length_, "10 mm"},
                  {'w', width_, "2 mm"}};
    for (const auto& f : fields)
        if (f.edit->isEnabled() && !f.edit->text().trimmed().isEmpty() &&
            SampleValue(f.field, f.edit) == 0)
            return tr("「%1」は単位付きの正の値ではありません (例: %2)。")
                .arg(f.edit->text().trimmed(), QString::fromUtf8(f.example));
    if (const std::string missing = duva::MissingSampleValue(choice); !missing.empty())
        return QString::fromStdString(missing) + tr("。");
    if (const std::optional<ColumnChoice> second = ResistivityChoice())
        if (const std::string missing = duva::MissingSampleValue(*second); !missing.empty())
            return QString::fromStdString(missing) + tr("。");
    return {};
}

void ImportDialog::accept() {
    if (const QString problem = Problem(); !problem.isEmpty()) {
        duva::ui::ShowMessage(this, problem);
        return;
    }
    QDialog::accept();
}
