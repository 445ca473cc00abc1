// SPDX-License-Identifier: GPL-3.0-or-later
// duvadovudiva-sweep run as its own process: signals, memory, and a
// standard output that cannot be written.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

class TestSweepProcess : public QObject {
    Q_OBJECT
  private slots:
    // The messages compared here are the Japanese ones; the tool started
    // follows LANGUAGE, which comes before the test's C locale.
    void initTestCase() { qputenv("LANGUAGE", "ja"); }
    void signalRemovesTemporaryFile_data();
    void signalRemovesTemporaryFile();
    void longListKeepsMemoryBounded();
    void informationToFullDevice_data();
    void informationToFullDevice();
};

namespace {

struct Child {
    pid_t pid = -1;
};

// Starts the tool with `args`, standard output into `out` and standard
// error into `err`. The signals the test sends have their default action in
// the child whatever the test inherited (a shell runs background commands
// with SIGINT ignored).
Child Start(const std::vector<std::string>& args, const char* out, const char* err) {
    std::vector<std::string> all{SWEEP_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&defaults, s);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    Child c;
    if (posix_spawn(&c.pid, SWEEP_PROGRAM, &files, &attributes, argv.data(), environ) != 0)
        c.pid = -1;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return c;
}

// Waits for the child; its wait status and peak resident memory (KiB).
int Wait(const Child& c, long* peakKiB = nullptr) {
    int status = 0;
    struct rusage usage {};
    while (::wait4(c.pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (peakKiB)
        *peakKiB = usage.ru_maxrss;
    return status;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

void TestSweepProcess::signalRemovesTemporaryFile_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestSweepProcess::signalRemovesTemporaryFile() {
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString target = dir.filePath("out.csv");
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("earlier result\n");
    }
    // Millions of rows: still running when the signal comes.
    const Child c = Start({"--format", "csv", "--step", "0.0001", "-o", target.toStdString()},
                          "/dev/null", dir.filePath("err.txt").toLocal8Bit().constData());
    QVERIFY(c.pid > 0);
    // Wait until the temporary file beside the target holds some rows.
    QElapsedTimer waited;
    waited.start();
    bool writing = false;
    while (!writing && waited.elapsed() < 30000) {
        for (const QFileInfo& info : QDir(dir.path()).entryInfoList({"out.csv.tmp-*"}, QDir::Files))
            writing = info.size() > 0;
        if (!writing)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    QVERIFY(::kill(c.pid, signal) == 0);
    const int status = Wait(c);
    QVERIFY(writing);
    QVERIFY2(WIFSIGNALED(status), qPrintable(QString::number(status)));
    QCOMPARE(WTERMSIG(status), signal);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({"err.txt", "out.csv"}));
    QCOMPARE(ReadAll(target), QByteArray("earlier result\n"));
}

void TestSweepProcess::longListKeepsMemoryBounded() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("The sanitizer's own memory hides the program's.");
#endif
    // 20,000 sweeps of two points each; the whole list once takes 100 kB.
    std::string list;
    for (int i = 0; i < 20000; ++i)
        list += i ? ",1e15" : "1e15";
    QTemporaryDir dir;
    const QString out = dir.filePath("out.csv");
    const Child c =
        Start({"--format", "csv", "--start", "10", "--end", "20", "--step", "10", "--donor-density",
               list},
              out.toLocal8Bit().constData(), dir.filePath("err.txt").toLocal8Bit().constData());
    QVERIFY(c.pid > 0);
    long peakKiB = 0;
    const int status = Wait(c, &peakKiB);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(ReadAll(out).count('\n'), 1 + 2 * 20000);
    // Copying the list for every sweep took about 2 GB.
    QVERIFY2(peakKiB < 64 * 1024, qPrintable(QString("%1 KiB").arg(peakKiB)));
}

void TestSweepProcess::informationToFullDevice_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("--version") << "--version";
}

void TestSweepProcess::informationToFullDevice() {
    QFETCH(QString, option);
    QTemporaryDir dir;
    const QString err = dir.filePath("err.txt");
    const Child c = Start({option.toStdString()}, "/dev/full", err.toLocal8Bit().constData());
    QVERIFY(c.pid > 0);
    const int status = Wait(c);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 4);
    QCOMPARE(QString::fromUtf8(ReadAll(err)),
             QString("duvadovudiva-sweep: 標準出力に書き込めません\n"));
}

QTEST_APPLESS_MAIN(TestSweepProcess)
#include "tst_sweep_process.moc"
