#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader meets on the accessibility bus, through Qt's own bridge.

Run inside a private session bus (dbus-run-session): starts a virtual display and the
accessibility bus, then each program of the group with accessibility on, and reads names,
values, texts and events as a screen reader does. Every wait is for an event, with a deadline.

usage: accessibility_bus_test.py GROUP BINARY_DIR
"""

import os
import warnings
import signal
import subprocess
import sys
import time

import servers
from servers import Failure

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# Roles are compared by their enum: the bus's names for them differ between releases.
Role = Atspi.Role

warnings.filterwarnings('ignore', category=DeprecationWarning)  # libatspi's older calls are Qt's

DEADLINE = 15  # seconds for any one awaited event
START_DEADLINE = 60  # for a program to reach the bus, sanitized and on a busy machine
TAB, SHIFT, DOWN, RETURN, SPACE = 23, 50, 116, 36, 65  # key codes of the virtual display's keymap


def role_of(role):
    return role.value_nick if role is not None else '?'


def check(condition, message):
    if not condition:
        raise Failure(message)


# Events, as the listener hears them.

class Heard:
    def __init__(self, event):
        self.type = event.type
        self.source = event.source
        self.detail1 = event.detail1
        try:
            self.role = event.source.get_role()
            self.name = event.source.get_name()
        except GLib.Error:
            self.role, self.name = None, '?'
        data = event.any_data
        self.data = data if isinstance(data, (str, int)) else ''
        if event.type == 'object:property-change:accessible-description':
            try:  # Qt's bridge sends the change without the new text
                self.data = event.source.get_description()
            except GLib.Error:
                self.data = '?'

    def __repr__(self):
        return '%s %s %r %r' % (self.type, role_of(self.role), self.name, self.data)


heard = []
listener = Atspi.EventListener.new(lambda event: heard.append(Heard(event)))


def listen():
    for kind in ('object:', 'focus:', 'window:'):
        listener.register(kind)

# The main loop wakes at least this often, so that conditions read from the bus are seen too.
GLib.timeout_add(50, lambda: True)


def dispatch_pending():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, seconds=DEADLINE):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        dispatch_pending()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure('no %s within %d s; heard: %s' % (what, seconds, heard[-12:]))
        context.iteration(True)


def wait_heard(what, matches, since=0):
    def found():
        return next((e for e in heard[since:] if matches(e)), None)
    return wait_for(what, found)


# The tree.

def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.get_role() == role and (name is None or node.get_name() == name):
            return node
    raise Failure('no %s named %r under %s' % (role_of(role), name, root.get_name()))


def items_of(combo):
    # Qt's bridge sends no children-changed for a list's model, so the client's cache of the
    # children is dropped first.
    combo.clear_cache()
    return [node.get_name() for node in walk(find(combo, Role.LIST)) if node.get_role() == Role.LIST_ITEM]


def text_of(node):
    text = node.get_text_iface()
    check(text is not None, '%s %r has no text' % (role_of(node.get_role()), node.get_name()))
    # Through the interface: newer bindings give the accessible a get_text of its own.
    return Atspi.Text.get_text(text, 0, -1)


def press(node):
    """As a screen reader presses: Qt animates the click, which lands a moment after the call."""
    action = node.get_action_iface()
    check(action is not None, '%r has no action' % node.get_name())
    action.do_action(0)


def key(code, shifted=False):
    if shifted:
        Atspi.generate_keyboard_event(SHIFT, None, Atspi.KeySynthType.PRESS)
    Atspi.generate_keyboard_event(code, None, Atspi.KeySynthType.PRESSRELEASE)
    if shifted:
        Atspi.generate_keyboard_event(SHIFT, None, Atspi.KeySynthType.RELEASE)


def focus_on(node):
    if not node.get_state_set().contains(Atspi.StateType.FOCUSED):
        since = len(heard)
        check(node.get_component_iface().grab_focus(), '%r took no focus' % node.get_name())
        focused_on(node.get_role(), node.get_name(), since)


def focused_on(role, name, since):
    return wait_heard('focus on %s %r' % (role_of(role), name),
                      lambda e: e.type == 'focus:' and e.role == role and e.name == name, since)


def announced(e):
    """What screen readers present wherever the focus is: Qt's announcement where it has one, else
    the notice showing with its text."""
    if e.type == 'object:announcement':
        return e.data
    if e.type == 'object:state-changed:showing' and e.role == Role.NOTIFICATION and e.detail1 == 1:
        return e.name
    return None


def said(text, since):
    return wait_heard('announcement %r' % text, lambda e: announced(e) == text, since)


def announcements(since):
    return [announced(e) for e in heard[since:] if announced(e) is not None]


# The session: a virtual display, the accessibility bus, one program at a time.

class Session:
    def __init__(self, binary_dir):
        self.binary_dir = binary_dir
        self.servers = servers.Session()  # the display and the bus launcher, ended by process id
        os.environ['DISPLAY'] = self.servers.xvfb()
        self.servers.start(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
        self.programs = []
        # Nothing may ask for the accessibility bus before its launcher owns its name: the session
        # bus would start another.
        owned = []
        watch = Gio.bus_watch_name(Gio.BusType.SESSION, 'org.a11y.Bus', Gio.BusNameWatcherFlags.NONE,
                                   lambda *_: owned.append(True), None)
        wait_for('the accessibility bus', lambda: owned)
        Gio.bus_unwatch_name(watch)
        listen()

    def start(self, program):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
        process = subprocess.Popen([os.path.join(self.binary_dir, program)], env=environment)
        self.programs.append(process)

        def registered():
            check(process.poll() is None, '%s ended with status %s before it reached the bus' %
                  (program, process.returncode))
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == process.pid and app.get_child_count() > 0:
                    frame = app.get_child_at_index(0)
                    if frame.get_state_set().contains(Atspi.StateType.SHOWING):
                        return app
            return None
        app = wait_for(program + ' on the bus', registered, START_DEADLINE)
        frame = app.get_child_at_index(0)
        since = len(heard)
        check(frame.get_component_iface().grab_focus(), program + "'s window took no focus")
        wait_heard(program + "'s window active", lambda e: e.type == 'window:activate', since)
        return app, frame

    def stop(self, process):
        process.send_signal(signal.SIGTERM)
        process.wait(DEADLINE)

    def close(self):
        for process in self.programs:
            if process.poll() is None:
                self.stop(process)
        self.servers.close()


# The checks, a group of programs each.

def window_is_a_frame(session, program, caption):
    app, frame = session.start(program)
    check(frame.get_role() == Role.FRAME, '%s: window role %s' % (program, role_of(frame.get_role())))
    check(frame.get_name() == caption, '%s: window named %r' % (program, frame.get_name()))
    return app, frame


def combo_boxes(session):
    for program, name, text in [('facultycombo', 'Faculties', 'Combo1'), ('textstyler', 'Size', '6')]:
        app, frame = session.start(program)
        combo = find(frame, Role.COMBO_BOX)
        check(combo.get_name() == name, '%s: combo box named %r' % (program, combo.get_name()))
        check(text_of(find(combo, Role.TEXT)) == text, '%s: combo box text' % program)
        check(text_of(combo) == text, '%s: combo box reads %r' % (program, text_of(combo)))
        check(find(combo, Role.LIST).get_name() == name, '%s: its drop-down list unnamed' % program)
        # The name stays whatever is typed or picked. What it shows is its own text, which review
        # reads; its field is not named, so that it is not heard as holding its name when empty.
        field = find(combo, Role.TEXT)
        for typed in ('typed', ''):
            field.get_editable_text_iface().set_text_contents(typed)
            dispatch_pending()
            check(combo.get_name() == name, '%s: combo box renamed %r' % (program, combo.get_name()))
            check(text_of(combo) == typed, '%s: combo box reads %r' % (program, text_of(combo)))
            check(field.get_name() == '', '%s: its field named %r' % (program, field.get_name()))
        session.stop(session.programs[-1])


def keyed(frame, button, next_role, next_name):
    """What is heard while Space presses the button, other than the focus moving on by Tab to the
    next control: Tab's focus event comes after all that the click sent."""
    since = len(heard)
    find(frame, Role.PUSH_BUTTON, button).get_component_iface().grab_focus()
    focused_on(Role.PUSH_BUTTON, button, since)
    since = len(heard)
    key(SPACE)
    key(TAB)
    focused_on(next_role, next_name, since)
    return [e for e in heard[since:] if e.type not in ('focus:', 'object:state-changed:focused')
            or e.name not in (button, next_name)]


