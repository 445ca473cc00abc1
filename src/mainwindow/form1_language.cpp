// SPDX-License-Identifier: GPL-3.0-or-later
// The 表示言語 / Language menu: 日本語 or English, remembered for the next
// start; the report table's texts shown in the window's language. The texts of a running window
// stay as they are, so the choice takes effect when the program starts again, which the menu's
// message says in both languages.
#include "mainwindow/form1.h"

#include "mainwindow/report_labels.h"
#include "platform/dialogs.h"
#include "platform/language.h"
#include "platform/report_grid.h"
#include "platform/report_grid_model.h"
#include "ui_form1.h"

#include <QAction>
#include <QActionGroup>

using duva::ui::Language;

void TForm1::SetupLanguageMenu() {
    // The report table keeps its own texts as the report writes them and
    // shows them in this window's language.
    ui->StringGrid1->GridModel()->SetShownText(ShownReportText);

    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const struct {
        QAction* action;
        Language language;
    } items[] = {{ui->LanguageJapanese1, Language::Japanese},
                 {ui->LanguageEnglish1, Language::English}};
    // The item checked is this window's language: the one remembered, or the
    // one the command line chose for this start. Choosing an item remembers it
    // for the next start.
    const Language shown = duva::ui::InstalledLanguage();
    for (const auto& item : items) {
        group->addAction(item.action);
        item.action->setChecked(item.language == shown);
        connect(item.action, &QAction::triggered, this,
                duva::ui::Guarded(this,
                                  [this, language = item.language] { ChooseLanguage(language); }));
    }
}

void TForm1::ChooseLanguage(Language language) {
    if (!duva::ui::SaveLanguage(language)) {
        duva::ui::ShowError(this, QStringLiteral("表示言語の設定を保存できません / "
                                                 "The language setting cannot be saved"));
        const Language saved = duva::ui::SavedLanguage();
        ui->LanguageJapanese1->setChecked(saved == Language::Japanese);
        ui->LanguageEnglish1->setChecked(saved == Language::English);
        return;
    }
    if (language == duva::ui::InstalledLanguage())
        return;
    duva::ui::ShowMessage(this, QStringLiteral("表示言語は次回の起動から変わります。\n"
                                               "The language changes at the next start."));
}
