#pragma once

#include "sandbox/Game.h"

#include <future>
#include <thread>

namespace Sandbox
{

/// Holds the game from its making until `Release`, as a batch under way would.
class GameHolder
{
public:
    GameHolder(Game& game, std::string identity)
        : holder([this, &game, identity = std::move(identity)] {
              game.Edit(identity, [&](Call&) {
                  held.set_value();
                  released.get_future().wait();
              });
          })
    {
        held.get_future().wait();
    }
    ~GameHolder() { Release(); }

    void Release()
    {
        if (!holder.joinable())
            return;
        released.set_value();
        holder.join();
    }

private:
    std::promise<void> held, released;
    std::thread holder;
};

/// Waits for the batches under way to come to a count; a loaded machine may start their threads late.
inline bool UntilUnderWay(const Game& game, std::size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (game.UnderWay() < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return game.UnderWay() == count;
}

}
