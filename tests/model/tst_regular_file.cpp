// SPDX-License-Identifier: GPL-3.0-or-later
// What the one way of opening a file to read refuses, looked at three ways:
// the look by name, the open, and reading the opened file whole.
#include "model/regular_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using duva::FileRefusal;
using duva::RegularFile;

// Tests how CheckRegularFile and RegularFile treat ordinary files, folders, pipes, links, devices
// and kernel files. Make builds the object that a row names inside a temporary folder; refusals
// then looks at it by name, opens it and reads it whole, expecting one FileRefusal from each
// stage. The stages may differ, since some obstacles show only on opening or reading. The metatype
// declared here lets those refusals be table columns. A second test reads through the stream
// interface.
Q_DECLARE_METATYPE(FileRefusal)

class TestRegularFile : public QObject {
    Q_OBJECT
  private slots:
    void refusals_data();
    void refusals();
    void stream();
};

namespace {

// Makes what `name` stands for in `dir`; the path to open.
QString Make(const QTemporaryDir& dir, const QString& name) {
    // Absolute paths belong to the system, such as /dev/zero; they are passed on and nothing is
    // created.
    if (name.startsWith(QLatin1Char('/')))
        return name;
    const QString path = dir.filePath(name);
    if (name == QLatin1String("folder")) {
        QDir(dir.path()).mkdir(name);
    } else if (name == QLatin1String("pipe") || name == QLatin1String("link")) {
        // A link needs its target, so the pipe is made for both names and the link, if wanted, is
        // then pointed at it.
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
        if (name == QLatin1String("link"))
            QFile::link(pipe, path);
    } else if (name != QLatin1String("missing")) {
        // The other names get a file of exactly 11 bytes; the rows with limits of 11 and 10 depend
        // on that length.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("eleven byte");
        // Taking the permissions away does not affect the descriptor already open, so the buffered
        // text still reaches the file when it closes.
        if (name == QLatin1String("unreadable"))
            file.setPermissions({});
    }
    // For "missing" this is a path at which nothing was made.
    return path;
}

} // namespace

void TestRegularFile::refusals_data() {
    QTest::addColumn<QString>("name"); // in the test folder, or an absolute path
    QTest::addColumn<long long>("limit");
    QTest::addColumn<FileRefusal>("looked");
    QTest::addColumn<FileRefusal>("opened");
    QTest::addColumn<FileRefusal>("read");

    const long long none = duva::kNoSizeLimit;
    const FileRefusal ok = FileRefusal::None;
    QTest::newRow("a file") << "file" << none << ok << ok << ok;
    // The limit is inclusive: 11 bytes pass a limit of 11, and the next row's limit of 10 refuses
    // them.
    QTest::newRow("a file as large as the limit") << "file" << 11LL << ok << ok << ok;
    QTest::newRow("a file over the limit") << "file" << 10LL << FileRefusal::TooLarge
                                           << FileRefusal::TooLarge << FileRefusal::TooLarge;
    QTest::newRow("no such file") << "missing" << none << FileRefusal::CannotOpen
                                  << FileRefusal::CannotOpen << FileRefusal::CannotOpen;
    // Looking at a file by name needs no permission to read it, so this refusal first appears on
    // opening.
    QTest::newRow("no permission to read")
        << "unreadable" << none << ok << FileRefusal::CannotOpen << FileRefusal::CannotOpen;
    QTest::newRow("a folder") << "folder" << none << FileRefusal::Folder << FileRefusal::Folder
                              << FileRefusal::Folder;
    // An ordinary blocking open of a pipe for reading waits until somebody opens it for writing,
    // so code that did that would hang here rather than fail.
    QTest::newRow("a named pipe nobody writes into")
        << "pipe" << none << FileRefusal::NotRegular << FileRefusal::NotRegular
        << FileRefusal::NotRegular;
    // A link is judged by what it points to, not by being a link.
    QTest::newRow("a link to a named pipe") << "link" << none << FileRefusal::NotRegular
                                            << FileRefusal::NotRegular << FileRefusal::NotRegular;
    QTest::newRow("a device that never ends") << "/dev/zero" << none << FileRefusal::NotRegular
                                              << FileRefusal::NotRegular << FileRefusal::NotRegular;
    // The kernel's files report a size of 0: the limit holds while reading.
    QTest::newRow("a kernel file") << "/proc/self/status" << none << ok << ok << ok;
    QTest::newRow("a kernel file longer than the limit")
        << "/proc/self/status" << 10LL << ok << ok << FileRefusal::TooLarge;
    // Reading starts at address 0 of the process, which is not mapped, so the file opens normally
    // and the first read fails.
    QTest::newRow("a kernel file whose read fails")
        << "/proc/self/mem" << none << ok << ok << FileRefusal::ReadFailed;
}

void TestRegularFile::refusals() {
    QFETCH(QString, name);
    QFETCH(long long, limit);
    QFETCH(FileRefusal, looked);
    QFETCH(FileRefusal, opened);
    QFETCH(FileRefusal, read);
    if (name.startsWith(QLatin1String("/proc/")) && !QFile::exists(name))
        QSKIP("/proc is not mounted");
    // Permission bits do not hold root back, so the expected refusal would not come.
    if (name == QLatin1String("unreadable") && ::geteuid() == 0)
        QSKIP("root reads a file without read permission");

    // The folder and its contents are deleted when this goes out of scope, so it must outlive the
    // uses of the path.
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(Make(dir, name)).toStdString();
    QCOMPARE(duva::CheckRegularFile(path, limit), looked);
    RegularFile file(path, limit);
    QCOMPARE(file.Refusal(), opened);
    // Starts non-empty so that a refused or failed read is seen to clear the caller's string, and
    // a good one to replace it rather than append.
    std::string bytes = "left over";
    QCOMPARE(file.ReadAll(bytes), read);
    if (read != FileRefusal::None)
        QVERIFY(bytes.empty());
    else if (name == QLatin1String("file"))
        QCOMPARE(bytes, std::string("eleven byte"));
    else
        QVERIFY(bytes.rfind("Name:", 0) == 0);
}

// Taken as a stream the file reads as it is; a failing read is the stream's
// badbit, never an early end.
void TestRegularFile::stream() {
    QTemporaryDir dir;
    RegularFile file(QFile::encodeName(Make(dir, QStringLiteral("file"))).toStdString());
    std::string word;
    QVERIFY(std::getline(file.Stream(), word, ' '));
    QCOMPARE(word, std::string("eleven"));
    // The file has no final newline: getline stops at the end, which sets eofbit, yet succeeds
    // because it has extracted characters.
    QVERIFY(std::getline(file.Stream(), word));
    QCOMPARE(word, std::string("byte"));
    QVERIFY(file.Stream().eof() && !file.Stream().bad());

    if (!QFile::exists(QStringLiteral("/proc/self/mem")))
        QSKIP("/proc is not mounted");
    RegularFile memory("/proc/self/mem");
    QCOMPARE(memory.Refusal(), FileRefusal::None);
    // Opening alone does not fail; peek forces the first read and so brings out the error.
    memory.Stream().peek();
    QVERIFY(memory.Stream().bad());
}

// Runs without any application object.
QTEST_APPLESS_MAIN(TestRegularFile)
#include "tst_regular_file.moc"
