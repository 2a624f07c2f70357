// PictureRendering: the picture loader: pictures decoded at their own size and re-rendered into boxes.
#pragma once

#include "core/picture.h"

#include <QRect>
#include <QSize>
#include <optional>

namespace PictureRendering {

// Where a picture of imageSize lands in a box: the whole box when the aspect is not kept; otherwise fitted
// with its proportions, centred, enlarged or reduced alike, every value rounded half to even.
QRect placeInBox(QSize imageSize, QSize box, bool keepAspect);

// Decodes the file onto backColor (0x00BBGGRR) within budget: at its own size, or given a box, reduced as
// far as a good fit into that box allows. On success width and height take the picture's own size, which
// the picture also carries; on failure nothing changes and there is no picture.
std::optional<Picture> loadPicture(const QString &fileName, PictureBudget::Budget &budget, int &width,
                                   int &height, quint32 backColor, bool keepAspect, QSize box = {});

// The size at which to decode a picture of ownSize that is fitted into box, by the scale recipe's rule.
QSize decodingSizeForBox(QSize ownSize, QSize box);

// Whether a picture held for a box (as loadPicture gives it) fits the box as well as one decoded for it.
bool servesBox(const Picture &picture, QSize box);

// The source drawn into a new width x height bitmap on backColor, stretched or fitted. No picture for an
// empty source, a type that is neither bitmap nor icon, or an empty box.
std::optional<Picture> scaledPicture(const std::optional<Picture> &source, int width, int height,
                                     quint32 backColor, bool keepAspect);

} // namespace PictureRendering
