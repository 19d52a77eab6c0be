/*
 * Gathers what a window's own widgets draw: keyboard pictures, web pictures, button faces and
 * strip labels, in that order. The entries built here pair a name and size with a function that
 * draws at a given pixel ratio when called. Those functions hold bare widget pointers, so they
 * must not be called once the widgets are gone.
 */
#include "OpeningArt.h"

#include "FlatButton.h"
#include "KeyFacePainter.h"
#include "KeyboardPicture.h"
#include "ModeStrip.h"
#include "SvgPicture.h"

QList<Artwork::Item> openingArt(const QWidget *window)
{
    QList<Artwork::Item> items;
    // findChildren() also goes down into dialogs parented to this window; their widgets report the
    // dialog as window().
    const auto mine = [window](const QWidget *w) { return w->window() == window; };
    for (const KeyboardPicture *picture : window->findChildren<KeyboardPicture *>()) {
        if (mine(picture))
            items.append({Artwork::nameOf(picture), KeyFacePainter::pictureSize(), &KeyboardPicture::drawPicture,
                          picture});
    }
    for (const SvgPicture *picture : window->findChildren<SvgPicture *>()) {
        if (mine(picture))
            items.append({Artwork::nameOf(picture), picture->size(),
                          [picture](qreal dpr) { return picture->drawPicture(dpr); }, picture});
    }
    for (const FlatButton *button : window->findChildren<FlatButton *>()) {
        if (mine(button) && button->hasFace())
            items.append({Artwork::nameOf(button), button->size(),
                          [button](qreal dpr) { return button->drawFace(dpr); }, button});
    }
    for (const ModeStrip *strip : window->findChildren<ModeStrip *>()) {
        if (mine(strip))
            items.append(strip->artItems());
    }
    return items;
}
