#!/usr/bin/env python3
"""The keyboard-only flow of the installed-style program, heard as a screen reader hears it.

The real QX4LANHost against a real qx4sim on loopback, on a private X server, in the
session bus this runs in (dbus-run-session gives it one of its own) with its own
accessibility bus. Keys go by XTEST to the window that has the X input focus; every step
reads back, over AT-SPI, what a screen reader announces: the name, role and states of the
object that took the focus, and the live view's description.

Every wait is for an AT-SPI or X event that shows the step done; the bound on each is a
hang guard only.

usage: dbus-run-session -- screen_reader_flow.py QX4LANHost qx4sim
"""

import os
import re
import subprocess
import sys
import tempfile
import time
import urllib.request

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from Xlib import X  # noqa: E402
from Xlib import error as xerror  # noqa: E402
from Xlib import display as xdisplay  # noqa: E402

HANG_GUARD_S = 300  # only a hung program or bus gets here
MOST_TABS = 80  # more than the window has controls


class FlowFailed(Exception):
    pass


def start_xvfb():
    """A private X server on a display it picks itself; returns (process, ':N')."""
    r, w = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x1024x24", "-nolisten", "tcp"],
        pass_fds=(w,))
    os.close(w)
    with os.fdopen(r) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise FlowFailed("Xvfb did not start")
    return server, ":" + number


def start_simulator(sim):
    """qx4sim on loopback; returns (process, TCP port, HTTP port)."""
    p = subprocess.Popen(
        [sim, "--bind", "127.0.0.1", "--port", "0", "--udp-port", "0", "--http-port", "any",
         "--rate", "50"], stdout=subprocess.PIPE, text=True)
    first = p.stdout.readline()
    ports = re.search(r"TCP port (\d+), UDP port \d+, HTTP port (\d+)", first)
    if ports is None:
        raise FlowFailed("qx4sim said: " + first)
    return p, ports.group(1), ports.group(2)


def curtain_page(http_port):
    with urllib.request.urlopen(f"http://127.0.0.1:{http_port}/", timeout=HANG_GUARD_S) as page:
        return page.read().decode()


def curtain_row(page, name):
    row = re.search(rf"<tr><th>{re.escape(name)}</th><td>([^<]*)</td></tr>", page)
    return row.group(1) if row else None


class FocusGiver:
    """What a desktop's window manager does for the keyboard, on a display that has none:
    a window that appears takes the input focus; when it goes, the one under it gets it
    back."""

    def __init__(self, name):
        self.display = xdisplay.Display(name)
        self.display.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.stack = []

    def fileno(self):
        return self.display.fileno()

    def handle(self):
        while self.display.pending_events():
            e = self.display.next_event()
            if e.type == X.MapNotify and not e.override:
                self.stack.append(e.window.id)
                self.give(e.window.id)
            elif e.type in (X.UnmapNotify, X.DestroyNotify) and e.window.id in self.stack:
                self.stack.remove(e.window.id)
                if self.stack:
                    self.give(self.stack[-1])

    def give(self, window):
        # A window that went again at once is no one's to focus.
        gone = xerror.CatchError(xerror.BadWindow, xerror.BadMatch)
        self.display.create_resource_object("window", window).set_input_focus(
            X.RevertToParent, X.CurrentTime, onerror=gone)
        self.display.flush()

    def give_back(self):
        """Focus to the top window again, as a click on its title bar would."""
        if self.stack:
            self.give(self.stack[-1])


