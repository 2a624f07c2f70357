// TagSaving: writing a tag from a window's text box, and telling the user why it failed.
#pragma once

#include "core/imagefile.h"

#include <QString>

class QWidget;

namespace TagSaving {

// Why a tag was not written into the file at path, as the user is told after "because" or a colon.
QString whyNotWritten(ImageFile::TagWriteFailure failure, const QString &path);

// Writes text into the tag of the file at path. When the write fails the user is told why, in a message over
// parent, and false is returned; the caller keeps the text. Given what the tag held when the text was read,
// a tag that holds something else now (another program wrote it meanwhile) is replaced only once the user
// agrees; a No writes nothing and returns false.
bool saveOrSayWhy(const QString &path, int tag, const QString &text, QWidget *parent,
                  const ImageFile::TagRead *asRead = nullptr);

} // namespace TagSaving
