"""Service-mode scenarios around the notifier's life that the Linux and the
Wine tests share: many starts and stops, a second instance on one
installation, and a notifier killed while the tool runs.

The TestCase has self.controller, self.notifier (service_runs.Notifier, its
launcher saying how to run the program), mail_server(**kwargs) and
configure(**kwargs): service_case.ServiceTestCase or
wine_service.WineServiceCase."""

import subprocess

import service_runs

START = "Trevalon Mail Notification Start"
END = "Trevalon Mail Notification End"
WAITING = "Another instance holds {}: waiting for it to end"


class LifecycleScenarios:
    def spawn(self, **kwargs):
        """One more notifier in service mode on the same installation, its
        console thrown away unless `kwargs` say otherwise; killed at the
        test's end."""
        streams = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        proc = self.notifier.launcher.popen("--service", env=self.notifier.env,
                                            **dict(streams, **kwargs))
        self.addCleanup(lambda: proc.poll() is None and (proc.kill(), proc.wait()))
        return proc

    def every_stop_ends_in_order(self, cycles, stops, mail_first):
        """`cycles` starts, each stopped in order by the next of `stops`; with
        `mail_first` the first run mails an event before its stop. Each run
        ends with status 0 and "End" as its last log line."""
        launcher = self.notifier.launcher
        server = None
        if mail_first:
            self.controller.add("Physical disk 2 failed")
            server = self.mail_server().start()
            self.addCleanup(server.stop)
            self.configure(mails=["admin@example.com"], sender="raid@example.com",
                           host="127.0.0.1", port=server.port)
        for cycle in range(cycles):
            self.notifier.start()
            if mail_first and cycle == 0:
                until, limit = (lambda: self.notifier.progress_id() == 1), service_runs.POLL_LIMIT
            else:
                until = lambda: self.notifier.log().count(START) > cycle  # noqa: E731
                limit = launcher.start_limit if not mail_first else service_runs.POLL_LIMIT
            service_runs.wait_until(until, limit, f"start {cycle}")
            try:
                status = self.notifier.stop(stops[cycle % len(stops)], timeout=60)
            except subprocess.TimeoutExpired:
                self.fail(f"cycle {cycle}: no end after the stop")
            stderr = self.notifier.stderr()
            self.assertEqual(status, 0, f"cycle {cycle}: {stderr!r}")
            if launcher.quiet_stderr:
                self.assertEqual(stderr, b"", f"cycle {cycle}")
            else:
                self.assertNotIn(b"Unhandled", stderr, f"cycle {cycle}")
            self.assertEqual(self.notifier.log()[-1], END, f"cycle {cycle}")
        if server:
            self.assertEqual(len(server.messages()), 1)

    def second_instance_waits_then_takes_over(self, lock_text, check_pollers):
        """A second notifier waits for the first's lock (logging `lock_text`
        as the lock's name once) and takes over at its stop: every event
        mailed once, in two reports. check_pollers(first, second, runs)
        checks who ran the tool, `runs` being how many runs the controller
        log counted between the second's start and the first's end."""
        launcher = self.notifier.launcher
        waiting = WAITING.format(lock_text)
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        with self.mail_server() as server:
            self.configure(mails=["admin@example.com"], sender="raid@example.com",
                           host="127.0.0.1", port=server.port)
            first = self.spawn()
            self.assertEqual(len(server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)), 1)
            second = self.spawn()
            service_runs.wait_until(lambda: waiting in self.notifier.log(), launcher.start_limit,
                                    "the second instance to wait")
            runs_before = len(self.controller.runs())
            self.controller.add("Physical disk 2 failed")
            first.send_signal(launcher.stop_signal)
            self.assertEqual(first.wait(launcher.start_limit), 0)
            runs_of_first = len(self.controller.runs())
            msgs = server.wait_for_messages(2, timeout=service_runs.POLL_LIMIT)
            second.send_signal(launcher.stop_signal)
            self.assertEqual(second.wait(launcher.start_limit), 0)
        self.assertEqual([service_runs.reported_details(m["data"]) for m in msgs],
                         [["Patrol read started", "Virtual disk 1 is degraded"],
                          ["Physical disk 2 failed"]])
        check_pollers(first, second, runs_of_first - runs_before)
        log = self.notifier.log()
        self.assertEqual(log.count(waiting), 1)
        self.assertEqual(log.count(END), 2)
        self.assertEqual(self.notifier.progress_id(), 3)

    def killed_notifier_takes_the_tool_with_it(self, tool_running):
        """A notifier killed (no stop in order) while the tool hangs ends the
        tool too. The stand-in hangs already; tool_running() tells whether it
        runs."""
        self.configure(mails=["admin@example.com"], host="127.0.0.1", port=25)
        proc = self.spawn()
        service_runs.wait_until(tool_running, service_runs.POLL_LIMIT, "the tool to run")
        proc.kill()  # as SIGKILL, TerminateProcess or a crash
        proc.wait()
        service_runs.wait_until(lambda: not tool_running(), self.notifier.launcher.start_limit,
                                "the tool to end")