def notices_apart(during):
    """What the form's notice told among events heard, and the events that are not the notice's."""
    return ([announced(e) for e in during if announced(e) is not None],
            [e for e in during if e.role != Role.NOTIFICATION and e.type != 'object:announcement'])


def removing_passes_through_no_other_item(session):
    app, frame = window_is_a_frame(session, 'facultycombo', 'Form1')
    combo = find(frame, Role.COMBO_BOX, 'Faculties')
    field = find(combo, Role.TEXT)
    for item in ['Eng', 'Med', 'Pha']:  # the focus starts in the combo box
        since = len(heard)
        key(DOWN)
        wait_heard('the pick of ' + item, lambda e: e.type == 'object:text-changed:insert'
                   and e.data == item, since)
    told, during = notices_apart(keyed(frame, 'Remove', Role.PUSH_BUTTON, 'Clear'))
    check(not during, 'removing Pha was heard as: %s' % during)
    check(told == ['Faculties 4 items'], 'removing Pha was told as: %s' % told)
    check(text_of(field) == 'Pha', 'the field lost its text: %r' % text_of(field))
    items = items_of(combo)
    check(items == ['Eng', 'Med', 'Edu', 'Sci'], 'items after the removal: %s' % items)
    return app, frame


def printed_lines_are_text(frame):
    surface = find(frame, Role.LABEL, 'Printed')
    check(text_of(surface) == '', 'printed text at start: %r' % text_of(surface))
    # It shows from the start: a screen reader that met it hidden would keep it hidden.
    check(surface.get_state_set().contains(Atspi.StateType.SHOWING), 'an empty print surface hides')
    for lines in (['Med'], ['Med', 'Med']):
        since = len(heard)
        press(find(frame, Role.PUSH_BUTTON, 'Print To Form'))
        wait_heard('the printed line as text', lambda e: e.type == 'object:text-changed:insert'
                   and e.role == Role.LABEL and e.name == 'Printed', since)
        said('Med', since)
        check(text_of(surface) == '\n'.join(lines), 'printed text: %r' % text_of(surface))
        check(surface.get_state_set().contains(Atspi.StateType.SHOWING), 'the print surface does not show')
    text = surface.get_text_iface()
    line = text.get_text_at_offset(4, Atspi.TextBoundaryType.LINE_START)
    check(line.content.rstrip('\n') == 'Med' and line.start_offset == 4, 'second line: %r' % line.content)
    # Each line keeps to its own row, its end included, so that review reads the lines apart.
    rows = []
    for offset in (0, 4):
        line = text.get_text_at_offset(offset, Atspi.TextBoundaryType.LINE_START)
        rows.append(Atspi.Text.get_range_extents(text, line.start_offset, line.end_offset,
                                                 Atspi.CoordType.SCREEN))
    check(rows[0].y + rows[0].height <= rows[1].y, 'the first line reaches into the second: %s' %
          [(r.y, r.height) for r in rows])


