#pragma once

#include <QFrame>

class CompositionArea;
class FlatButton;
class KeyboardPicture;

// The keyboard region ("Panel2"): the keyboard picture and, above it, one flat
// key per row of the key table, created in table order so that a later key
// lies above an earlier one and takes the clicks where they overlap. A
// completed click on a key runs its row on the composition area.
class KeyboardPanel : public QFrame
{
    Q_OBJECT

public:
    explicit KeyboardPanel(CompositionArea *area, QWidget *parent = nullptr);

    // The key of that name ("SpeedButton42"), or null.
    FlatButton *key(QStringView name) const;
    KeyboardPicture *picture() const { return m_picture; }

Q_SIGNALS:
    // After a key's action has run.
    void keyClicked(const QString &name);

private:
    CompositionArea *m_area;
    KeyboardPicture *m_picture;
    QList<FlatButton *> m_keys;
};
