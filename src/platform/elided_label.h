// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line label that shows as much of its text as its width allows and
// ends what it cannot show with "…", the whole text then in its tooltip: a
// long message in a narrow status bar is seen to be cut, not taken for the
// whole. text() is always the whole text.
#pragma once

#include <QLabel>

class ElidedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Whether the text is cut where it is shown now.
    bool Elided() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
