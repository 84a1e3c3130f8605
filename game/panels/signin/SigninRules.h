#pragma once

namespace jv {

// Whether a daily reward can be claimed now: its day has come, and the table has a row left.
bool IsSigninDue();

// The first row of the page to show after this many claims. The last page stays once all are claimed.
int FirstRowOfPage(int claims, int rowCount, int pageSize);

}  // namespace jv
