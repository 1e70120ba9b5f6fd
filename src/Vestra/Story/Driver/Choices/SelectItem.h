/*
 * Defines what a choice dialog is given and what it reports back. The choices go in through
 * SetSelectItemData, and the chosen value comes out through the event, still carrying the
 * parameter that the story attached to it.
 */
#pragma once

#include "Engine/Core/Event.h"

#include <optional>
#include <string>

namespace Vestra::Story::Driver
{

class BlackBoard;

/// What a choice means to the story that offered it.
struct ISelectItemParameter
{
    virtual ~ISelectItemParameter() = default;
};

struct SelectItemValue
{
    /// May hold mark-up.
    std::string text;
    // Copies of a value share this one parameter, which is const so that no holder changes it for
    // the others.
    std::shared_ptr<const ISelectItemParameter> parameter;
};

class ISelectItemData
{
public:
    virtual ~ISelectItemData() = default;

    virtual const std::vector<SelectItemValue>& GetSelectItemValues() const = 0;
    virtual std::optional<SelectItemValue> FindSelectItemValue(int index) const = 0;
};

/// The choices, and the line that led to them.
struct DefaultSelectItemData : ISelectItemData
{
    const std::vector<SelectItemValue>& GetSelectItemValues() const override { return values; }

    std::optional<SelectItemValue> FindSelectItemValue(int index) const override
    {
        // With three values, 0 to 2 give a copy, while -1 and 3 give nothing. The controller holds
        // -1 until a choice is marked. std::ssize is signed, so the comparison is too.
        return index >= 0 && index < std::ssize(values) ? std::optional(values[index]) : std::nullopt;
    }

    std::string charaCode, message, speaker, voice;
    std::vector<SelectItemValue> values;
};

using ItemSelectedEvent = Event<const SelectItemValue&>;

class ISelectItemDialogController
{
public:
    virtual ~ISelectItemDialogController() = default;

    virtual ItemSelectedEvent& OnItemSelected() = 0;
    virtual void SetSelectItemData(const ISelectItemData& data, const BlackBoard& blackBoard) = 0;
};

}