def error_box_speaks_plainly(app, frame):
    remove = find(frame, Role.PUSH_BUTTON, 'Remove')
    since = len(heard)
    remove.get_component_iface().grab_focus()
    focused_on(Role.PUSH_BUTTON, 'Remove', since)
    since = len(heard)
    key(SPACE)  # nothing is selected
    focused_on(Role.PUSH_BUTTON, 'OK', since)
    box = wait_for('the error box', lambda: app.get_child_at_index(1) if app.get_child_count() > 1 else None)
    texts = [node.get_name() for node in walk(box) if node.get_role() == Role.LABEL]
    wanted = 'Nothing is selected in the Faculties combo box, so there is no item to remove. Select an item first.'
    check(wanted in texts, 'the error box says %s' % texts)
    key(RETURN)
    wait_for('the error box to close', lambda: app.get_child_count() == 1)
    since = len(heard)
    frame.get_component_iface().grab_focus()  # no window manager gives the form back its activation
    wait_heard("the form's window active again", lambda e: e.type == 'window:activate', since)


def adding_to_an_empty_list_passes_through_no_item(frame):
    combo = find(frame, Role.COMBO_BOX, 'Faculties')
    told, _ = notices_apart(keyed(frame, 'Clear', Role.COMBO_BOX, 'Faculties'))
    check(told == ['Faculties no items'], 'clearing was told as: %s' % told)
    # QComboBox selects the first item added, the host not
    told, during = notices_apart(keyed(frame, 'Add', Role.PUSH_BUTTON, 'Print To Form'))
    check(not during, 'adding Com was heard as: %s' % during)
    check(told == ['Faculties 1 item'], 'adding Com was told as: %s' % told)
    items = items_of(combo)
    check(items == ['Com'], 'items after Clear and Add: %s' % items)


