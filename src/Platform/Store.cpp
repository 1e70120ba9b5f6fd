/*
 * Turns the store's failure reasons into texts that match their enumerators' names.
 */
#include "Platform/Store.h"

#include <array>

namespace Platform
{

const char* ToString(InitializationFailureReason reason)
{
    constexpr std::array names{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    return names.at(static_cast<std::size_t>(reason));
}

const char* ToString(PurchaseFailureReason reason)
{
    // The value is the index, so the order must follow the enum: UserCancelled is 4 and picks the
    // fifth name.
    constexpr std::array names{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return names.at(static_cast<std::size_t>(reason));
}

}
