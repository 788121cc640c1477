"""The set-up and tear-down that every Linux test of a running notifier
shares: a temporary folder of the test's own holding the controller
stand-in and the notifier's installation (conf, logs, bin/norvexctl), and,
when the test asks, a mail server on loopback. Everything is ended and
removed at the test's end, the notifier first."""

import os
import shutil
import tempfile
import unittest

import launchers
import mail_checks
import service_runs
import smtp_servers


def install(tmp, launcher=None):
    """The controller stand-in and the notifier of one installation in
    `tmp`: (controller, notifier)."""
    launcher = launcher or launchers.Native(os.environ["NORVEX_EXE"])
    controller = service_runs.ControllerLog(os.path.join(tmp, "controller"))
    notifier = service_runs.Notifier(launcher, os.path.join(tmp, "home"), controller)
    return controller, notifier


class NotifierTest:
    """What the service-test bases of both systems (ServiceTestCase here,
    wine_service.WineServiceCase) give each test beside self.controller and
    self.notifier: a mail server and the configuration. self.work is the
    test's own folder."""

    def mail_server(self, **kwargs):
        """A mail server on loopback (smtp_servers.SmtpServer, not started),
        its mails kept in the test's folder."""
        return smtp_servers.SmtpServer(os.path.join(self.work, "mail"), **kwargs)

    def started_mail_server(self, **kwargs):
        """A mail server already running, stopped at the test's end."""
        server = self.mail_server(**kwargs).start()
        self.addCleanup(server.stop)
        return server

    def configure(self, **kwargs):
        """Writes the notifier's corvane.toml (mail_checks.write_config)."""
        mail_checks.write_config(self.notifier.conf, **kwargs)


class ServiceTestCase(NotifierTest, unittest.TestCase):
    """A TestCase whose tests each have self.tmp, self.controller and
    self.notifier (service_runs.Notifier of the Linux executable, not
    started). `tmp_name` names the temporary folder."""

    tmp_name = "service"

    def setUp(self):
        self.tmp = self.work = tempfile.mkdtemp(prefix=f"norvex-{self.tmp_name}-")
        self.addCleanup(shutil.rmtree, self.tmp, ignore_errors=True)
        self.controller, self.notifier = install(self.tmp)
        self.addCleanup(self.notifier.kill)


class InstallationPerTest:
    """For a TestCase whose class sets cls.tmp and cls.launcher (the
    launcher's env being the environment of every run): an installation of
    each test's own (its folder self.dir; under Wine the prefix's fixed
    installation, emptied of the previous test's progress and log when a
    service run starts), with what the scenarios of exim_cases.py and
    exim_oauth_cases.py ask for."""

    count = 0

    def setUp(self):
        type(self).count += 1
        self.dir = os.path.join(self.tmp, f"case{self.count}")
        os.makedirs(self.dir)
        self.home = self.launcher.home(self.dir)
        os.makedirs(os.path.join(self.home, "logs"), exist_ok=True)  # as the installation makes it
        self.env = self.launcher.environment(self.home)

    def case_dir(self, name):
        return os.path.join(self.dir, name)

    def proxy_dir(self):
        return self.case_dir("proxy")

    def configure(self, **kwargs):
        mail_checks.write_config(os.path.join(self.home, "conf"), **kwargs)

    def send(self, tz=None):
        """Runs --test-mail (in the time zone `tz` when given); returns its
        standard error."""
        p = self.launcher.run("--test-mail", env=dict(self.env, **({"TZ": tz} if tz else {})))
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(p.stdout, b"")
        return p.stderr

    def start_service(self, controller):
        """Service mode with `controller` standing in for norvexctl, from no
        progress and no log (a case may serve twice); killed at the test's
        end."""
        notifier = service_runs.Notifier(self.launcher, self.dir, controller)
        for path in (notifier.progress_file, notifier.log_file):
            if os.path.exists(path):
                os.remove(path)
        self.addCleanup(notifier.kill)
        return notifier.start()

    def serve_report(self, controller, last_id):
        """Service mode until the progress file holds `last_id`, then a stop
        in order; returns the log's messages."""
        notifier = self.start_service(controller)
        service_runs.wait_until(lambda: notifier.progress_id() == last_id,
                                service_runs.POLL_LIMIT, "the report's progress")
        self.assertEqual(notifier.stop(), 0)
        return notifier.log()
