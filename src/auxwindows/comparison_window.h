// SPDX-License-Identifier: GPL-3.0-or-later
// ヘルプ → 測定値との比較: the model beside published measurements, for the
// values in the window's fields. Left, n_i against 1000/T over 200-600 K,
// the model's and Morin and Maita's (Si, Ge); right, the mobility at 300 K
// against the impurity density, the model's (lattice and Conwell-Weisskopf
// by Matthiessen's rule) and Masetti's fit (Si). A note under the charts
// gives the ratios at 300 K and at 1e17 cm^-3.
#pragma once

#include "model/carrier_model.h"
#include "model/transport.h"

#include <QString>
#include <QWidget>

class ChartWidget;
class QLabel;

class ComparisonWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ComparisonWindow(QWidget* parent = nullptr);

    // Draws both charts for material `materialIndex` (1 Si, 2 Ge, 3 GaAs;
    // any other: the model alone) with these values.
    void ShowFor(const duva::MaterialParameters& material, int materialIndex,
                 const duva::TransportParameters& transport);

    ChartWidget* IntrinsicChart() const { return intrinsic_; }
    ChartWidget* MobilityChart() const { return mobility_; }
    QString NoteText() const;

  private:
    void DrawIntrinsic(const duva::MaterialParameters& material, int materialIndex);
    void DrawMobility(const duva::TransportParameters& transport, int materialIndex);

    ChartWidget* intrinsic_;
    ChartWidget* mobility_;
    QLabel* note_;
    QString intrinsicNote_, mobilityNote_;
};
