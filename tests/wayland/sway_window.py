#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A window in sway's tree, as swaymsg -t get_tree prints it on standard input.

sway_window.py APP_ID [TITLE]   prints the fields of the first window with that application id
                                (for an X11 window: its class), and that whole title where given,
                                as FIELD=VALUE lines: type, pid, shell, name, border, focused;
                                x, y, width, height (its client area within its node); node_x,
                                node_y, node_width, node_height (the node on the output, borders
                                included); title_height (sway's title bar, above the node); order
                                (its place in the tree: a later window stands above an earlier
                                one). Fails where there is none.
"""
import json
import sys


def nodes(node):
    yield node
    for child in node.get('nodes', []) + node.get('floating_nodes', []):
        yield from nodes(child)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    app, title = sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None
    for order, node in enumerate(nodes(json.load(sys.stdin))):
        if app not in (node.get('app_id'), (node.get('window_properties') or {}).get('class')):
            continue
        if title is not None and node.get('name') != title:
            continue
        client, outer = node['window_rect'], node['rect']
        for key, value in [('type', node['type']), ('pid', node.get('pid')),
                           ('shell', node.get('shell')), ('name', node.get('name')),
                           ('border', node.get('border')), ('focused', node.get('focused')),
                           ('x', client['x']), ('y', client['y']),
                           ('width', client['width']), ('height', client['height']),
                           ('node_x', outer['x']), ('node_y', outer['y']),
                           ('node_width', outer['width']), ('node_height', outer['height']),
                           ('title_height', node['deco_rect']['height']), ('order', order)]:
            print('%s=%s' % (key, value))
        return
    sys.exit(1)


if __name__ == '__main__':
    main()
