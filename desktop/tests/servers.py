# SPDX-License-Identifier: MIT
"""Display servers and programs for the tests that run on real ones: each server is started on a
display of its own and ended by its process id, and every wait is for a condition, with a deadline."""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN = (1280, 1024)
DEADLINE_S = 30  # generous: the machine is shared, and a wait ends as soon as its condition holds


class Failure(Exception):
    pass


class Deadline:
    def __init__(self, seconds=DEADLINE_S):
        self.seconds = seconds
        self.at = time.monotonic() + seconds

    def left(self):
        return max(0.0, self.at - time.monotonic())


def wait_until(condition, what, deadline=None):
    """The first true value of condition(), polled until the deadline; a Failure naming what after it."""
    deadline = deadline or Deadline()
    while True:
        value = condition()
        if value:
            return value
        if not deadline.left():
            raise Failure(f"no {what} within {deadline.seconds} s")
        time.sleep(0.02)


class Session:
    """The processes one test starts, ended by id (the newest first) when it leaves, and a private
    directory, mode 0700, for its runtime files."""

    def __init__(self):
        self.processes = []
        self.directory = tempfile.mkdtemp(prefix="form-desktop-")
        os.chmod(self.directory, 0o700)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        for process in reversed(self.processes):
            end(process)
        shutil.rmtree(self.directory, ignore_errors=True)

    def start(self, argv, env=None, log=None):
        output = open(os.path.join(self.directory, log), "w") if log else subprocess.DEVNULL
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=output, stderr=output)
        self.processes.append(process)
        return process

    def start_captured(self, argv, env):
        """A program whose output the test reads (text), with the session's other processes."""
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        self.processes.append(process)
        return process

    def base_env(self):
        """This environment without any display, with a runtime directory of the session's own."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                            "XDG_SESSION_TYPE", "SESSION_MANAGER")}
        env["XDG_RUNTIME_DIR"] = self.directory
        env["LC_ALL"] = "C.UTF-8"
        return env

    def xvfb(self, screen=SCREEN, depth=24):
        """An X server on a display number of its own choosing (-displayfd): the DISPLAY value. The
        server is the newest of the session's processes. It runs with -noreset: by default it resets
        whenever its last client leaves and drops any client still connecting, so of programs started
        together one that is slow to connect would find the display refusing it."""
        return ":" + self.start_reporting(
            lambda fd: ["Xvfb", "-displayfd", fd, "-screen", "0", f"{screen[0]}x{screen[1]}x{depth}",
                        "-nolisten", "tcp", "-noreset"], "Xvfb", "display number")

    def session_bus(self):
        """A session bus of the session's own, for a desktop part that keeps its settings behind one:
        its DBUS_SESSION_BUS_ADDRESS value."""
        return self.start_reporting(
            lambda fd: ["dbus-daemon", "--session", "--nofork", f"--print-address={fd}"],
            "dbus-daemon", "bus address")

    def start_reporting(self, argv_with_fd, name, what):
        """A server that writes one line, what it chose, to the descriptor its arguments name: the line."""
        read_end, write_end = os.pipe()
        process = subprocess.Popen(argv_with_fd(str(write_end)), pass_fds=(write_end,),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.processes.append(process)
        os.close(write_end)
        line = b""
        deadline = Deadline()
        while not line.endswith(b"\n"):
            if not select.select([read_end], [], [], deadline.left())[0]:
                raise Failure(f"{name} gave no {what}")
            chunk = os.read(read_end, 256)
            if not chunk:
                raise Failure(f"{name} ended with status {process.wait()}")
            line += chunk
        os.close(read_end)
        return line.decode().strip()

def end(process):
    """Ends one process by its id and reaps it: SIGTERM, then SIGKILL if it does not go."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def finished(process, deadline=None):
    """The exit status, or None when the process is still running at the deadline."""
    try:
        return process.wait(timeout=(deadline or Deadline()).left())
    except subprocess.TimeoutExpired:
        return None
