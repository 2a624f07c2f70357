// BatchProgress: the captions and bar colours of a batch run.
#include "tools/batchprogress.h"

#include "controls/common/propertybag.h"
#include "controls/progressbar/styledprogressbar.h"
#include "core/numeric.h"

namespace BatchProgress {
namespace {

constexpr quint32 Green = 0xFF00, White = 0xFFFFFF;
constexpr int FlatStyle = 3;

} // namespace

QString countText(qsizetype count)
{
    return QString::number(count) + QStringLiteral(" Files");
}

QString percentText(qsizetype index, qsizetype count)
{
    // index counts from 0, so index + 1 files are done. For index 0 of 8 the share is 12.5, which
    // rounds half to even to 12.
    const double share = double(index + 1) / double(count) * 100;
    return QString::number(qint64(Numeric::roundHalfEven(share))) + u'%';
}

void restore(StyledProgressBar *bar)
{
    bar->readProperties({{"Scrolling", FlatStyle}, {"Color", White}, {"BrushStyle", 0}});
}

void showFileDone(StyledProgressBar *bar, qsizetype index)
{
    bar->setColor(Green);
    // index + 1 counts the file just finished, so the last file fills the bar to the file count.
    bar->setValue(qint32(index + 1));
}

void reset(StyledProgressBar *bar)
{
    bar->setValue(0);
    bar->setColor(White);
}

} // namespace BatchProgress
