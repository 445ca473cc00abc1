// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/export_error.h"
#include "export/sheet_file.h"

#include "../small_disk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// Checks what SaveFileBytes leaves on disk when it succeeds and when it must refuse: file modes,
// symbolic links, named pipes, a full disk and a read-only one. The disk tests run on a SmallDisk
// and skip if it reports a reason to. They put the old file there first and only then fill or lock
// the disk, since the order cannot be reversed. After the expected ExportError, the old contents
// and the directory listing must be unchanged.
class TestSheetFile : public QObject {
    Q_OBJECT
  private slots:
    void linksModesAndNodes();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readOnlyDiskIsNamed();
};

namespace {
// lstat describes a link itself rather than its target, which the S_ISLNK check depends on. If it
// fails, the zeroed struct gives mode 0, which matches no file type.
mode_t ModeOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode;
}
// A file that cannot be opened gives a marker text, so it cannot be mistaken for an empty file.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

void TestSheetFile::linksModesAndNodes() {
    QTemporaryDir dir;
    const QString d = dir.path();

    // A new file gets the usual mode; an existing one keeps its own.
    const mode_t old = ::umask(022);
    // With umask 022 the usual 0666 becomes 0644. The mask belongs to the whole process, so it is
    // put back straight after the save.
    SaveFileBytes(d + "/new.txt", "1\r\n");
    ::umask(old);
    QCOMPARE(ModeOf(d + "/new.txt") & 07777, mode_t(0644));
    // 0660 adds group write and drops read for others compared with 0644, so a save that applied
    // the default mode again would be noticed.
    QCOMPARE(::chmod(QFile::encodeName(d + "/new.txt").constData(), 0660), 0);
    SaveFileBytes(d + "/new.txt", "2\r\n");
    QCOMPARE(ModeOf(d + "/new.txt") & 07777, mode_t(0660));

    // A link is written through; it stays a link.
    QVERIFY(QFile::link("new.txt", d + "/link.txt"));
    SaveFileBytes(d + "/link.txt", "3\r\n");
    QVERIFY(S_ISLNK(ModeOf(d + "/link.txt")));
    QCOMPARE(Read(d + "/new.txt"), QByteArray("3\r\n"));

    // A named pipe is refused at once (no reader: writing would block) and
    // stays a pipe.
    const QString fifo = d + "/pipe";
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    try {
        SaveFileBytes(fifo, "4\r\n");
        QFAIL("a named pipe was written");
    } catch (const ExportError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains("通常のファイルではありません"), e.what());
    }
    QVERIFY(S_ISFIFO(ModeOf(fifo)));
}

void TestSheetFile::fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    // Below QSaveFile's 16 KiB buffer the failed write surfaces only when the
    // buffer is flushed; above it, in write() itself.
    QTest::newRow("small file over an old one") << "old.txt" << 100;
    QTest::newRow("large file over an old one") << "old.txt" << 200000;
    QTest::newRow("small file under a new name") << "new.txt" << 100;
    QTest::newRow("large file under a new name") << "new.txt" << 200000;
}

void TestSheetFile::fullDiskKeepsTheOldFile() {
    QFETCH(QString, name);
    QFETCH(int, size);
    SmallDisk disk;
    if (disk.SkipReason())
        QSKIP(disk.SkipReason());
    const QByteArray old("old contents\r\n");
    QVERIFY(disk.Put("old.txt", old));
    QVERIFY(disk.Fill());

    const QString target = disk.FilePath(name);
    try {
        SaveFileBytes(target, QByteArray(size, 'n'));
        QFAIL("a save onto a full disk reported no error");
    } catch (const ExportError& e) {
        const QString message = e.Message();
        QVERIFY2(message.contains(QDir::toNativeSeparators(target)), e.what());
        QVERIFY2(message.contains("ディスクがいっぱい"), e.what());
    }
    // This holds for the new.txt rows too: a failed save under a new name must not touch its
    // neighbour.
    QCOMPARE(disk.Read("old.txt"), old);
    QCOMPARE(disk.Entries(), QStringList{"old.txt"}); // no temporary file left
}

void TestSheetFile::readOnlyDiskIsNamed() {
    SmallDisk disk;
    if (disk.SkipReason())
        QSKIP(disk.SkipReason());
    QVERIFY(disk.Put("old.txt", "old"));
    QVERIFY(disk.MakeReadOnly());
    // Replacing a file and creating one are both tried, and both must give the same reason.
    for (const QString name : {"old.txt", "new.txt"}) {
        try {
            SaveFileBytes(disk.FilePath(name), "new");
            QFAIL("a save onto a read-only disk reported no error");
        } catch (const ExportError& e) {
            QVERIFY2(e.Message().contains("読み取り専用のファイルシステム"), e.what());
        }
    }
    QCOMPARE(disk.Read("old.txt"), QByteArray("old"));
    QCOMPARE(disk.Entries(), QStringList{"old.txt"});
}

QTEST_APPLESS_MAIN(TestSheetFile)
#include "tst_sheet_file.moc"
