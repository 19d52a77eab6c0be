#pragma once

#include "KeyVariants.h"

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QWidget>

// The key map's tags: over the keys, a small dark tag with a white name in
// a corner of each key that has one, where the face's ink is not, so that
// no tag hides a letter or a mark. Clicks pass through to the keys.
class KeyTags : public QWidget
{
public:
    struct Tag {
        QRectF rect; // in the keyboard region's coordinates
        QFont font;
        QString text;
    };

    // Laid over `region`, the keyboard region, whose size it follows.
    explicit KeyTags(QWidget *region);

    // `labels` by key name, over the faces the keys show in `mode`.
    void setTags(const QHash<QString, QString> &labels, WritingMode mode);
    // The key's tag; a null rectangle when it has none.
    Tag tag(const QString &keyName) const { return m_tags.value(keyName); }

    // Where the tags of `labels` go over the faces the keys show in `mode`:
    // each in the first corner of its key (top left, top right, bottom left,
    // bottom right) clear of every face's ink and of the tags before it, at
    // the largest size that finds one. On a key too small for any, the tag
    // slides out over the key's edge until it clears the ink, or sits beside
    // the key, over the next key's cap edge if it must; failing that, the
    // smallest tag goes where it covers the least ink.
    static QHash<QString, Tag> layout(const QHash<QString, QString> &labels, WritingMode mode);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QString, Tag> m_tags;
};
