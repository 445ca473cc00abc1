// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/compact_tabs.h"

#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The application's style with narrower margins beside the tab titles.
class CompactTabStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? value / 2 : value;
    }
};

} // namespace

void UseCompactTabs(QTabWidget* tabs) {
    QTabBar* bar = tabs->tabBar();
    auto* style = new CompactTabStyle;
    style->setParent(bar);
    bar->setStyle(style);
}
