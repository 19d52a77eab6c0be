#pragma once

#include <QFrame>

class CompositionArea;
class FlatButton;

// The keyboard region ("Panel2"): the keyboard picture and, above it, one flat
// key per row of the key table, created in table order so that a later key
// lies above an earlier one and takes the clicks where they overlap. A
// completed click on a key runs its row on the composition area. Each key has
// its accessible name and description and its tool tip from its row.
class KeyboardPanel : public QFrame
{
    Q_OBJECT

public:
    explicit KeyboardPanel(CompositionArea *area, QWidget *parent = nullptr);

    // The key of that name ("SpeedButton42"), or null.
    FlatButton *key(QStringView name) const;

Q_SIGNALS:
    // After a key's action has run.
    void keyClicked(const QString &name);

private:
    CompositionArea *m_area;
    QList<FlatButton *> m_keys;
};
