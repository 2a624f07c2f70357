// Module5: the JPEG name test, by the end of the name alone.
#include "main/module5.h"

#include <QStringList>

namespace Module5 {

bool IsJpegFileName(const QString &name)
{
    static const QStringList threeLetters{"jpg", "JPG", "jpe", "JPE"};
    static const QStringList fourLetters{"jpeg", "JPEG", "JFIF", "jfif"};
    return threeLetters.contains(name.right(3)) || fourLetters.contains(name.right(4));
}

} // namespace Module5
