// The usage window: a fixed, editable help text. Shown without blocking the
// main window and hidden again by its button or its close box; what the user
// types into the text stays until the application ends.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    void Button1Click();

    // The window's controls, as the form defines them.
    const std::unique_ptr<Ui::TForm3> ui;
};
