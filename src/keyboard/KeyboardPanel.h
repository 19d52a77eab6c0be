#pragma once

#include "Artwork.h"
#include "KeyDescription.h"
#include "KeyVariants.h"

#include <QFrame>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <vector>

class CompositionArea;
class FlatButton;
class KeyTags;
class VariantPopup;

// The keyboard region ("Panel2"): the keyboard picture and, above it, one flat
// key per row of the key table, created in table order so that a later key
// lies above an earlier one and takes the clicks where they overlap. A
// completed click on a key runs its row on the composition area. Each key has
// its accessible name and description and its tool tip from its row, worked
// out when a screen reader or the tool tip asks (see KeyAccessible).
//
// A right click, or a press held for half a second, on a key with related
// characters opens the variant popup; a variant clicked there is appended
// as a key click appends. The keys write, show and describe what the
// writing mode makes of their row.
class KeyboardPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kHoldMs = 500;

    explicit KeyboardPanel(CompositionArea *area, QWidget *parent = nullptr);
    ~KeyboardPanel() override;

    // The keyboard picture and the faces of their own that keys draw, as a
    // panel in a window of that name shows them first, for Artwork::drawAhead:
    // most of what a first start (nothing kept) draws, made on a worker
    // while the window is built. The panel asks for them itself, unless the
    // program did so before making the window.
    static std::vector<Artwork::Ahead> artAhead(const QString &window);

    // The key of that name ("SpeedButton42"), or null.
    FlatButton *key(QStringView name) const;

    WritingMode writingMode() const { return m_mode; }
    void setWritingMode(WritingMode mode);

    // Small corner labels over the keys, by key name; none when empty.
    void setKeyMap(const QHash<QString, QString> &labels);
    QHash<QString, QString> keyMap() const { return m_keyMap; }
    // The layer drawing them, or null.
    KeyTags *keyTags() const { return m_tags; }

    // Opens the popup of the key's variants; false for a key that has none.
    bool openVariants(QStringView name);
    // The popup when it is open, else null.
    VariantPopup *openPopup() const;

    // What a key of this panel is called, described as and shows in its tool
    // tip, in the current writing mode.
    KeyText keyText(const FlatButton *key) const;

Q_SIGNALS:
    // After a key's action has run.
    void keyClicked(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool openVariants(FlatButton *key, const KeyRow &row);

    CompositionArea *m_area;
    QList<FlatButton *> m_keys; // in table order
    WritingMode m_mode = WritingMode::Latin;
    QPointer<VariantPopup> m_popup;
    QTimer m_hold;
    QPointer<FlatButton> m_holding;
    QPointer<FlatButton> m_openedByHold; // the key whose variants the timer opened
    quint64 m_pressedAt = 0;             // the last left press, in the event's own time
    QElapsedTimer m_heldFor;             // since the key under the hold timer went down
    qint64 m_openedAfter = 0;            // how long after that the timer opened the popup
    QHash<QString, QString> m_keyMap;
    KeyTags *m_tags = nullptr;
};
