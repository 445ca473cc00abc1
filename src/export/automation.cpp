// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/automation.h"

#include "export/export_error.h"
#include "export/sheet_file.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include <vector>

namespace {

// Stands in for a spreadsheet's automation interface: callers reach objects and run methods by
// name, and the work is done on in-process sheet data. CreateAutomationObject returns the
// application object, whose "Workbooks" property takes "Add" and whose "ActiveSheet" property then
// gives the sheet that takes "Paste" and "SaveAs". PropertyGet and Procedure check the shared
// state first, then pass the name to the class's own Property or Method. A "Quit" on the
// application therefore ends the use of every object handed out before it. Refusals are thrown as
// ExportError, and names match without regard to case.
bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Throws unless `args` holds exactly `expected` arguments.
void CheckArgumentCount(const QString& method, const QStringList& args, int expected) {
    if (args.size() != expected)
        throw ExportError(QCoreApplication::translate(
                              "ExportError", "メソッド「%1」の引数の数が正しくありません（%2 "
                                             "個必要なところに %3 個渡されました）。")
                              .arg(method)
                              .arg(expected)
                              .arg(args.size()));
}

// State shared by the stand-in application and every object it hands out:
// whether the application has quit, and where "Paste" reads the clipboard.
struct StandinState {
    bool quit = false;
    ClipboardReader clipboard;

    void CheckRunning() const {
        if (quit)
            throw ExportError(QCoreApplication::translate(
                "ExportError", "表計算アプリケーションは既に終了しています。"));
    }

    // The injected reader, else the system clipboard.
    QString ClipboardText() const {
        if (clipboard)
            return clipboard();
        // QGuiApplication::clipboard() needs a GUI application. The cast gives null both in a
        // console program and when no application object exists, so either case ends in the error.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            throw ExportError(
                QCoreApplication::translate("ExportError", "クリップボードを読み取れません。"));
        return QGuiApplication::clipboard()->text();
    }
};

// What the three stand-in objects share: the application's state, the class
// name shown in messages, and a refusal of every name a class does not have.
class StandinObject : public AutomationObject {
  public:
    StandinObject(std::shared_ptr<StandinState> state, QString className)
        : state_(std::move(state)), className_(std::move(className)) {}

    // Final, as Procedure is, so a subclass cannot skip the check for a finished application; it
    // supplies only the lookup.
    std::shared_ptr<AutomationObject> PropertyGet(const QString& name) final {
        state_->CheckRunning();
        if (auto value = Property(name))
            return value;
        throw ExportError(QCoreApplication::translate(
                              "ExportError",
                              "オートメーション オブジェクト %1 にはプロパティ「%2」がありません。")
                              .arg(className_, name));
    }

    void Procedure(const QString& name, const QStringList& args = {}) final {
        state_->CheckRunning();
        // False means only that the name is unknown. A known method that fails throws from inside
        // Method, so its own message reaches the caller instead of this one.
        if (Method(name, args))
            return;
        throw ExportError(
            QCoreApplication::translate(
                "ExportError", "オートメーション オブジェクト %1 にはメソッド「%2」がありません。")
                .arg(className_, name));
    }

  protected:
    // The property's value; null when the class has no such property.
    virtual std::shared_ptr<AutomationObject> Property(const QString&) { return nullptr; }
    // Carries out the method; false when the class has no such method.
    virtual bool Method(const QString& name, const QStringList& args) = 0;

    const std::shared_ptr<StandinState> state_;

  private:
    const QString className_;
};

// Leaves Property at its default, so reading any property of a sheet throws.
class StandinWorksheet : public StandinObject {
  public:
    explicit StandinWorksheet(std::shared_ptr<StandinState> state)
        : StandinObject(std::move(state), QStringLiteral("Worksheet")) {}

    const SheetData& Data() const { return data_; }

