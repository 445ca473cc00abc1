// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/chart_titles.h"

#include <QCoreApplication>

// Picks the wording of the carrier chart. The larger doping density decides the type, which
// CarrierChartTextsFor turns into the title's prefix. Equal densities count as intrinsic, whether
// both are 0 or both 1e16.
DopingType DopingTypeOf(double donorDensity, double acceptorDensity) {
    if (donorDensity > acceptorDensity)
        return DopingType::NType;
    if (acceptorDensity > donorDensity)
        return DopingType::PType;
    return DopingType::Intrinsic;
}

// Returns the axis title first and the chart title second; the prefix replaces %1 after
// translation, so translators may place it freely.
CarrierChartTexts CarrierChartTextsFor(bool electronsShown, bool holesShown, DopingType type) {
    QString prefix;
    switch (type) {
    case DopingType::NType:
        prefix = QCoreApplication::translate("ChartTitles", "n形半導体");
        break;
    case DopingType::PType:
        prefix = QCoreApplication::translate("ChartTitles", "p形半導体");
        break;
    case DopingType::Intrinsic:
        prefix = QCoreApplication::translate("ChartTitles", "真性半導体");
        break;
    }
    // Tested before the single-carrier cases, which would otherwise catch it and name electrons
    // alone.
    if (electronsShown && holesShown)
        return {
            QStringLiteral("n(T) & p(T) (cm^-3)"),
            QCoreApplication::translate("ChartTitles", "%1における電子濃度と正孔濃度の温度依存性")
                .arg(prefix)};
    if (electronsShown)
        return {QStringLiteral("n(T) (cm^-3)"),
                QCoreApplication::translate("ChartTitles", "%1における電子濃度の温度依存性")
                    .arg(prefix)};
    if (holesShown)
        return {QStringLiteral("p(T) (cm^-3)"),
                QCoreApplication::translate("ChartTitles", "%1における正孔濃度の温度依存性")
                    .arg(prefix)};
    return {QStringLiteral("NoData"),
            QCoreApplication::translate("ChartTitles", "%1の温度依存性").arg(prefix)};
}