def faculty_list(session):
    app, frame = removing_passes_through_no_other_item(session)
    printed_lines_are_text(frame)
    error_box_speaks_plainly(app, frame)
    adding_to_an_empty_list_passes_through_no_item(frame)
    session.stop(session.programs[-1])
    quiz_list_tells_its_current_item(session)


def current_item_told(item, since):
    """The list takes the focus, and then its current item is told: the item's focus comes last."""
    entered = heard.index(focused_on(Role.LIST, 'Faculties', since))
    told = heard.index(focused_on(Role.LIST_ITEM, item, entered))
    later = [e for e in heard[told + 1:] if e.type == 'focus:']
    check(not later, 'after %s the focus went on to %s' % (item, later))


def box_appeared(e):
    return e.role == Role.ALERT and (e.type == 'window:activate'
                                  or e.type == 'object:state-changed:showing' and e.detail1 == 1)


def items_told(since):
    return [e.name for e in heard[since:] if e.type == 'focus:' and e.role == Role.LIST_ITEM]


def quiz_list_tells_its_current_item(session):
    app, frame = window_is_a_frame(session, 'facultyquiz', 'Form1')
    # The focus starts on Add; Shift+Tab twice goes by the index field into the list, where nothing
    # is selected and so no item is told; the first Down selects the first item.
    since = len(heard)
    key(TAB, True)
    focused_on(Role.TEXT, 'Index', since)
    since = len(heard)
    key(TAB, True)
    focused_on(Role.LIST, 'Faculties', since)
    moves = [(DOWN, 'Eng'), (DOWN, 'Med')]
    # Each move asks the quiz in a box of its own, once the move's item is told: a box that came
    # first would take the focus before a screen reader had said the item.
    for move, item in moves:
        quiz_answered(app, frame, move, item, since)
        since = len(heard)
        frame.get_component_iface().grab_focus()  # no window manager gives the form back its activation
        current_item_told(item, since)
        since = len(heard)
    # Removing the selected item leaves nothing selected: back in the list, no item is told or
    # marked, and Down selects the first again.
    press(find(frame, Role.PUSH_BUTTON, 'Remove'))
    wait_for('Med removed', lambda: list_items(frame) == ['Eng', 'Pha', 'Edu', 'Sci'])
    since = len(heard)
    key(TAB)
    focused_on(Role.TEXT, 'Index', since)
    since = len(heard)
    key(TAB, True)
    focused_on(Role.LIST, 'Faculties', since)
    quiz_answered(app, frame, DOWN, 'Eng', since)


