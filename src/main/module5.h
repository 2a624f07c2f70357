// Module5: the JPEG name test.
#pragma once

#include <QString>

namespace Module5 {

// True when the name (a file name or a full path) ends exactly, letter case included, in jpg, JPG, jpe, JPE,
// jpeg, JPEG, JFIF or jfif. No dot is needed: "xjpg" passes, "a.Jpg" does not.
bool IsJpegFileName(const QString &name);

} // namespace Module5
