#include "tools/playtest/Samples.h"
#include "tools/playtest/SetOffers.h"

using namespace Playtest;

namespace
{

/// The home page's offer, and the taps that follow it.
Sample Offer(std::string name, std::vector<std::string> taps = {})
{
    return Shot(std::move(name), [taps = std::move(taps)](Player& player) {
        SetOffers offers(player);
        offers.Prepare();
        offers.ShowFirst();
        for (const std::string& control : taps)
        {
            player.UntilControl(control);
            player.Tap(control);
            player.Settle();
        }
    });
}

const SampleList samples{
    Offer("SetOffer"),
    Offer("SetOfferStore", {"Right/Positive"}),
    Offer("SetOfferFinish", {"Right/Positive", SetOffers::Confirm}),
    Offer("SetOfferCancelled", {"Right/Positive", SetOffers::Cancel}),
};

}
