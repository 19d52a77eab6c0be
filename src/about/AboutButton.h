#pragma once

class FlatButton;
class QWidget;

// The About button of the bottom bar: a blue badge above the caption
// "About". The bottom bar places it and names it from its table; the caller
// connects its click to showing AboutBox.
FlatButton *createAboutButton(QWidget *bar);
