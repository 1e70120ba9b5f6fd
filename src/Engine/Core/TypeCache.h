#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Engine
{

/// What was found out once about each dynamic type, for a question that costs more to answer than to look up, such
/// as a cast. A small table of the types asked about last answers most lookups without hashing.
template <class Value>
class TypeCache
{
public:
    template <class Find>
    Value Get(const std::type_info& type, Find find)
    {
        Slot& slot = recent[SlotOf(type)];
        if (slot.type != &type)
        {
            const auto [known, isNew] = all.try_emplace(&type);
            if (isNew)
                known->second = find();
            slot = {&type, known->second};
        }
        return slot.value;
    }

private:
    static constexpr std::size_t Slots = 64;

    struct Slot
    {
        const std::type_info* type = nullptr;
        Value value{};
    };

    static std::size_t SlotOf(const std::type_info& type)
    {
        const auto address = reinterpret_cast<std::uintptr_t>(&type);
        return ((address >> 4) ^ (address >> 10)) % Slots;
    }

    std::array<Slot, Slots> recent;
    std::unordered_map<const std::type_info*, Value> all;
};

}
