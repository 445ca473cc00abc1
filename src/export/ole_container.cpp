// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ole_container.h"

#include "export/export_error.h"

#include <QCoreApplication>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <mutex>

namespace {

void EnsureGsf() {
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

QString GsfErrorText(GsfOutput* output) {
    const GError* err = output ? gsf_output_error(output) : nullptr;
    return err && err->message ? QString::fromUtf8(err->message) : QString();
}

// Owns one GObject reference.
template <typename T> struct GRef {
    T* p = nullptr;
    explicit GRef(T* ptr) : p(ptr) {}
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
    ~GRef() {
        if (p)
            g_object_unref(p);
    }
};

} // namespace

namespace duva {

QByteArray OleContainer(const QString& streamName, const QByteArray& stream) {
    EnsureGsf();
    const QString failed = QCoreApplication::translate(
        "ExportError", "Excel ファイルの入れ物（OLE2 複合文書）を作成できませんでした");
    GRef<GsfOutput> memory(gsf_output_memory_new());
    if (!memory.p)
        throw ExportError(failed);
    bool ok = true;
    QString detail;
    QByteArray file;
    {
        GRef<GsfOutfile> ole(gsf_outfile_msole_new(memory.p));
        if (!ole.p)
            throw ExportError(failed);
        GRef<GsfOutput> child(gsf_outfile_new_child(ole.p, streamName.toUtf8().constData(), FALSE));
        if (!child.p) {
            ok = false;
        } else {
            ok = gsf_output_write(child.p, static_cast<size_t>(stream.size()),
                                  reinterpret_cast<const guint8*>(stream.constData()));
            if (!ok)
                detail = GsfErrorText(child.p);
            if (!gsf_output_close(child.p) && ok) {
                ok = false;
                detail = GsfErrorText(child.p);
            }
        }
        if (!gsf_output_close(GSF_OUTPUT(ole.p)) && ok) {
            ok = false;
            detail = GsfErrorText(GSF_OUTPUT(ole.p));
        }
    }
    if (ok) {
        const gsf_off_t size = gsf_output_size(memory.p);
        const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.p));
        if (!bytes || size <= 0) {
            ok = false;
        } else {
            file = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
        }
    }
    // Closing the compound document closes its sink as well.
    if (!gsf_output_is_closed(memory.p))
        gsf_output_close(memory.p);
    if (!ok)
        throw ExportError(
            detail.isEmpty()
                ? failed
                : QCoreApplication::translate("ExportError", "%1（%2）").arg(failed, detail));
    return file;
}

} // namespace duva
