#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of the running program through AT-SPI.

atspi_tree.py tree            prints the accessible tree of the application "kelmora", one object
                              a line: role [name] (description), indented by depth; a backslash
                              and a line break in a name or description are written \\ and \\n.
                              Only what is on the screen (state "showing"), as a screen reader
                              finds it: the toolkit also lists a scroll bar that is not needed.
atspi_tree.py form-tree       the same without the title bar that the toolkit draws itself where
                              the compositor draws none (client-side decorations)
atspi_tree.py title-bar       only that title bar's tree (nothing where there is none)
atspi_tree.py size            the width and height of the form's client area (the panel that holds
                              its controls), in logical pixels: "W H"
atspi_tree.py announced NAME  does the first action of the push button so named and prints what
                              the program announces to screen readers then, "" after 5 s of
                              nothing
atspi_tree.py alert           waits for an alert of "kelmora" and prints its tree the same way
atspi_tree.py press NAME      does the first action of the push button so named
atspi_tree.py press-later NAME
                              asks for the first action of the push button so named and returns
                              without waiting: the toolkit answers once the action has run, and
                              a modal dialog that the action opens runs until it closes
atspi_tree.py space-on NAME   moves the focus to the push button so named and presses Space there
                              through AT-SPI's keyboard, as a screen reader user presses it
