// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/model_options_page.h"

#include "model/numtext.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

using duva::DegeneracyChoice;

namespace {

// Save writes under these keys and the constructor reads them back. With a key renamed, values
// already stored are no longer found and the defaults come up instead.
const QString kChoiceKey = QStringLiteral("model/degeneracy");
const QString kTypedDonorKey = QStringLiteral("model/typedDonorDegeneracy");
const QString kTypedAcceptorKey = QStringLiteral("model/typedAcceptorDegeneracy");
// The words stored for the choices, in the order of DegeneracyChoice.
const char* const kChoiceWords[] = {"original", "textbook", "typed"};
const QString kMobilityKey = QStringLiteral("model/mobility");
// The words stored for the mobility, in the order of MobilityModel.
const char* const kMobilityWords[] = {"conwell-weisskopf", "masetti", "masetti-arsenic"};

// Organisation and application are named here, so the storage place does not depend on names set
// on the application object. Each call opens the same per-user store, so the constructor and Save
// need not share an object.
QSettings Settings() {
    return QSettings(QSettings::UserScope, QStringLiteral("duvadovudiva"),
                     QStringLiteral("duvadovudiva"));
}

QString Number(double value) {
    return QString::fromStdString(duva::FormatGeneral(value));
}

QLineEdit* NewEdit(QWidget* page, const QString& name, const QString& hint) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    edit->setFixedWidth(64);
    return edit;
}

} // namespace

ModelOptionsPage::ModelOptionsPage(QWidget* page) : QObject(page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(6);
    auto* title = new QLabel(tr("不純物準位の縮退因子"), page);
    grid->addWidget(title, 0, 0, 1, 2);
    choice_ = new QComboBox(page);
    choice_->setObjectName(QStringLiteral("DegeneracyBox"));
    // The items stand in the order of DegeneracyChoice, because Choice and SetChoice cast between
    // list index and enum. kChoiceWords follows the same order: index 1 is the textbook item and
    // is stored as "textbook".
    choice_->addItem(tr("元のモデル (0.5, 4)"));
    choice_->addItem(tr("教科書 (g_D = 2, g_A = 4)"));
    choice_->addItem(tr("値を入力"));
    choice_->setToolTip(tr("元のモデルはドナーに 0.5 を使います (教科書の g_D = 2 の逆数)"));
    grid->addWidget(choice_, 1, 0, 1, 2);
    donor_ = NewEdit(page, QStringLiteral("DonorDegeneracyEdit"),
                     tr("ドナーの縮退因子 g_D (０より大きい数)"));
    acceptor_ = NewEdit(page, QStringLiteral("AcceptorDegeneracyEdit"),
                        tr("アクセプタの縮退因子 g_A (０より大きい数)"));
    grid->addWidget(new QLabel(tr("ドナー g_D"), page), 2, 0);
    grid->addWidget(donor_, 2, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("アクセプタ g_A"), page), 3, 0);
    grid->addWidget(acceptor_, 3, 1, Qt::AlignLeft);
    auto* formula = new QLabel(QStringLiteral("Nd⁺ = Nd / (1 + g_D·e^((EF−Ed)/kT))\n"
                                              "Na⁻ = Na / (1 + g_A·e^((Ea−EF)/kT))"),
                               page);
    formula->setObjectName(QStringLiteral("DegeneracyFormula"));
    grid->addWidget(formula, 4, 0, 1, 2);
    // The mobility controls take rows 5 to 7, so the stretch goes to row 8. Another row there
    // means moving it.
    AddMobilityChoice(grid, 5);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(1, 1);

    const QSettings settings = Settings();
    // Both typed texts must be loaded before ShowChoice, which puts them into the fields when the
    // typed choice was stored. On a first start they are the textbook factors.
    typedDonor_ =
        settings.value(kTypedDonorKey, Number(duva::kTextbookDegeneracy.donor)).toString();
    typedAcceptor_ =
        settings.value(kTypedAcceptorKey, Number(duva::kTextbookDegeneracy.acceptor)).toString();
    const QString word = settings.value(kChoiceKey).toString();
    // A missing or unknown word matches nothing and leaves the list on its first item, the
    // original model.
    for (int i = 0; i < 3; ++i)
        if (word == QLatin1String(kChoiceWords[i]))
            choice_->setCurrentIndex(i);
    // Called by hand because the signals are connected only further down. That order lets the
    // stored state be restored without saving it again or emitting changed.
    ShowChoice();
    const QString mobility = settings.value(kMobilityKey).toString();
    for (int i = 0; i < 3; ++i)
        if (mobility == QLatin1String(kMobilityWords[i]))
            mobility_->setCurrentIndex(i);

    connect(mobility_, &QComboBox::currentIndexChanged, this, [this] {
        Save();
        emit changed();
    });
    // The fields are updated first, so whoever handles changed and calls Read finds the texts that
    // belong to the new choice.
    connect(choice_, &QComboBox::currentIndexChanged, this, [this] {
        ShowChoice();
        Save();
        emit changed();
    });
    // textEdited comes only from the user's editing, not from setText, so a preset written by
    // ShowChoice cannot overwrite the typed values. Editing is possible only in the typed choice,
    // where both fields hold typed texts, so copying both is right whichever changed.
    for (QLineEdit* edit : {donor_, acceptor_})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            typedDonor_ = donor_->text();
            typedAcceptor_ = acceptor_->text();
            Save();
            emit changed();
        });
}

