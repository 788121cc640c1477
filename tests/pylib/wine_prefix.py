"""A Wine prefix of its own for a test class (the configuration folder is
fixed on Windows, so tests that write it cannot share one), and the small
things the Wine tests do with it."""

import os
import shutil
import subprocess
import tempfile

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
PREFIX_SCRIPT = os.path.join(SOURCE, "tests", "wine", "prefix")
QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def windows_path(path):
    # Wine maps drive Z: to the Unix root.
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def trevalon(prefix):
    """The product's folder in the prefix."""
    return os.path.join(prefix, "drive_c", "Program Files", "Trevalon")


def new_prefix(tag):
    """A fresh temporary folder holding a new prefix: (tmp, prefix, env), env
    being the environment for running Wine in it."""
    tmp = tempfile.mkdtemp(prefix=f"norvex-{tag}-")
    prefix = os.path.join(tmp, "prefix")
    try:
        subprocess.run([PREFIX_SCRIPT, "setup", prefix], check=True, timeout=300, **QUIET)
    except BaseException:
        shutil.rmtree(tmp, ignore_errors=True)
        raise
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    return tmp, prefix, env


def remove_prefix(tmp, prefix):
    subprocess.run([PREFIX_SCRIPT, "cleanup", prefix], timeout=120, **QUIET)
    shutil.rmtree(tmp, ignore_errors=True)


def restart_service_manager(env):
    # The manager that wineboot started with the new prefix cannot open
    # services created later ("Could not get handle to service"); one
    # started afresh can.
    for command in (["wineserver", "-k"], ["wineserver", "-w"], ["wineserver", "-p"],
                    ["wine", "cmd", "/c", "exit", "0"]):
        subprocess.run(command, env=env, timeout=120, **QUIET)


def add_root_ca(env, cert):
    """Puts the test CA's certificate in the prefix's ROOT store."""
    added = subprocess.run(["wine", os.path.join(os.environ["NORVEX_HELPERS"], "add_root_ca.exe"),
                            windows_path(cert)], env=env,
                           stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    if added.returncode != 0:
        raise RuntimeError("add_root_ca failed: " + added.stderr.decode(errors="replace"))


def write_controller(bin_dir, controller, fail_flag=None):
    """A norvexctl.cmd in `bin_dir` (on WINEPATH) that prints the events of
    `controller` (a service_runs.ControllerLog) and records its arguments.
    While the file `fail_flag` exists, a run fails (exit status 3)."""
    runs = windows_path(controller.runs_file)
    failing = "" if fail_flag is None else (
        f"@if exist {windows_path(fail_flag)} (echo %*>> {runs}& exit /b 3)\n")
    with open(os.path.join(bin_dir, "norvexctl.cmd"), "w", newline="\r\n") as f:
        f.write(failing + f"@type {windows_path(controller.events_file)}\n"
                f"@echo %*>> {windows_path(controller.runs_file)}\n")
