#include "with_extension.h"

QString WithExtension(const QString& name, const QString& ext) {
    if (ext.isEmpty())
        return name;
    const QString dotted = ext.startsWith(QLatin1Char('.')) ? ext : QLatin1Char('.') + ext;
    if (name.endsWith(dotted, Qt::CaseInsensitive))
        return name;
    return name + dotted;
}
