// BatchProgress: what the batch and thumbnail windows show of a run: the file count, the share done and the
// progress bar.
#pragma once

#include <QString>

class StyledProgressBar;

namespace BatchProgress {

// The file count as the windows show it, the same word for any count: "1 Files", "8 Files".
QString countText(qsizetype count);
// The share of files done after file index (from 0) of count, rounded half to even: "12%" for 1 of 8.
QString percentText(qsizetype index, qsizetype count);

// The bar as each of these windows stores it: flat, white, with the hatch pattern 0. At rest it is all white.
void restore(StyledProgressBar *bar);
// The bar green and filled to file index (from 0).
void showFileDone(StyledProgressBar *bar, qsizetype index);
// The bar empty and white.
void reset(StyledProgressBar *bar);

} // namespace BatchProgress