def list_items(frame):
    """The list's item texts; None while an item read goes away under the reading."""
    listed = find(frame, Role.LIST, 'Faculties')
    listed.clear_cache()
    try:
        return [node.get_name() for node in walk(listed) if node.get_role() == Role.LIST_ITEM]
    except GLib.Error:
        return None


def quiz_answered(app, frame, move, item, since):
    """The move selects and tells item, the only item told since since, before the quiz's box,
    which is answered."""
    key(move)
    box = heard.index(wait_heard('the box of the quiz', box_appeared, since))
    focus = heard.index(focused_on(Role.LIST_ITEM, item, since))
    selected = heard.index(wait_heard('the selection of ' + item, lambda e: e.type ==
                                      'object:state-changed:selected' and e.name == item
                                      and e.detail1 == 1, since))
    check(focus < box and selected < box, 'the box came before %s was told: %s'
          % (item, heard[since:box + 1]))
    check(items_told(since) == [item], 'items told since the list took the focus: %s' % items_told(since))
    focused_on(Role.PUSH_BUTTON, 'OK', since)
    texts = [node.get_name() for node in walk(app.get_child_at_index(1)) if node.get_role() == Role.LABEL]
    check('Wrong!!' in texts, 'the box says %s' % texts)
    key(RETURN)
    wait_for('the box to close', lambda: app.get_child_count() == 1)
    boxes = [e for e in heard[since:] if e.type == 'window:activate' and e.role == Role.ALERT]
    check(len(boxes) == 1, 'moving to %s opened %d boxes' % (item, len(boxes)))


# A result changes by its scroll bar, set as a screen reader sets a value.
RESULTS = [
    # program, caption, scroll bar, the one focused meanwhile, label, value, text, then a second
    # value within the second
    ('shapesizer', 'Form1', 'Width', 'Height', 'Width', 1500, '1500', 1510, '1510'),
    ('shapesizer', 'Form1', 'Height', 'Width', 'Height', 700, '700', 710, '710'),
    ('tempconvert', 'Temperature Conversion', 'Celsius', 'Celsius', 'Fahrenheit', 37, '98.6', 38, '100.4'),
]


def results_are_heard(session):
    running = {'shapesizer': window_is_a_frame(session, 'shapesizer', 'Form1')}
    stepping_says_the_value_once(running['shapesizer'][1])
    for program, caption, bar_name, focus, label_name, value, text, next_value, next_text in RESULTS:
        if program not in running:
            running[program] = window_is_a_frame(session, program, caption)
        app, frame = running[program]
        focus_on(find(frame, Role.SCROLL_BAR, focus))
        bar = find(frame, Role.SCROLL_BAR, bar_name)
        label = find(frame, Role.LABEL, label_name)
        since = len(heard)
        bar.get_value_iface().set_current_value(value)
        said('%s %s' % (label_name, text), since)
        check(text_of(label) == text, '%s reads %r' % (label_name, text_of(label)))
        # A change within the second is said when the second is up, as it then stands.
        since = len(heard)
        bar.get_value_iface().set_current_value(next_value)
        said('%s %s' % (label_name, next_text), since)
        check(announcements(since) == ['%s %s' % (label_name, next_text)],
              '%s: said %s' % (label_name, announcements(since)))
    app, frame = running['shapesizer']
    shape = find(frame, Role.IMAGE)
    wanted = '101 pixels wide, 47 pixels high, 30 percent across the form'
    check(shape.get_description() == wanted, 'shape: %r' % shape.get_description())


def stepping_says_the_value_once(frame):
    """A step of the focused bar is said by the bar: its label of the same name is not announced.
    The other bar's change, announced at once as the first of its label, shows that nothing of the
    step was still to come."""
    height = find(frame, Role.SCROLL_BAR, 'Height')
    focus_on(height)
    since = len(heard)
    key(DOWN)
    wait_for('the Height label at 10', lambda: text_of(find(frame, Role.LABEL, 'Height')) == '10')
    find(frame, Role.SCROLL_BAR, 'Width').get_value_iface().set_current_value(1200)
    said('Width 1200', since)
    check(announcements(since) == ['Width 1200'], 'a step of Height: said %s' % announcements(since))


