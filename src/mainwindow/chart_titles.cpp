// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/chart_titles.h"

DopingType DopingTypeOf(double donorDensity, double acceptorDensity) {
    if (donorDensity > acceptorDensity)
        return DopingType::NType;
    if (acceptorDensity > donorDensity)
        return DopingType::PType;
    return DopingType::Intrinsic;
}

CarrierChartTexts CarrierChartTextsFor(bool electronsShown, bool holesShown, DopingType type) {
    QString prefix;
    switch (type) {
    case DopingType::NType:
        prefix = QStringLiteral("n形半導体");
        break;
    case DopingType::PType:
        prefix = QStringLiteral("p形半導体");
        break;
    case DopingType::Intrinsic:
        prefix = QStringLiteral("真性半導体");
        break;
    }
    if (electronsShown && holesShown)
        return {QStringLiteral("n(T) & p(T) (cm^-3)"),
                prefix + QStringLiteral("における電子濃度と正孔濃度の温度依存性")};
    if (electronsShown)
        return {QStringLiteral("n(T) (cm^-3)"),
                prefix + QStringLiteral("における電子濃度の温度依存性")};
    if (holesShown)
        return {QStringLiteral("p(T) (cm^-3)"),
                prefix + QStringLiteral("における正孔濃度の温度依存性")};
    return {QStringLiteral("NoData"), prefix + QStringLiteral("の温度依存性")};
}
