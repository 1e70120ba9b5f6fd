#pragma once

#include "Engine/Render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <vector>

namespace Engine
{

/// Keeps the pictures of the process that are decoded from files, on the device and in the engine's own copies,
/// within one budget. A picture about to be decoded makes room by sending those that the screen does not show back to
/// being files, the least recently shown first: they are decoded again when they are next drawn. One that the screen
/// shows, or that the drawing under way has drawn from, stays, even past the budget. Reach it with
/// `Service<PictureBudget>()`.
class PictureBudget
{
    struct Ledger;

public:
    /// Four times what a veteran's busiest screen holds decoded, a draw's ten cards over its backdrop.
    static constexpr std::size_t DefaultBytes = std::size_t{192} << 20;

    /// What a picture counts of the budget, kept by its storage. Either may outlive the other.
    class Entry
    {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { Leave(); }

        /// Its bytes count no more, as when it goes back to being a file.
        void Leave();
        /// The drawing under way draws from it.
        void Use();

    private:
        friend class PictureBudget;

        std::weak_ptr<Ledger> ledger;
        TextureStorage* storage = nullptr;
    };

    explicit PictureBudget(std::size_t bytes = DefaultBytes) : ledger(std::make_shared<Ledger>(bytes)) {}

    /// Before that many bytes of a picture are decoded for `storage`, which counts them from then on.
    void Admit(TextureStorage& storage, Entry& entry, std::size_t bytes);
    /// The pictures that the drawing now beginning shows.
    void Shown(std::span<const TexturePtr> textures);

    /// The bytes of the pictures decoded now.
    std::size_t Held() const { return ledger->held; }
    std::size_t Budget() const { return ledger->budget; }

private:
    struct Decoded
    {
        TextureStorage* storage;
        std::size_t bytes;
        /// The drawing that last drew from it; none before one does.
        std::uint64_t drawing = 0;
    };

    struct Ledger
    {
        explicit Ledger(std::size_t budget) : budget(budget) {}

        std::list<Decoded>::iterator Find(const TextureStorage* storage);
        /// Puts it last, as the most recently used.
        std::list<Decoded>::iterator Touch(const TextureStorage* storage);
        bool IsInUse(const Decoded& picture) const;

        std::size_t budget;
        std::size_t held = 0;
        std::uint64_t drawing = 1;
        /// Those that the latest drawing shows, whether decoded yet or not: only compared, never followed.
        std::vector<const TextureStorage*> shown;
        /// The least recently used first.
        std::list<Decoded> pictures;
    };

    /// Sends pictures back to their files, the least recently used first, until `bytes` more fit or only those in use
    /// are left.
    void MakeRoom(const TextureStorage& coming, std::size_t bytes);

    std::shared_ptr<Ledger> ledger;
};

}
