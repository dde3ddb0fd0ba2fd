// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <string_view>

namespace guitest {

// The widget at or below root whose description id or widget name is `name`; nullptr if none.
GtkWidget* findWidget(GtkWidget* root, std::string_view name);

// The first widget at or below root of that type; nullptr if none.
GtkWidget* findWidgetOfType(GtkWidget* root, GType type);

// Whether the widget is on the screen: realized, mapped, and its ancestors too.
bool isViewable(GtkWidget* widget);

// The visible toplevel window with that id, widget name or title; nullptr if none.
GtkWidget* findToplevel(std::string_view name);

// The font the widget's style gives its text, as Pango writes it, its size in pixels at the
// screen's font resolution to a hundredth ("Carlito Bold 16px"): the style holds every size in
// points, whether it was given in points or pixels.
std::string fontOf(GtkWidget* widget);

// A font as Pango writes it ("arial Medium 20", "Calibri 16px") in the same form, at a font
// resolution.
std::string inPixels(const std::string& font, double resolution);

// The size of a check box's indicator as the style gives it (its CSS min-width), in pixels.
int indicatorSizeOf(GtkWidget* checkBox);

// Lets every window catch up with its changes: the toolkit lays out and draws in its frame
// clock's phases, which the main loop runs.
void drawPending();

// The pixels of a rectangle of a widget's window, as drawn once the windows have caught up.
GdkPixbuf* drawnPixels(GdkWindow* window, const GdkRectangle& area);

// The whole screen of the default display, from 0,0.
GdkRectangle screenArea();

// A rectangle for a test's message: "WIDTHxHEIGHT at X,Y".
std::string describe(const GdkRectangle& rectangle);

// The widget's place and size as its parent laid it out, in its window's coordinates.
GdkRectangle allocationOf(GtkWidget* widget);

// Whether `inner` lies wholly within `outer`.
bool contains(const GdkRectangle& outer, const GdkRectangle& inner);

// The rectangle grown by `by` pixels on every side.
GdkRectangle grown(const GdkRectangle& rectangle, int by);

}  // namespace guitest
