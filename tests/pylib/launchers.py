"""How a test runs the program under test: the Linux executable as it is
(Native), or the Windows .exe under Wine in a prefix of its own (Wine). A
scenario shared by the Linux and the Wine tests takes one of them and asks
it for what differs: the command line, file names as the program reads
them, the stop request, where the installation lives and the norvexctl
stand-in on the program's search path."""

import os
import signal
import subprocess

TIMEOUT = 120


class Native:
    """The Linux executable, run directly. Its installation is the folder
    that TREVALON_HOME names; the norvexctl stand-in is a shell script first
    on PATH."""

    name = "Linux"
    # How an administrator or the service manager stops service mode.
    stop_signal = signal.SIGTERM
    stop_notice = b"Received stop signal: terminated"
    # Seconds after which a started program is surely up and running, and
    # the limit for its first status or log line.
    settle = 1.0
    start_limit = 30
    # Whether service mode's standard error stays empty (Wine may add its
    # own notes to it).
    quiet_stderr = True

    def __init__(self, exe, env=None):
        self.exe = exe
        self.env = dict(os.environ) if env is None else env

    def command(self, *args, exe=None):
        return [exe or self.exe, *args]

    def path(self, path):
        """A file name as the program reads it."""
        return path

    def text(self, data):
        """Output written in text mode, as a text with line feeds."""
        return data.decode(errors="replace")

    def run(self, *args, exe=None, env=None, timeout=TIMEOUT):
        """Runs to the end with no input; the output captured."""
        return subprocess.run(self.command(*args, exe=exe), env=self.env if env is None else env,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)

    def popen(self, *args, exe=None, env=None, wrapper=(), **kwargs):
        """Starts with no input; `wrapper` is a command line to run it under."""
        return subprocess.Popen([*wrapper, *self.command(*args, exe=exe)],
                                env=self.env if env is None else env,
                                stdin=subprocess.DEVNULL, **kwargs)

    def home(self, folder):
        """The installation folder for a test that owns `folder`."""
        return folder

    def environment(self, home, bin_dir=None, env=None):
        """The environment of a run on the installation `home`, with the tool
        stand-in of `bin_dir` (when given) found first."""
        env = dict(self.env if env is None else env, TREVALON_HOME=home)
        if bin_dir is not None:
            env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
        return env

    def write_tool(self, controller, bin_dir, fail_flag=None):
        """The norvexctl stand-in that prints `controller`'s events
        (service_runs.ControllerLog), failing while the file `fail_flag`
        exists."""
        return controller.posix_tool(bin_dir, fail_flag)


class Wine(Native):
    """The Windows .exe under Wine, in the prefix that `env` names
    (WINEPREFIX). The installation is fixed at C:\\Program Files\\Trevalon
    in the prefix; the norvexctl stand-in is a .cmd file on WINEPATH."""

    name = "Wine"
    stop_signal = signal.SIGINT  # arrives as Ctrl+C
    stop_notice = b"Received stop signal: interrupt"
    settle = 4.0  # Wine's own start comes first
    start_limit = 60
    quiet_stderr = False

    def __init__(self, exe, prefix, env=None):
        super().__init__(exe, env)
        self.prefix = prefix

    def command(self, *args, exe=None):
        return ["wine", exe or self.exe, *args]

    def path(self, path):
        return _wine_prefix().windows_path(path)

    def text(self, data):
        # The C runtime's text mode ends each line with CR LF on Windows.
        return super().text(data).replace("\r\n", "\n")

    def home(self, folder):
        return _wine_prefix().trevalon(self.prefix)

    def environment(self, home, bin_dir=None, env=None):
        env = dict(self.env if env is None else env)
        if bin_dir is not None:
            env["WINEPATH"] = self.path(bin_dir)
        return env

    def write_tool(self, controller, bin_dir, fail_flag=None):
        os.makedirs(bin_dir, exist_ok=True)
        _wine_prefix().write_controller(bin_dir, controller, fail_flag)
        return os.path.join(bin_dir, "norvexctl.cmd")


def _wine_prefix():
    # Imported when first needed: it reads the Wine test's environment.
    import wine_prefix
    return wine_prefix


def wine_class(cls, tag, pki_folder=None, **env):
    """For a Wine TestCase class: a new prefix (removed at the class's end)
    and the .exe's launcher in it, its environment with `env` added: sets
    cls.tmp, cls.prefix and cls.launcher. With `pki_folder` (a name in
    cls.tmp) also cls.pki, a test PKI whose CA the prefix trusts."""
    wine_prefix = _wine_prefix()
    cls.tmp, cls.prefix, wine_env = wine_prefix.new_prefix(tag)
    cls.addClassCleanup(wine_prefix.remove_prefix, cls.tmp, cls.prefix)
    wine_env.update(env)
    cls.launcher = Wine(os.environ["NORVEX_EXE"], cls.prefix, wine_env)
    if pki_folder:
        import smtp_servers
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, pki_folder))
        wine_prefix.add_root_ca(wine_env, cls.pki.ca_cert)
