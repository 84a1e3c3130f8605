/*
 * Works out from the number of claims whether another one is due and which page of rows to show.
 */
#include "game/panels/signin/SigninRules.h"

#include <algorithm>
#include <utility>

#include "game/core/GameManager.h"
#include "game/core/config/Tables.h"

namespace jv {

bool IsSigninDue() {
  return GameManager::canSignin() && std::cmp_less(GameManager::signinTimes(), SigninTemplate::Dic().size());
}

int FirstRowOfPage(int claims, int rowCount, int pageSize) {
  // Clamping to the last row keeps the final page: 14 claims of 14 rows give row 13 and page start
  // 7. An empty table gives 0.
  const int row = std::max(0, std::min(claims, rowCount - 1));
  return row / pageSize * pageSize;
}

}  // namespace jv
