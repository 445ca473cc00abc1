// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/import_dialog.h"

#include "platform/dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace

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

    // Sheets, for a workbook of more than one.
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

    preview_ = new QTableWidget(this);
    preview_->setObjectName(QStringLiteral("PreviewTable"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setTabKeyNavigation(false);
    preview_->setMinimumSize(460, 200);
    layout->addWidget(new QLabel(tr("先頭の行:"), this));
    layout->addWidget(preview_, 1);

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
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ImportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ImportDialog::reject);

    connect(quantityKind_, &QComboBox::currentIndexChanged, this,
            [this] { UpdateQuantityUnits(); });
    connect(uncertaintyColumn_, &QComboBox::currentIndexChanged, this,
            [this](int index) { uncertaintyKind_->setEnabled(index > 0); });
    connect(sheetBox_, &QComboBox::activated, this, [this](int index) {
        if (!SelectSheet(index))
            sheetBox_->setCurrentIndex(sheet_);
    });

    FillPreview();
    FillColumnBoxes();
    SetChoice(choice);
    temperatureColumn_->setFocus();
}

int ImportDialog::ColumnCount() const {
    size_t count = table_.header.size();
    for (const auto& row : table_.rows)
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
        const auto& cells = table_.rows[size_t(r)];
        for (int c = 0; c < int(cells.size()); ++c)
            preview_->setItem(r, c, new QTableWidgetItem(Utf8(cells[size_t(c)])));
    }
    preview_->setVerticalHeaderLabels(lines);
    preview_->resizeColumnsToContents();
}

void ImportDialog::FillColumnBoxes() {
    const int columns = ColumnCount();
    for (QComboBox* box : {temperatureColumn_, quantityColumn_, uncertaintyColumn_}) {
        const int kept = box->currentIndex();
        box->clear();
        if (box == uncertaintyColumn_)
            box->addItem(tr("なし"));
        for (int c = 0; c < columns; ++c)
            box->addItem(ColumnName(table_, c));
        box->setCurrentIndex(std::clamp(kept, 0, box->count() - 1));
    }
}

void ImportDialog::UpdateQuantityUnits() {
    const int kept = std::max(quantityUnit_->currentIndex(), 0);
    const bool hall = quantityKind_->currentIndex() == int(QuantityKind::Hall);
    quantityUnit_->clear();
    if (hall)
        quantityUnit_->addItems({QStringLiteral("cm^3/C"), QStringLiteral("m^3/C")});
    else if (quantityKind_->currentIndex() == int(QuantityKind::Resistivity))
        quantityUnit_->addItems({QStringLiteral("Ω cm"), QStringLiteral("Ω m")});
    else
        quantityUnit_->addItems({QStringLiteral("cm^-3"), QStringLiteral("m^-3")});
    quantityUnit_->setCurrentIndex(kept);
    hallFactor_->setEnabled(hall);
}

ColumnChoice ImportDialog::Choice() const {
    ColumnChoice choice;
    choice.temperatureColumn = temperatureColumn_->currentIndex();
    choice.temperatureUnit =
        temperatureUnit_->currentIndex() == 1 ? TemperatureUnit::Celsius : TemperatureUnit::Kelvin;
    choice.quantityColumn = quantityColumn_->currentIndex();
    choice.quantity = QuantityKind(std::clamp(quantityKind_->currentIndex(), 0, 3));
    choice.unit = quantityUnit_->currentIndex() == 1 ? QuantityUnit::PerCubicMetre
                                                     : QuantityUnit::PerCubicCentimetre;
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
    quantityUnit_->setCurrentIndex(choice.unit == QuantityUnit::PerCubicMetre ? 1 : 0);
    hallFactor_->setText(QString::number(choice.hallFactor, 'g', 15));
    uncertaintyColumn_->setCurrentIndex(choice.uncertaintyColumn < 0 ||
                                                choice.uncertaintyColumn > last
                                            ? 0
                                            : choice.uncertaintyColumn + 1);
    uncertaintyKind_->setCurrentIndex(choice.uncertainty == UncertaintyKind::Percent ? 1 : 0);
    uncertaintyKind_->setEnabled(uncertaintyColumn_->currentIndex() > 0);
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
    const ColumnChoice kept = Choice();
    FillPreview();
    FillColumnBoxes();
    SetChoice(kept);
    return true;
}

QString ImportDialog::Problem() const {
    const ColumnChoice choice = Choice();
    if (choice.temperatureColumn == choice.quantityColumn)
        return tr("温度と測定値には別の列を選んでください。");
    if (choice.uncertaintyColumn >= 0 && (choice.uncertaintyColumn == choice.temperatureColumn ||
                                          choice.uncertaintyColumn == choice.quantityColumn))
        return tr("不確かさには温度とも測定値とも別の列を選んでください。");
    if (choice.quantity == QuantityKind::Hall &&
        !(std::isfinite(choice.hallFactor) && choice.hallFactor > 0))
        return tr("ホール因子 r_H には正の数を入力してください (ふつうは 1)。");
    return {};
}

void ImportDialog::accept() {
    if (const QString problem = Problem(); !problem.isEmpty()) {
        duva::ui::ShowMessage(this, problem);
        return;
    }
    QDialog::accept();
}
