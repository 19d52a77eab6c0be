#pragma once

class FlatButton;
class QWidget;

// The About button ("SpeedButton102") of the bottom bar: a blue badge above
// the caption "About". The caller connects its click to showing AboutBox.
FlatButton *createAboutButton(QWidget *bar);
