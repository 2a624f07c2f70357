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

// Where a window's tag text came from: the file and tag Save writes, what the tag held when it was read (so
// that another program's change shows) and the text as the box first showed it (so that an edit shows).
struct ShownText
{
    QString path;
    int tag = 0;
    ImageFile::TagRead read;
    QString asShown;
};

// Save of the shown text into tag: writes nothing where text is exactly the tag's text as read, whatever
// bytes held it; else as saveOrSayWhy, after which the written text counts as read.
bool saveShownText(ShownText &shown, int tag, const QString &text, QWidget *parent);

// Before an edit of the shown text is replaced: "Do you want to save the changes?". Yes saves it into the
// file and tag it came from, No gives it up, and either way it no longer counts as an edit; Cancel, or a
// save that failed, keeps it and returns false, as does a window that came to show another file or tag while
// the question was open.
bool editMayBeReplaced(ShownText &shown, const QString &text, QWidget *parent);

} // namespace TagSaving