void ModelOptionsPage::AddMobilityChoice(QGridLayout* grid, int row) {
    QWidget* page = grid->parentWidget();
    auto* title = new QLabel(tr("移動度 (不純物散乱)"), page);
    title->setContentsMargins(0, 8, 0, 0);
    grid->addWidget(title, row, 0, 1, 2);
    mobility_ = new QComboBox(page);
    mobility_->setObjectName(QStringLiteral("MobilityModelBox"));
    // Same rule as for the degeneracy list: the order is that of MobilityModel and kMobilityWords.
    mobility_->addItem(tr("Conwell–Weisskopf (元のモデル)"));
    mobility_->addItem(tr("Masetti (Si: 電子 P, 正孔 B)"));
    mobility_->addItem(tr("Masetti (Si: 電子 As, 正孔 B)"));
    mobility_->setToolTip(
        tr("Masetti ほか (1983) の Si の移動度の式。μmax の代わりに「移動度」ページの "
           "μL(300K)·(T/300)^-a を使います。Si だけに使えます"));
    grid->addWidget(mobility_, row + 1, 0, 1, 2);
    auto* note = new QLabel(tr("「輸送特性を計算する」ときに使います"), page);
    note->setObjectName(QStringLiteral("MobilityNote"));
    note->setWordWrap(true);
    grid->addWidget(note, row + 2, 0, 1, 2);
}

duva::MobilityModel ModelOptionsPage::Mobility() const {
    // A list with nothing selected has index -1, which counts here as the first model.
    return static_cast<duva::MobilityModel>(std::max(0, mobility_->currentIndex()));
}

void ModelOptionsPage::SetMobility(duva::MobilityModel model) {
    mobility_->setCurrentIndex(static_cast<int>(model));
}

DegeneracyChoice ModelOptionsPage::Choice() const {
    return static_cast<DegeneracyChoice>(std::max(0, choice_->currentIndex()));
}

void ModelOptionsPage::SetChoice(DegeneracyChoice choice) {
    // Goes through the list's signal, so a new choice is shown, saved and announced just like the
    // user's own. Setting the current choice again does nothing.
    choice_->setCurrentIndex(static_cast<int>(choice));
}

// On success only `factors` is written, on failure only `field` and `message`. Presets return
// their constants without parsing the fields. The donor is checked first, so with two bad values
// the donor's is the one reported.
bool ModelOptionsPage::Read(duva::DegeneracyFactors& factors, QLineEdit*& field,
                            QString& message) const {
    switch (Choice()) {
    case DegeneracyChoice::Original:
        factors = duva::kOriginalDegeneracy;
        return true;
    case DegeneracyChoice::Textbook:
        factors = duva::kTextbookDegeneracy;
        return true;
    case DegeneracyChoice::Typed:
        break;
    }
    // Read into a local, so a good donor followed by a bad acceptor leaves the caller's factors
    // untouched.
    duva::DegeneracyFactors read;
    std::string problem;
    if (!duva::ReadDegeneracyFactor(donor_->text().toStdString(), true, read.donor, problem)) {
        field = donor_;
    } else if (!duva::ReadDegeneracyFactor(acceptor_->text().toStdString(), false, read.acceptor,
                                           problem)) {
        field = acceptor_;
    } else {
        factors = read;
        return true;
    }
    message = QString::fromStdString(problem);
    return false;
}

void ModelOptionsPage::MarkField(QLineEdit* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(Qt::yellow));
    field->setPalette(palette);
}

void ModelOptionsPage::ClearMarks() {
    // Taken from the application's palette, since the field's own may hold the yellow of
    // MarkField.
    const QColor normal =
        QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Base);
    for (QLineEdit* edit : {donor_, acceptor_}) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, normal);
        edit->setPalette(palette);
    }
}

// Typed texts outlive a visit to a preset. With "3" typed for the donor, the textbook choice shows
// its 2 while typedDonor_ keeps "3", and going back to typed shows "3" again.
void ModelOptionsPage::ShowChoice() {
    const DegeneracyChoice choice = Choice();
    const bool typed = choice == DegeneracyChoice::Typed;
    const duva::DegeneracyFactors shown = choice == DegeneracyChoice::Textbook
                                              ? duva::kTextbookDegeneracy
                                              : duva::kOriginalDegeneracy;
    donor_->setText(typed ? typedDonor_ : Number(shown.donor));
    acceptor_->setText(typed ? typedAcceptor_ : Number(shown.acceptor));
    donor_->setReadOnly(!typed);
    acceptor_->setReadOnly(!typed);
    donor_->setEnabled(typed);
    acceptor_->setEnabled(typed);
    // A preset has no value to refuse, so a mark left from a typed one goes.
    if (!typed)
        ClearMarks();
}

// Writes the whole state whichever control changed. The typed texts are stored as they stand, even
// when Read would refuse them, and are taken from the members because the fields may be showing a
// preset.
void ModelOptionsPage::Save() const {
    QSettings settings = Settings();
    settings.setValue(kChoiceKey, QLatin1String(kChoiceWords[static_cast<int>(Choice())]));
    settings.setValue(kTypedDonorKey, typedDonor_);
    settings.setValue(kTypedAcceptorKey, typedAcceptor_);
    settings.setValue(kMobilityKey, QLatin1String(kMobilityWords[static_cast<int>(Mobility())]));
}
