#pragma once
// The store's price of one more turret of a kind: the buy price doubled once per copy owned. Taken in
// 64 bits and saturated at the balance's limit: 23 single guns would otherwise wrap the price to a
// negative number that every balance "affords". A saturated price can never be paid.
#include <climits>

struct StorePrice {
    int value = 0;
    bool saturated = false;
    bool AffordableWith(int coins) const { return !saturated && coins >= value; }
};

inline StorePrice StoreTurretPrice(int basePrice, int ownedCopies) {
    long long price = basePrice;
    for (int i = 0; i < ownedCopies; ++i) {
        price *= 2;
        if (price >= INT_MAX || price <= INT_MIN) return {price > 0 ? INT_MAX : INT_MIN, true};
    }
    return {static_cast<int>(price), false};
}