class ScreenReader:
    """Follows the focus the way a screen reader does, from the focus events."""

    def __init__(self, focus_giver):
        self.loop = GLib.MainLoop()
        self.focus = None
        self.focus_events = 0
        self.events = 0
        self.condition = None
        self.met = False
        self.focus_giver = focus_giver
        GLib.io_add_watch(focus_giver.fileno(), GLib.IO_IN, self._on_x)
        self.listener = Atspi.EventListener.new(self._on_event)
        for kind in ("object:state-changed", "object:property-change", "object:children-changed",
                     "object:text-changed", "object:selection-changed", "window"):
            self.listener.register(kind)

    def _on_x(self, *_):
        self.focus_giver.handle()
        return True

    def _on_event(self, event):
        if event.type.startswith("object:state-changed:focused") and event.detail1:
            self.focus = event.source
            self.focus_events += 1
        self.events += 1
        if self.condition is not None and not self.met and self.condition():
            self.met = True
            self.loop.quit()

    def until(self, what, condition):
        """Returns once `condition` holds; it is checked again at every event."""
        self.focus_giver.handle()
        # A check asks the program and so can take in events itself: check again
        # until one passes with none.
        self.condition, self.met = condition, False
        seen = -1
        while not self.met and seen != self.events:
            seen = self.events
            self.met = condition()
        if not self.met:
            expired = []

            def expire():
                expired.append(True)
                self.loop.quit()
                return False

            guard = GLib.timeout_add_seconds(HANG_GUARD_S, expire)
            self.loop.run()
            if not expired:
                GLib.source_remove(guard)
        self.condition = None
        if not self.met:
            raise FlowFailed(f"never seen: {what}; the focus is on {describe(self.focus)}")
        print(f"seen: {what} {time.monotonic():.1f}", flush=True)


def states(obj):
    return obj.get_state_set()


def has(obj, *wanted):
    s = states(obj)
    return all(s.contains(w) for w in wanted)


def describe(obj):
    if obj is None:
        return "nothing"
    try:
        names = [Atspi.StateType(s).value_nick for s in states(obj).get_states()]
        return f"{obj.get_role_name()} {obj.get_name()!r} [{', '.join(names)}]"
    except GLib.Error as e:
        return f"a gone object ({e.message})"


def find(root, role, name):
    """The first object below `root` with this role and name, depth first."""
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role() == role and child.get_name() == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def labels(root):
    found = []
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child is not None:
            if child.get_role() == Atspi.Role.LABEL:
                found.append(child.get_name())
            found += labels(child)
    return found


def within(obj, ancestor):
    """True when `obj` lies below `ancestor` in the tree."""
    while obj is not None:
        obj = obj.get_parent()
        if obj is not None and obj.get_role() == ancestor.get_role() and \
                obj.get_name() == ancestor.get_name() and \
                obj.get_index_in_parent() == ancestor.get_index_in_parent():
            return True
    return False


def labelled_by(obj):
    names = []
    for relation in obj.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def text_of(obj):
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


