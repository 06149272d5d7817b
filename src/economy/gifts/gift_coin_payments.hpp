// The coins of opened gift boxes that are still on their way to the wallet. A box's record is forgotten the moment it
// opens, so its amount is kept here until it is paid; a save that comes first (a scene change, a quit) pays whatever
// is still due, and each amount is paid exactly once.
#pragma once

#include <map>

class GiftCoinPayments {
public:
    // Notes an amount as due; the answer names it for Pay.
    static int Add(int _amount);
    // Pays the named amount if it is still due.
    static void Pay(int _id);
    // Pays everything still due.
    static void PayPending();
    static int PendingTotal();
    static void ResetForNewRun();

private:
    static void Credit(int _amount);
    static inline std::map<int, int> pending_;
    static inline int nextId_ = 0;
};