# What an action changed that no control says is told once at its end: per program, the presses
# made in turn (role, name) and what each tells, None for nothing.
CONFIRMATIONS = [
    ('facultyquiz', 'Form1', [(Role.PUSH_BUTTON, 'Add', 'Faculties 6 items'),
                              (Role.PUSH_BUTTON, 'Clear', 'Faculties no items'),
                              (Role.PUSH_BUTTON, 'Add', 'Faculties 1 item')]),
    ('textstyler', 'Text Alignment', [(Role.PUSH_BUTTON, 'Run', 'Text 8 points, aligned left'),
                                      (Role.RADIO_BUTTON, 'Right', None),
                                      (Role.PUSH_BUTTON, 'Run', 'Text 8 points, aligned right'),
                                      (Role.PUSH_BUTTON, 'Run', 'Text 8 points, aligned right')]),
]


def actions_are_confirmed(session):
    for program, caption, presses in CONFIRMATIONS:
        started = len(heard)
        app, frame = window_is_a_frame(session, program, caption)
        check(not announcements(started), '%s told at start: %s' % (program, announcements(started)))
        for role, name, told in presses:
            since = len(heard)
            node = find(frame, role, name)
            press(node)
            if told is None:
                wait_heard(name + ' checked', lambda e: e.type == 'object:state-changed:checked'
                           and e.name == name and e.detail1 == 1, since)
            else:
                said(told, since)
            dispatch_pending()
            check(announcements(since) == ([told] if told else []),
                  '%s: %s told %s' % (program, name, announcements(since)))
        session.stop(session.programs[-1])


