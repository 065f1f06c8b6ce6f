#!/usr/bin/python3
"""A folder that answers slowly, or not at all, as a share over a WLAN that is going away.

Usage: slow_folder.py FOLDER CONTROL

Mounts a file system of its own over FOLDER that passes every access through to the files that
were there, and stays in the foreground until it is unmounted. Before each access it reads the file
CONTROL: empty or missing, the access is made at once; a number, it is made after that many seconds;
"hang", it waits until CONTROL says something else, but no longer than two minutes. While
CONTROL.serial says "1", the folder makes one access after the other, as an SMB client does: an
access waits until the one before it, with its wait, is done. The names in CONTROL.refused, one a
line and without regard to case, are files that another program holds: opening one is refused. While
CONTROL.counted says "1", the folder writes the path of every access it makes, one a line, to
CONTROL.accesses, in the order they are made. Needs
/dev/fuse and root. A process cannot end while one of its threads waits for a file system, so a
test that is stopped while the folder hangs ends when the two minutes are over; when the process
that started it has ended, it answers at once and unmounts.
"""

import errno
import os
import subprocess
import sys
import threading
import time

from fusepy import FUSE, FuseOSError, Operations


LONGEST_HANG = 120  # seconds


class SlowFolder(Operations):
    def __init__(self, folder, control):
        # Opened before the mount hides the folder's own files from everyone else.
        self.root = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
        self.control = control
        self.starter = os.getppid()
        self.one_at_a_time = threading.Lock()
        self.counting = threading.Lock()

    def orphaned(self):
        return os.getppid() != self.starter

    def told(self, suffix=""):
        if self.orphaned():
            return ""
        try:
            with open(self.control + suffix) as said:
                return said.read().strip()
        except OSError:
            return ""

    def __call__(self, operation, *arguments):
        if self.told(".serial") == "1":
            with self.one_at_a_time:
                return self.answer(operation, *arguments)
        return self.answer(operation, *arguments)

    def answer(self, operation, *arguments):
        since = time.monotonic()
        while (said := self.told()) == "hang" and time.monotonic() - since < LONGEST_HANG:
            time.sleep(0.01)
        if said == "hang":
            said = ""
        if said:
            time.sleep(float(said))
        if arguments and isinstance(arguments[0], str) and self.told(".counted") == "1":
            with self.counting, open(self.control + ".accesses", "a") as counted:
                counted.write(arguments[0] + "\n")
        return super().__call__(operation, *arguments)

    def refused(self, path):
        try:
            with open(self.control + ".refused") as said:
                names = {line.strip().casefold() for line in said}
        except OSError:
            return False
        return os.path.basename(path).casefold() in names

    def inside(self, path):
        return "." + path

    def getattr(self, path, fh=None):
        status = os.lstat(self.inside(path), dir_fd=self.root)
        return {key: getattr(status, key) for key in (
            "st_mode", "st_nlink", "st_uid", "st_gid", "st_size", "st_atime", "st_mtime", "st_ctime")}

    def readdir(self, path, fh):
        folder = os.open(self.inside(path), os.O_RDONLY | os.O_DIRECTORY, dir_fd=self.root)
        try:
            return [".", ".."] + os.listdir(folder)
        finally:
            os.close(folder)

    def access(self, path, mode):
        if not os.access(self.inside(path), mode, dir_fd=self.root):
            raise FuseOSError(errno.EACCES)

    def open(self, path, flags):
        if self.refused(path):
            raise FuseOSError(errno.EACCES)
        return os.open(self.inside(path), flags, dir_fd=self.root)

    def create(self, path, mode, fi=None):
        return os.open(self.inside(path), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, mode, dir_fd=self.root)

    def read(self, path, size, offset, fh):
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        if fh is not None:
            os.ftruncate(fh, length)
            return
        file = os.open(self.inside(path), os.O_WRONLY, dir_fd=self.root)
        try:
            os.ftruncate(file, length)
        finally:
            os.close(file)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        os.fsync(fh)

    def release(self, path, fh):
        os.close(fh)

    def unlink(self, path):
        os.unlink(self.inside(path), dir_fd=self.root)

    def rename(self, old, new):
        os.rename(self.inside(old), self.inside(new), src_dir_fd=self.root, dst_dir_fd=self.root)

    def mkdir(self, path, mode):
        os.mkdir(self.inside(path), mode, dir_fd=self.root)

    def rmdir(self, path):
        os.rmdir(self.inside(path), dir_fd=self.root)

    def chmod(self, path, mode):
        os.chmod(self.inside(path), mode, dir_fd=self.root)

    def chown(self, path, uid, gid):
        os.chown(self.inside(path), uid, gid, dir_fd=self.root)

    def utimens(self, path, times=None):
        os.utime(self.inside(path), times, dir_fd=self.root)

    def statfs(self, path):
        status = os.fstatvfs(self.root)
        return {key: getattr(status, key) for key in (
            "f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail", "f_ffree", "f_files", "f_flag",
            "f_frsize", "f_namemax")}


def unmount_when_orphaned(folder, operations):
    while not operations.orphaned():
        time.sleep(0.2)
    subprocess.run(["umount", "--lazy", folder], check=False)


def main():
    folder, control = sys.argv[1:3]
    operations = SlowFolder(folder, control)
    threading.Thread(target=unmount_when_orphaned, args=(folder, operations), daemon=True).start()
    # Over the files that are there; the kernel keeps nothing, so that every access reaches us.
    FUSE(operations, folder, foreground=True, nothreads=False, attr_timeout=0,
         entry_timeout=0, negative_timeout=0, direct_io=True, nonempty=True)


if __name__ == "__main__":
    main()
