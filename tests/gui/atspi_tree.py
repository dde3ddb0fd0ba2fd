#!/usr/bin/python3
"""What a screen reader sees of the running program through AT-SPI.

atspi_tree.py tree       prints the accessible tree of the application "kelmora", one object a
                         line: role [name] (description), indented by depth
atspi_tree.py press NAME does the first action of the push button so named
"""
import sys
import time

import dbus

ACCESSIBLE = 'org.a11y.atspi.Accessible'


def accessibility_bus():
    address = dbus.SessionBus().get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(
        dbus_interface='org.a11y.Bus')
    return dbus.bus.BusConnection(str(address))


def describe(bus, name, path, depth, lines, found):
    node = bus.get_object(name, path, introspect=False)
    props = dbus.Interface(node, 'org.freedesktop.DBus.Properties')
    role = node.GetRoleName(dbus_interface=ACCESSIBLE)
    label = str(props.Get(ACCESSIBLE, 'Name'))
    lines.append('%s%s [%s] (%s)' % ('  ' * depth, role, label,
                                     props.Get(ACCESSIBLE, 'Description')))
    found[(str(role), label)] = node
    for child_name, child_path in node.GetChildren(dbus_interface=ACCESSIBLE):
        describe(bus, child_name, child_path, depth + 1, lines, found)


def application(bus):
    """The tree of "kelmora" once its window is complete (it registers before it is shown)."""
    registry = bus.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/accessible/root',
                              introspect=False)
    lines, found = [], {}
    for _ in range(100):
        for name, path in registry.GetChildren(dbus_interface=ACCESSIBLE):
            lines, found = [], {}
            describe(bus, name, path, 0, lines, found)
            if lines[0].startswith('application [kelmora]') and ('push button', 'Beenden') in found:
                return lines, found
        time.sleep(0.1)
    sys.exit('atspi_tree.py: no complete application "kelmora" on the accessibility bus')


def main():
    lines, found = application(accessibility_bus())
    if sys.argv[1:] == ['tree']:
        print('\n'.join(lines))
    elif len(sys.argv) == 3 and sys.argv[1] == 'press':
        found[('push button', sys.argv[2])].DoAction(0, dbus_interface='org.a11y.atspi.Action')
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main()
