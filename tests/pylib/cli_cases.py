"""The command line's texts and a table of argument mixes, shared by the
Linux and the Wine tests of the real executable."""

USAGE_WITHOUT_HELP = (
    b"Usage:\n"
    b"  norvex_mail_notification [flags]\n"
    b"\n"
    b"Flags:\n"
    b"  -s, --service     run routine service\n"
    b"  -t, --test-mail   send test mail\n"
)

USAGE = (
    b"Usage:\n"
    b"  norvex_mail_notification [flags]\n"
    b"\n"
    b"Flags:\n"
    b"  -h, --help        help for norvex_mail_notification\n"
    b"  -s, --service     run routine service\n"
    b"  -t, --test-mail   send test mail\n"
)

HELP = b"Welcome to Trevalon Mail Notification Tool\n\n" + USAGE

DESKTOP_SHELL_NOTICE = (
    b"This is a command line tool.\n\nYou need to open cmd.exe and run it from there.\n"
)

# (arguments, expected stdout, expected stderr); the exit status is 0 for
# all of them. Rows with no output run a mode or nothing: the modes are
# still quiet stand-ins, so they print nothing either.
CASES = [
    # Help, whatever else is set.
    (["-h"], HELP, b""),
    (["--help"], HELP, b""),
    (["-s", "-h"], HELP, b""),
    (["-hs"], HELP, b""),
    (["foo", "--help", "-t"], HELP, b""),
    # Parse failures: the usage with the help line, and no error message.
    (["--bogus"], b"", USAGE),
    (["-x"], b"", USAGE),
    (["-sx"], b"", USAGE),
    (["--service=maybe"], b"", USAGE),
    (["--service="], b"", USAGE),
    (["--service=yes"], b"", USAGE),
    (["-s="], b"", USAGE),
    (["-S"], b"", USAGE),
    (["-h", "--bogus"], b"", USAGE),
    (["-s -t"], b"", USAGE),  # one argument holding a blank
    (["--s\u00e9rvice"], b"", USAGE),
    # Modes, or nothing at all.
    (["-s"], b"", b""),
    (["--service"], b"", b""),
    (["-t"], b"", b""),
    (["--test-mail"], b"", b""),
    (["-st"], b"", b""),
    (["-s", "-t"], b"", b""),
    (["--service=false", "-t"], b"", b""),
    (["-s=0"], b"", b""),
    (["foo"], b"", b""),
    (["foo bar", "\u00fc"], b"", b""),
    # Fullwidth "-x": a positional word. Windows' ANSI argv would carry it
    # best-fitted to "-x", an unknown switch.
    (["\uff0d\uff58"], b"", b""),
    (["-"], b"", b""),
    (["--"], b"", b""),
    (["--", "--bogus", "-h"], b"", b""),
    (["-s", "false"], b"", b""),
]


def show(args):
    return " ".join(repr(a) for a in args) or "(no arguments)"