class Flow:
    def __init__(self, program, sim, home, display):
        self.failures = []
        self.focus_giver = FocusGiver(display)
        self.reader = ScreenReader(self.focus_giver)
        self.sim, self.tcp_port, self.http_port = start_simulator(sim)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="en_US.UTF-8",
                   QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu")  # no GPU to hand the engine
        # Qt's own look and English, whatever desktop and language this machine has.
        for name in ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "LC_ALL",
                     "LC_MESSAGES", "LANGUAGE"):
            env.pop(name, None)
        # Every per-user file in the temporary home.
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            env[name] = os.path.join(home, name)
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        # A sanitizer build only: the distribution's browser engine frees some objects with
        # another size than it made them, and on a real X server it unloads the display's GL
        # driver before exit, so the blocks it keeps have stacks in no module. The in-process
        # tests keep the leak checks of the program's own code.
        env["ASAN_OPTIONS"] = ":".join(
            filter(None, ["new_delete_type_mismatch=0:detect_leaks=0", env.get("ASAN_OPTIONS")]))
        # A thread-sanitizer build only: what the uninstrumented libraries do among themselves.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "screen_reader_flow.tsan")
        env["TSAN_OPTIONS"] = ":".join(
            filter(None, ["ignore_noninstrumented_modules=1:die_after_fork=0",
                          "suppressions=" + suppressions, env.get("TSAN_OPTIONS")]))
        self.program = subprocess.Popen([program], env=env)

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)
            print("FAILED: " + what, file=sys.stderr)

    def press(self, *keys):
        subprocess.run(["xdotool", "key", *keys], check=True, timeout=HANG_GUARD_S)

    def type(self, text):
        subprocess.run(["xdotool", "type", text], check=True, timeout=HANG_GUARD_S)

    def focused_is(self, name, role=None):
        f = self.reader.focus
        return (f is not None and f.get_name() == name and has(f, Atspi.StateType.FOCUSED) and
                (role is None or f.get_role() == role))

    def tab_to(self, name, back=False):
        """Tab until the control named `name` has the focus."""
        for _ in range(MOST_TABS):
            if self.focused_is(name):
                return
            seen = self.reader.focus_events
            self.press("shift+Tab" if back else "Tab")
            self.reader.until("the focus moving on", lambda: self.reader.focus_events > seen)
        raise FlowFailed(f"Tab never reached {name!r}")

    def view_says(self, start):
        return self.view.get_description().startswith(start)

    def run(self):
        r = self.reader
        # The program's window and its focus, as a screen reader first hears them.
        r.until("the window", lambda: self.app_frame() is not None)
        r.until("the focus on Connect", lambda: self.focused_is("Connect", Atspi.Role.PUSH_BUTTON))
        self.check(has(r.focus, Atspi.StateType.ENABLED, Atspi.StateType.FOCUSABLE),
                   "Connect is enabled: " + describe(r.focus))
        self.view = find(self.frame, Atspi.Role.IMAGE, "Light curtain")
        if self.view is None:
            raise FlowFailed("no live view named 'Light curtain'")
        self.check(self.view.get_description() == "Off line.",
                   "the view says off line: " + self.view.get_description())

        self.tab_to("Port")
        self.check(r.focus.get_role() == Atspi.Role.TEXT and has(r.focus, Atspi.StateType.EDITABLE),
                   "Port is an editable text: " + describe(r.focus))
        self.press("ctrl+a")
        self.type(self.tcp_port)
        port = r.focus
        r.until("the port typed", lambda: text_of(port) == self.tcp_port)

        self.tab_to("Connect")
        self.press("space")
        r.until("the focus on Disconnect", lambda: self.focused_is("Disconnect"))
        r.until("the view on line", lambda: self.view_says("On line."))

        self.tab_to("Configure")
        self.press("space")
        r.until("the focus on End", lambda: self.focused_is("End"))
        r.until("the view configuring", lambda: self.view_says("Configuring"))

        self.tab_to("Output delay (ms)")
        delay = r.focus
        self.check(has(delay, Atspi.StateType.ENABLED, Atspi.StateType.EDITABLE),
                   "the delay can be edited: " + describe(delay))
        self.press("ctrl+a")
        self.type("42")
        r.until("the delay typed", lambda: text_of(delay) == "42")
        # The next stop, a list, is named by its choice; its label comes by relation.
        seen = r.focus_events
        self.press("Tab")
        r.until("the focus on Measure 1", lambda: r.focus_events > seen)
        measure = r.focus
        self.check(measure.get_role() == Atspi.Role.COMBO_BOX and
                   measure.get_name() == "Beams Status Array" and
                   labelled_by(measure) == ["Measure 1"], "the Measure 1 list: " + describe(measure))

        self.tab_to("Upload")
        self.press("space")
        # This curtain's configuration asks for a longer scan cycle: the program asks first.
        self.answer_yes("This configuration exceeds 20ms/scan cycle.\nDo you wish to continue?")

        self.tab_to("End")
        self.press("space")
        self.answer_yes("Close configuration session?")
        r.until("the focus back on Configure", lambda: self.focused_is("Configure"))
        r.until("the view on line again", lambda: self.view_says("On line."))
        page = curtain_page(self.http_port)
        self.check(curtain_row(page, "Session") == "running", "the curtain's session ended")
        record = curtain_row(page, "Record") or ""
        self.check(record.split()[-1:] == ["2A"], "the curtain's record took the delay: " + record)

        self.tab_to("Disconnect")
        self.press("space")
        r.until("the focus back on Connect", lambda: self.focused_is("Connect"))
        r.until("the view off line", lambda: self.view_says("Off line."))

        # The tab strip, and through it the browser pane.
        self.tab_to("Measures, Configuration")
        self.check(r.focus.get_role() == Atspi.Role.PAGE_TAB_LIST, "the strip is a tab list")
        self.press("Right")
        strip = r.focus
        r.until("the Configuration tab chosen",
                lambda: has(strip.get_child_at_index(1), Atspi.StateType.SELECTED))
        # The browser engine's first start takes the X input focus from a display with
        # no window manager; a desktop's window manager gives it back, as here.
        if not has(self.frame, Atspi.StateType.ACTIVE):
            self.focus_giver.give_back()
        r.until("the window active again", lambda: has(self.frame, Atspi.StateType.ACTIVE))
        tab = strip.get_child_at_index(1)
        self.check(tab.get_name() == "Configuration" and tab.get_role() == Atspi.Role.PAGE_TAB,
                   "the second tab: " + describe(tab))
        self.check(has(tab, Atspi.StateType.FOCUSED), "the chosen tab has the focus: " + describe(tab))
        self.check(not has(strip.get_child_at_index(0), Atspi.StateType.SELECTED),
                   "Measures is no longer chosen")
        self.check(not has(self.view, Atspi.StateType.SHOWING), "the live view gave way")
        browser = self.browser()
        self.check(browser is not None and has(browser, Atspi.StateType.SHOWING),
                   "the browser pane shows: " + describe(browser))
        for _ in range(MOST_TABS):
            if browser is None or within(r.focus, browser):
                break
            seen = r.focus_events
            self.press("shift+Tab")
            r.until("the focus moving on", lambda: r.focus_events > seen)
        self.check(browser is not None and within(r.focus, browser),
                   "the browser pane is reached with the keyboard: " + describe(r.focus))
        # What the pane shows is read out too: the start page, its title and heading.
        if browser is not None:
            r.until("the start page in the tree", lambda: find(
                browser, Atspi.Role.DOCUMENT_WEB, "QX4LAN Host - Getting started") is not None)
            start = find(browser, Atspi.Role.DOCUMENT_WEB, "QX4LAN Host - Getting started")
            self.check(find(start, Atspi.Role.HEADING, "Welcome to QX4LAN Host") is not None,
                       "the start page's heading is read out")

        # Exit through the drawn menu: F10, then up to its last item.
        self.press("F10")
        menu = find(self.frame, Atspi.Role.POPUP_MENU, "File")
        if menu is None:
            raise FlowFailed("no File menu in the tree")
        r.until("the File menu open", lambda: has(menu, Atspi.StateType.SHOWING))
        self.press("Up")
        r.until("Exit chosen", lambda: self.focused_is("Exit", Atspi.Role.MENU_ITEM) and
                within(r.focus, menu))
        self.press("Return")
        code = self.program.wait(timeout=HANG_GUARD_S)
        self.check(code == 0, f"the program ended with {code}")

    def answer_yes(self, question):
        """Hears the question that took the focus, then answers it as a user does."""
        r = self.reader
        r.until("a question's focus", lambda: self.in_dialog(r.focus))
        box = self.dialog_of(r.focus)
        self.check(find(box, Atspi.Role.LABEL, question) is not None,
                   f"{question!r} is read out in {describe(box)}: " + ", ".join(
                       repr(text) for text in labels(box)))
        self.tab_to("Yes")
        self.check(r.focus.get_role() == Atspi.Role.PUSH_BUTTON, "Yes is a button")
        self.press("space")
        r.until("the question gone", lambda: not self.in_dialog(r.focus))

    def app_frame(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_process_id() != self.program.pid:
                continue
            # Read what the program says now, never what an earlier call kept.
            app.set_cache_mask(Atspi.Cache.NONE)
            for k in range(app.get_child_count()):
                frame = app.get_child_at_index(k)
                if frame is not None and frame.get_role() == Atspi.Role.FRAME and \
                        has(frame, Atspi.StateType.SHOWING):
                    self.frame = frame
                    return frame
        return None

    def dialog_of(self, obj):
        while obj is not None and obj.get_role() not in (Atspi.Role.DIALOG, Atspi.Role.ALERT):
            obj = obj.get_parent()
        return obj

    def in_dialog(self, obj):
        return obj is not None and has(obj, Atspi.StateType.FOCUSED) and \
            self.dialog_of(obj) is not None

    def browser(self):
        return find(self.frame, Atspi.Role.FILLER, "Configuration")

    def stop(self):
        for p in (self.program, self.sim):
            if p.poll() is None:
                p.kill()
                p.wait()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, sim = sys.argv[1:]
    with tempfile.TemporaryDirectory() as home:
        # The accessibility bus keeps its socket in the runtime folder.
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        server, display = start_xvfb()
        os.environ["DISPLAY"] = display
        flow = None
        try:
            if Atspi.init() < 0:
                raise FlowFailed("AT-SPI did not start")
            flow = Flow(program, sim, home, display)
            flow.run()
        except FlowFailed as e:
            print("FAILED: " + str(e), file=sys.stderr)
            return 1
        finally:
            if flow is not None:
                flow.stop()
            server.terminate()
            server.wait()
        return 1 if flow.failures else 0


if __name__ == "__main__":
    sys.exit(main())
