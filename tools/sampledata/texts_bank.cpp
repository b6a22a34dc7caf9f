// Wording of the bank: its menus, the loan and the repayment. Menu items fit
// the 280-pixel menu line; message lines fit the screen.
#include "text_sources.h"

namespace sampledata {

extern const TextSource bank_texts{"texts_bank.cpp", R"TEXTS(
# The menus.
0x2d1 ask for a loan
0x2d2 repay the loan
0x2d3 loan: *J - left more, right less
0x2d4 take the loan of *J
0x2d5 repay *J
0x2d6 back
0x2d7 repay: *J - left more, right less

# Remarks of the banker the dialogs do not use.
0x2d8 the bank never sleeps.
0x2d9 our vaults are the safest in town.
0x2da money makes money, captain.
0x2db we lend to honest traders only.
0x2dc sign here, please.
0x2dd the rate is fixed, captain.

# The loan.
0x2de your loan is still running, captain.
0x2df the bank is glad to help.
0x2e0 come back when you need money.
0x2e1 as you wish, captain.
0x2e2 i can lend you *J. interest for the term: *I.
0x2e3 two years, interest every eight days.
0x2e4 nothing at all, then?
0x2e5 the money is yours. pay it back in two years.
0x2e6 spend it wisely, captain.

# The repayment.
0x2e7 you owe the bank nothing, captain.
0x2e8 a debt-free house is a happy one.
0x2e9 the term is not over yet.
0x2ea your term runs on. you can repay *J now.
0x2eb the sooner, the cheaper.
0x2ec your term is over! repay *J now.
0x2ed every day costs you more.
0x2ee repaying *J leaves a debt of *I.
0x2ef the debt is repaid. thank you, captain.
0x2f0 the bank thanks you.
0x2f1 nothing repaid, then.
)TEXTS"};

}  // namespace sampledata
