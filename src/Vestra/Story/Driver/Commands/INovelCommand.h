#pragma once

#include "Engine/Core/Namespaces.h"

#include <memory>
#include <utility>

namespace Vestra::Story::Driver
{

class NovelContext;
struct SelectItemValue;

/// One step of a story. Unless it says otherwise it holds the story up while it is busy, and a tap may finish it.
class INovelCommand
{
public:
    virtual ~INovelCommand() = default;

    /// It goes on in the background while the next commands run.
    virtual bool IsAsync() const { return false; }
    virtual bool IsBusy() const { return false; }
    virtual bool IsFlushable() const { return true; }

    virtual void Start(NovelContext&) {}
    /// In the frame of `Start`, and then once a frame for as long as it is current or parked.
    virtual void Update(NovelContext&) {}
    /// Shows the end state now.
    virtual void Flush(NovelContext&) {}
};

/// Does its work at its first update or flush.
class InstantCommand : public INovelCommand
{
public:
    bool IsBusy() const override { return isBusy; }
    void Start(NovelContext&) override { isBusy = true; }
    void Update(NovelContext& context) override { Flush(context); }

    void Flush(NovelContext& context) override
    {
        if (std::exchange(isBusy, false))
            Apply(context);
    }

private:
    virtual void Apply(NovelContext& context) = 0;

    bool isBusy = false;
};

using CommandPtr = std::unique_ptr<INovelCommand>;

/// The story, as the driver sees it.
class ICommandProvider
{
public:
    virtual ~ICommandProvider() = default;

    /// False to be asked again in the next frame.
    virtual bool OnSelectChoices(const SelectItemValue& item) = 0;
    virtual void OnAbort() = 0;
    /// Null when there is none now.
    virtual CommandPtr GetCommand() = 0;
};

}
