// What the user sees of a widget: its pixels as the screen shows them.
#pragma once

class QWidget;

// The share (0..1) of the widget's pixels on the screen that are lit (some channel above 128), every
// step-th pixel of every step-th row; 0 when the screen cannot be read.
double LitShareOnScreen(QWidget* widget, int step = 4);
