/*
 * Counts decoded pictures in a ledger that the budget owns and its entries point to weakly, so
 * that an entry which outlives the budget does nothing. `Shown` begins a drawing, `Use` marks what
 * it draws from, and `Admit` unloads from the front of the list before it counts the new picture.
 * Moving a picture to the back whenever it is used keeps the least recently used in front.
 */
#include "Engine/Render/PictureBudget.h"

#include "Engine/Render/TextureStorage.h"

#include <algorithm>

namespace Engine
{

std::list<PictureBudget::Decoded>::iterator PictureBudget::Ledger::Find(const TextureStorage* storage)
{
    return std::ranges::find(pictures, storage, &Decoded::storage);
}

std::list<PictureBudget::Decoded>::iterator PictureBudget::Ledger::Touch(const TextureStorage* storage)
{
    const auto found = Find(storage);
    if (found != pictures.end())
        pictures.splice(pictures.end(), pictures, found);
    return found;
}

bool PictureBudget::Ledger::IsInUse(const Decoded& picture) const
{
    // A new picture's `drawing` is 0 and the ledger counts from 1, so being admitted does not by
    // itself put a picture in use.
    return picture.drawing == drawing || std::ranges::count(shown, picture.storage) > 0;
}

void PictureBudget::Entry::Leave()
{
    const std::shared_ptr<Ledger> held = std::exchange(ledger, {}).lock();
    if (!held)
        return;
    if (const auto found = held->Find(storage); found != held->pictures.end())
    {
        held->held -= found->bytes;
        held->pictures.erase(found);
    }
}

void PictureBudget::Entry::Use()
{
    if (const std::shared_ptr<Ledger> held = ledger.lock())
    {
        if (const auto found = held->Touch(storage); found != held->pictures.end())
            found->drawing = held->drawing;
    }
}

void PictureBudget::Admit(TextureStorage& storage, Entry& entry, std::size_t bytes)
{
    // Its former bytes go first, or a picture admitted twice would count twice.
    entry.Leave();
    MakeRoom(storage, bytes);
    entry.ledger = ledger;
    entry.storage = &storage;
    ledger->pictures.push_back({&storage, bytes});
    ledger->held += bytes;
}

void PictureBudget::Shown(std::span<const TexturePtr> textures)
{
    ++ledger->drawing;
    ledger->shown.clear();
    for (const TexturePtr& texture : textures)
    {
        ledger->shown.push_back(&texture->Storage());
        ledger->Touch(&texture->Storage());
    }
}

void PictureBudget::MakeRoom(const TextureStorage& coming, std::size_t bytes)
{
    // With a budget of 100, 90 held and 30 coming, it unloads until at most 70 are held.
    for (auto next = ledger->pictures.begin(); next != ledger->pictures.end() && ledger->held + bytes > ledger->budget;)
    {
        const Decoded candidate = *next++;
        // Unloading erases its own entry, and leaves the next where it was.
        if (candidate.storage != &coming && !ledger->IsInUse(candidate) && candidate.storage->CanUnload())
            candidate.storage->Unload();
    }
}

}
