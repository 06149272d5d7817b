/*
 * Keeps each due amount in a map under a growing id, and credits the wallet component or, without
 * one, the static player.
 */
#include "economy/gifts/gift_coin_payments.hpp"

#include "economy/player_controller.hpp"

int GiftCoinPayments::Add(int _amount) {
    int id = ++nextId_;
    pending_[id] = _amount;
    return id;
}

void GiftCoinPayments::Pay(int _id) {
    auto found = pending_.find(_id);
    if (found == pending_.end()) return;
    int amount = found->second;
    // Erased before crediting, so a second Pay with this id finds nothing.
    pending_.erase(found);
    Credit(amount);
}

void GiftCoinPayments::PayPending() {
    // Pay erases the entry, so begin() is read afresh each round.
    while (!pending_.empty())
        Pay(pending_.begin()->first);
}

int GiftCoinPayments::PendingTotal() {
    int total = 0;
    for (const auto& [id, amount] : pending_)
        total += amount;
    return total;
}

void GiftCoinPayments::ResetForNewRun() {
    pending_.clear();
}

void GiftCoinPayments::Credit(int _amount) {
    if (PlayerController* wallet = PlayerController::instance())
        wallet->PerformMoneyAddition(_amount);
    else
        PlayerController::player.IncreaseMoneyBy(_amount);
}
