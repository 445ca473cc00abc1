// SPDX-License-Identifier: GPL-3.0-or-later
// A small file system of its own for tests of saving onto a full disk or a
// read-only one: a 64 KiB tmpfs mounted on a fresh temporary folder and
// unmounted again when the object goes. Mounting needs root (or at least
// CAP_SYS_ADMIN); elsewhere SkipReason() says why it is not there and the
// test skips.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
  public:
    SmallDisk() {
        if (::geteuid() != 0) {
            reason_ = "mounting a small tmpfs needs root; run the tests as root to check a full "
                      "or read-only disk";
            return;
        }
        if (!folder_.isValid()) {
            reason_ = "no temporary folder to mount on";
            return;
        }
        if (::mount("tmpfs", Native(folder_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,mode=0755") != 0) {
            reason_ = QByteArray("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(Native(folder_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when mounted; else why not, for QSKIP.
    const char* SkipReason() const { return mounted_ ? nullptr : reason_.constData(); }

    QString Path() const { return folder_.path(); }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    // Writes a file while there is still room.
    bool Put(const QString& name, const QByteArray& bytes) const {
        QFile f(FilePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
    }

    // Takes every free block with a file of its own ("filler"), as a disk
    // that another program has filled. True when the disk is then full.
    bool Fill() const {
        const int fd = ::open(Native(FilePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(512, 'x');
        // Blocks, then single bytes into the last page.
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        while (::write(fd, "x", 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

    // Mounts the file system again, read-only.
    bool MakeReadOnly() const {
        return ::mount(nullptr, Native(folder_.path()).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    // Every name in the folder but the filler: what a save left behind.
    QStringList Entries() const {
        QStringList names =
            QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

    QByteArray Read(const QString& name) const {
        QFile f(FilePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

  private:
    static QByteArray Native(const QString& path) { return QFile::encodeName(path); }

    QTemporaryDir folder_;
    QByteArray reason_;
    bool mounted_ = false;
};
