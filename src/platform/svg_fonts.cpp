// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/svg_fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

QString FontFamilyList(const QString& family) {
    const QFontInfo info{QFont(family)};
    QStringList names;
    for (const QString& name : {info.family(), family})
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    QStringList quoted;
    for (QString name : names)
        quoted << QLatin1Char('\'') + name.remove(QLatin1Char('\'')).remove(QLatin1Char('"')) +
                      QLatin1Char('\'');
    const bool sans = info.styleHint() == QFont::SansSerif ||
                      info.family().contains(QLatin1String("Gothic"), Qt::CaseInsensitive) ||
                      info.family().contains(QLatin1String("Sans"), Qt::CaseInsensitive) ||
                      family.contains(QStringLiteral("ゴシック"));
    quoted << (sans ? QStringLiteral("sans-serif") : QStringLiteral("serif"));
    return quoted.join(QStringLiteral(", "));
}

QByteArray SvgWithFontFallbacks(const QByteArray& svg) {
    static const QRegularExpression kFamily(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(svg);
    QHash<QString, QString> lists;
    QString out;
    out.reserve(text.size() + 1024);
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : kFamily.globalMatch(text)) {
        const QString family = m.captured(1);
        auto it = lists.find(family);
        if (it == lists.end())
            it = lists.insert(family, FontFamilyList(family));
        out += QStringView(text).mid(done, m.capturedStart() - done);
        out += QStringLiteral("font-family=\"") + it.value() + QLatin1Char('"');
        done = m.capturedEnd();
    }
    if (done == 0)
        return svg;
    out += QStringView(text).mid(done);
    return out.toUtf8();
}