atspi_tree.py set-text NAME T replaces the text of the entry so named by T
"""
import sys
import time

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

ACCESSIBLE = 'org.a11y.atspi.Accessible'
STATE_SHOWING = 25  # AtspiStateType, a bit of the first of GetState's two words
KEY_SYM = 3  # AtspiKeySynthType: the key that gives the keysym
SPACE = 0x20


def accessibility_bus():
    address = dbus.SessionBus().get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(
        dbus_interface='org.a11y.Bus')
    return dbus.bus.BusConnection(str(address))


def escaped(text):
    return str(text).replace('\\', '\\\\').replace('\n', '\\n')


# The buttons of a title bar that the toolkit draws itself; the form has none of these names.
TITLE_BAR_BUTTONS = ('Close', 'Minimize', 'Maximize')


def describe(bus, name, path, depth, lines, found):
    node = bus.get_object(name, path, introspect=False)
    if depth > 0 and not node.GetState(dbus_interface=ACCESSIBLE)[0] & (1 << STATE_SHOWING):
        return
    props = dbus.Interface(node, 'org.freedesktop.DBus.Properties')
    role = str(node.GetRoleName(dbus_interface=ACCESSIBLE))
    label = str(props.Get(ACCESSIBLE, 'Name'))
    lines.append('%s%s [%s] (%s)' % ('  ' * depth, role, escaped(label),
                                     escaped(props.Get(ACCESSIBLE, 'Description'))))
    found.setdefault((role, label), node)
    first_line = len(lines) - 1
    for child_name, child_path in node.GetChildren(dbus_interface=ACCESSIBLE):
        describe(bus, child_name, child_path, depth + 1, lines, found)
    block = lines[first_line:]
    if role == 'alert':
        found['alert lines'] = [line[2 * depth:] for line in block]
    if role == 'panel' and depth == 2:
        if any(line.lstrip().startswith('push button [%s]' % button) for line in block
               for button in TITLE_BAR_BUTTONS):
            found['title bar'] = (first_line, len(lines))
        elif ('push button', 'Beenden') in found and 'form' not in found:
            found['form'] = node


def application(bus, complete):
    """The tree of "kelmora" once complete(found) holds (it registers before it is shown)."""
    registry = bus.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/accessible/root',
                              introspect=False)
    seen = []
    for _ in range(100):
        for name, path in registry.GetChildren(dbus_interface=ACCESSIBLE):
            lines, found = [], {}
            describe(bus, name, path, 0, lines, found)
            if lines[0].startswith('application [kelmora]'):
                if complete(found):
                    return lines, found
                seen = lines
        time.sleep(0.1)
    sys.exit('\n'.join(['atspi_tree.py: no complete application "kelmora" on the accessibility bus;'
                        ' last seen:'] + seen))


def window_complete(found):
    return ('push button', 'Beenden') in found


def alert_complete(found):
    return window_complete(found) and any(line.lstrip().startswith('push button [OK]')
                                          for line in found.get('alert lines', []))


def extents(node):
    x, y, width, height = node.GetExtents(dbus.UInt32(1),  # AtspiCoordType: within the window
                                          dbus_interface='org.a11y.atspi.Component')
    return '%d %d' % (width, height)


def announced(bus, button):
    """What the program announces while the button's action runs: the name of a notification
    that shows, as a screen reader hears of it."""
    heard = []
    loop = GLib.MainLoop()

    def state_changed(state, shown, _detail2, _data, *_rest, sender=None, path=None):
        if str(state) == 'showing' and shown:
            node = bus.get_object(sender, path, introspect=False)
            if str(node.GetRoleName(dbus_interface=ACCESSIBLE)) == 'notification':
                heard.append(str(dbus.Interface(node, 'org.freedesktop.DBus.Properties').Get(
                    ACCESSIBLE, 'Name')))
                loop.quit()

    bus.add_signal_receiver(state_changed, 'StateChanged', 'org.a11y.atspi.Event.Object',
                            sender_keyword='sender', path_keyword='path')
    # The toolkit's bridge sends only the events that a listener has asked the registry for.
    bus.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/registry', introspect=False
                   ).RegisterEvent('object:state-changed:showing', dbus.Array([], signature='s'), '',
                                   dbus_interface='org.a11y.atspi.Registry')
    found = application(bus, window_complete)[1]
    found[('push button', button)].DoAction(0, dbus_interface='org.a11y.atspi.Action')
    GLib.timeout_add_seconds(5, loop.quit)
    loop.run()
    return heard[0] if heard else ''


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = accessibility_bus()
    args = sys.argv[1:]
    if args == ['tree']:
        print('\n'.join(application(bus, window_complete)[0]))
    elif args in (['form-tree'], ['title-bar']):
        lines, found = application(bus, window_complete)
        start, end = found.get('title bar', (0, 0))
        print('\n'.join(lines[:start] + lines[end:] if args == ['form-tree'] else lines[start:end]))
    elif args == ['size']:
        print(extents(application(bus, window_complete)[1]['form']))
    elif len(args) == 2 and args[0] == 'announced':
        print(announced(bus, args[1]))
    elif args == ['alert']:
        print('\n'.join(application(bus, alert_complete)[1]['alert lines']))
    elif len(args) == 2 and args[0] == 'press':
        found = application(bus, window_complete)[1]
        found[('push button', args[1])].DoAction(0, dbus_interface='org.a11y.atspi.Action')
    elif len(args) == 2 and args[0] == 'press-later':
        found = application(bus, window_complete)[1]
        found[('push button', args[1])].DoAction(0, dbus_interface='org.a11y.atspi.Action',
                                                  ignore_reply=True)
        bus.flush()
    elif len(args) == 2 and args[0] == 'space-on':
        found = application(bus, window_complete)[1]
        found[('push button', args[1])].GrabFocus(dbus_interface='org.a11y.atspi.Component')
        keyboard = bus.get_object('org.a11y.atspi.Registry',
                                  '/org/a11y/atspi/registry/deviceeventcontroller',
                                  introspect=False)
        keyboard.GenerateKeyboardEvent(SPACE, '', dbus.UInt32(KEY_SYM),
                                       dbus_interface='org.a11y.atspi.DeviceEventController')
    elif len(args) == 3 and args[0] == 'set-text':
        found = application(bus, window_complete)[1]
        found[('text', args[1])].SetTextContents(args[2],
                                                 dbus_interface='org.a11y.atspi.EditableText')
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main()
