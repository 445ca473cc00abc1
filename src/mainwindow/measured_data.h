// SPDX-License-Identifier: GPL-3.0-or-later
// The measured points open beside the model: at most one file at a time.
// The window owns one; the import command fills it, "測定データを消去"
// empties it, and the chart and the fit panel follow its Changed signal.
// Beside a Hall series it may hold the resistivity of the same file
// (measured_import.h); Set and Clear replace or drop both at once.
#pragma once

#include "model/measured_table.h"

#include <QObject>
#include <QString>

class MeasuredData : public QObject {
    Q_OBJECT
  public:
    explicit MeasuredData(QObject* parent = nullptr) : QObject(parent) {}

    bool IsEmpty() const { return series_.points.empty(); }
    // Points in cm^-3 and K, in file order; sigma 0 where none was given.
    const duva::MeasuredSeries& Series() const { return series_; }
    // The file's name without its folder, as the legend shows it.
    const QString& FileName() const { return fileName_; }
    // Every point has an uncertainty (error bars, a weighted fit).
    bool HasUncertainty() const { return hasUncertainty_; }
    // The resistivity beside the Hall series (rho in Ohm cm), empty when
    // the file gave none.
    bool HasResistivity() const { return !resistivity_.points.empty(); }
    const duva::MeasuredSeries& Resistivity() const { return resistivity_; }

    // Replaces what was open.
    void Set(duva::MeasuredSeries series, QString fileName, bool hasUncertainty,
             duva::MeasuredSeries resistivity = {}) {
        series_ = std::move(series);
        fileName_ = std::move(fileName);
        hasUncertainty_ = hasUncertainty;
        resistivity_ = std::move(resistivity);
        emit changed();
    }
    void Clear() {
        if (IsEmpty())
            return;
        series_ = {};
        resistivity_ = {};
        fileName_.clear();
        hasUncertainty_ = false;
        emit changed();
    }

  signals:
    void changed();

  private:
    duva::MeasuredSeries series_;
    duva::MeasuredSeries resistivity_;
    QString fileName_;
    bool hasUncertainty_ = false;
};