  protected:
    bool Method(const QString& name, const QStringList& args) override {
        if (SameName(name, QStringLiteral("Paste"))) {
            CheckArgumentCount(name, args, 0);
            const QString text = state_->ClipboardText();
            // Checked before PasteText, so an empty clipboard leaves the sheet's data as it was.
            if (text.isEmpty())
                throw ExportError(QCoreApplication::translate(
                    "ExportError", "クリップボードに貼り付けるテキストがありません。"));
            data_.PasteText(text);
            return true;
        }
        if (SameName(name, QStringLiteral("SaveAs"))) {
            CheckArgumentCount(name, args, 1);
            SheetFile::Save(data_, args.first());
            return true;
        }
        return false;
    }

  private:
    SheetData data_;
};

// Procedure returns nothing, so "Add" cannot hand back the new sheet; the caller fetches it
// through the application's "ActiveSheet".
class StandinWorkbooks : public StandinObject {
  public:
    explicit StandinWorkbooks(std::shared_ptr<StandinState> state)
        : StandinObject(std::move(state), QStringLiteral("Workbooks")) {}

    // The sheet of the active workbook; null while no workbook is open.
    std::shared_ptr<StandinWorksheet> ActiveSheet() const {
        // The newest workbook is the active one: after two "Add" calls this gives the second
        // sheet. back() on an empty vector is undefined, hence the test.
        return books_.empty() ? nullptr : books_.back();
    }

  protected:
    bool Method(const QString& name, const QStringList& args) override {
        if (!SameName(name, QStringLiteral("Add")))
            return false;
        CheckArgumentCount(name, args, 0);
        books_.push_back(std::make_shared<StandinWorksheet>(state_));
        return true;
    }

  private:
    // Each workbook holds a single sheet, so a workbook is its sheet here.
    std::vector<std::shared_ptr<StandinWorksheet>> books_;
};

class StandinApplication : public StandinObject {
  public:
    // The base class is built first, so state_ is already set when workbooks_ takes its share of
    // it. The reader stored afterwards reaches the sheets too, because they all hold the same
    // state.
    explicit StandinApplication(ClipboardReader clipboard)
        : StandinObject(std::make_shared<StandinState>(), QStringLiteral("Application")),
          workbooks_(std::make_shared<StandinWorkbooks>(state_)) {
        state_->clipboard = std::move(clipboard);
    }

  protected:
    std::shared_ptr<AutomationObject> Property(const QString& name) override {
        if (SameName(name, QStringLiteral("Workbooks")))
            return workbooks_;
        if (SameName(name, QStringLiteral("ActiveSheet"))) {
            auto sheet = workbooks_->ActiveSheet();
            // Null from Property would be reported as an unknown property, so the missing workbook
            // gets its own error here.
            if (!sheet)
                throw ExportError(QCoreApplication::translate(
                    "ExportError", "アクティブなシートがありません（ブックが開かれていません）。"));
            return sheet;
        }
        return nullptr;
    }

    bool Method(const QString& name, const QStringList& args) override {
        if (!SameName(name, QStringLiteral("Quit")))
            return false;
        CheckArgumentCount(name, args, 0);
        // Later calls on any object sharing this state throw, a second "Quit" included. The
        // sheets' data stays readable through StandinSheetData.
        state_->quit = true;
        return true;
    }

  private:
    std::shared_ptr<StandinWorkbooks> workbooks_;
};

} // namespace

std::shared_ptr<AutomationObject> CreateAutomationObject(const QString& progId,
                                                         ClipboardReader clipboard) {
    if (SameName(progId, QStringLiteral("Excel.Application")))
        return std::make_shared<StandinApplication>(std::move(clipboard));
    throw ExportError(QCoreApplication::translate(
                          "ExportError",
                          "オートメーション "
                          "オブジェクト「%1」を作成できません（このクラスは登録されていません）。")
                          .arg(progId));
}

// Gives null for a null pointer or an object that is not a sheet. The result points into the sheet
// and shares no ownership, so the caller must keep the sheet alive while using it.
const SheetData* StandinSheetData(const std::shared_ptr<AutomationObject>& object) {
    const auto* sheet = dynamic_cast<const StandinWorksheet*>(object.get());
    return sheet ? &sheet->Data() : nullptr;
}