def the_circle_tells_its_place(session):
    """The circle's description, and its text, say where it is and which way it goes, each time in
    new words, and nothing about it is announced."""
    app, frame = window_is_a_frame(session, 'bouncingcircle', 'Form1')
    circle = find(frame, Role.IMAGE, 'Circle')
    width = frame.get_extents(Atspi.CoordType.SCREEN).width

    def place():
        box = circle.get_extents(Atspi.CoordType.WINDOW)
        across = min(100, max(0, 10 * int(10 * (box.x + box.width // 2) / width + 0.5)))  # halves up
        return '%d pixels wide, %d pixels high, %d percent across the form' % (box.width, box.height, across)

    check(circle.get_description() == place(), 'the circle at rest: %r' % circle.get_description())
    since = len(heard)
    find(frame, Role.SCROLL_BAR, 'Speed').get_value_iface().set_current_value(100)

    def described(e):
        return e.type == 'object:property-change:accessible-description' and e.name == 'Circle'
    for heading in ('moving right', 'moving left'):
        wait_heard('the circle ' + heading, lambda e: described(e) and e.data.endswith(heading), since)
    descriptions = [e.data for e in heard[since:] if described(e)]
    check(all(a != b for a, b in zip(descriptions, descriptions[1:])), 'described twice: %s' % descriptions)
    check(not announcements(since), 'the moving circle announced %s' % announcements(since))
    # Stopped, it keeps the way it went last.
    find(frame, Role.SCROLL_BAR, 'Speed').get_value_iface().set_current_value(0)
    at = place()
    wait_for('the circle described at ' + at, lambda: circle.get_description().startswith(at + ', moving '))
    # A review of the window reads it too: it reads a graphic's text, not its description.
    check(text_of(circle) == circle.get_description(), 'the circle reads %r' % text_of(circle))


def ticks_of(label, changes):
    """Waits, by what the label reads, for the ticks to show changes new texts on it."""
    shown = [text_of(label)]

    def moved_on():
        text = text_of(label)
        if text != shown[-1]:
            shown.append(text)
        return len(shown) > changes
    wait_for('%d new texts on %s' % (changes, label.get_name()), moved_on, changes + DEADLINE)
    return shown


def clocks_answer_what_is_asked(session):
    app, frame = window_is_a_frame(session, 'clocktimers', 'Time/Date Display')
    label = find(frame, Role.LABEL, 'G1')
    press(find(frame, Role.RADIO_BUTTON, 'Time'))
    since = len(heard)
    # Ten ticks a second rewrite each label. Show is answered once, by the first time shown; G2, with
    # neither of its boxes checked, stays empty and is never said.
    press(find(frame, Role.PUSH_BUTTON, 'Show G2'))
    press(find(frame, Role.PUSH_BUTTON, 'Show G1'))
    answer = wait_for('the answer to Show G1', lambda: announcements(since))[0]
    check(answer.startswith('G1 '), 'Show G1 answered %r' % answer)
    shown = ticks_of(label, 5)
    check(announcements(since) == [answer],
          'while the clock ran %s, it said %s' % (shown, announcements(since)))
    # A change of option is asked too: the date it brings is said.
    since = len(heard)
    press(find(frame, Role.RADIO_BUTTON, 'Date'))
    answer = wait_for('the answer to Date', lambda: announcements(since))[0]
    check(answer == 'G1 ' + text_of(label), 'Date answered %r' % answer)

    # Another window takes the activation: what is asked of this one is not said.
    since = len(heard)
    session.start('tempconvert')
    wait_heard('the clocks losing the activation', lambda e: e.type == 'window:deactivate'
               and e.name == 'Time/Date Display', since)
    since = len(heard)
    press(find(frame, Role.RADIO_BUTTON, 'Time'))
    ticks_of(label, 2)
    check(not announcements(since), 'the inactive clocks said %s' % announcements(since))


def fields_say_their_content_on_entry(session):
    app, frame = window_is_a_frame(session, 'textstyler', 'Text Alignment')
    field = find(frame, Role.TEXT, 'Text')
    field.get_editable_text_iface().set_text_contents('Hello world')
    # The focus starts in the text box; Tab leaves it, Shift+Tab from it enters the combo box's field.
    # A field Tab enters selects its text, which is heard before the focus, as a screen reader says
    # the content; the field Tab leaves drops its selection unheard.
    # shifted, the control entered, and who sends a selection: the entered field, named or not.
    for shifted, role, name, selecting in [(False, Role.RADIO_BUTTON, 'Right', []),
                                           (True, Role.TEXT, 'Text', ['Text']),
                                           (True, Role.COMBO_BOX, 'Size', ['']),
                                           (False, Role.TEXT, 'Text', ['Text'])]:
        since = len(heard)
        key(TAB, shifted)
        focus = heard.index(focused_on(role, name, since))
        selections = [e.name for e in heard[since:] if e.type == 'object:text-selection-changed']
        check(selections == selecting, 'moving to %s, the selection was sent by %s' % (name, selections))
        check(all(e.type != 'object:text-selection-changed' for e in heard[focus:]),
              'the selection came after the focus on %s' % name)
    selection = Atspi.Text.get_selection(field.get_text_iface(), 0)
    check((selection.start_offset, selection.end_offset) == (0, 11), 'Text selects %s' % selection)


GROUPS = {
    'faculty_list': faculty_list,
    'combo_boxes': combo_boxes,
    'results': results_are_heard,
    'clock': clocks_answer_what_is_asked,
    'fields': fields_say_their_content_on_entry,
    'confirmations': actions_are_confirmed,
    'circle': the_circle_tells_its_place,
}


def main():
    group, binary_dir = sys.argv[1], sys.argv[2]
    session = Session(binary_dir)
    try:
        GROUPS[group](session)
    except Failure as failure:
        print('FAIL %s: %s' % (group, failure))
        return 1
    finally:
        session.close()
    print('PASS ' + group)
    return 0


if __name__ == '__main__':
    sys.exit(main())
