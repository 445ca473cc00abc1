// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/compact_tabs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// The application's style with narrower margins beside the tab titles.
class CompactTabStyle : public QProxyStyle {
  public:
    // The room beside a title; half the style's own while negative.
    int space = -1;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_TabBarTabHSpace)
            return value;
        return space < 0 ? value / 2 : space;
    }
};

// Half the style's room beside each title, or less, down to none, while the
// titles are wider than the tab widget; then the bar is laid out again.
void FitTitles(QTabWidget* tabs, CompactTabStyle* style) {
    QTabBar* bar = tabs->tabBar();
    style->space = -1;
    const int half = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int space = half; space >= 0; --space) {
        style->space = space;
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(bar, &changed);
        if (bar->sizeHint().width() <= tabs->width())
            break;
    }
}

// Fits the titles again once they are translated anew.
class RetranslationWatch : public QObject {
  public:
    RetranslationWatch(QTabWidget* tabs, CompactTabStyle* style)
        : QObject(tabs), tabs_(tabs), style_(style) {
        tabs->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == tabs_ && event->type() == QEvent::LanguageChange)
            QTimer::singleShot(0, this, [this] { FitTitles(tabs_, style_); });
        return false;
    }

  private:
    QTabWidget* tabs_;
    CompactTabStyle* style_;
};

} // namespace

void UseCompactTabs(QTabWidget* tabs) {
    QTabBar* bar = tabs->tabBar();
    auto* style = new CompactTabStyle;
    style->setParent(bar);
    bar->setStyle(style);
    FitTitles(tabs, style);
    new RetranslationWatch(tabs, style);
}
