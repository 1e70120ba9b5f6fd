#pragma once

// The commands of the message window and of the flow of reading.

#include "Vestra/Story/Driver/Choices/SelectItem.h"
#include "Vestra/Story/Driver/Commands/INovelCommand.h"
#include "Vestra/Story/Driver/Libs/DurationFunction.h"
#include "Vestra/Story/Driver/Texts/Typematic.h"

namespace Vestra::Story::Driver
{

/// Types one line, logs it and plays its voice.
class TextCommand : public INovelCommand
{
public:
    TextCommand() = default;
    TextCommand(std::string sceneCode, std::string speakerName, std::string message, std::string voiceName);

    bool IsBusy() const override { return isBusy; }
    void Start(NovelContext& context) override;
    void Update(NovelContext& context) override;
    void Flush(NovelContext& context) override;

    /// Needs no command, since the replay button outlives the line's.
    static void ReplayVoice(NovelContext& context, const std::string& voiceName);

private:
    void ReportProgress(NovelContext& context) const;

    std::string sceneCode, speakerName, message, voiceName;
    std::optional<Typematic> typematic;
    bool isBusy = false;
};

/// Hiding also takes the name plate and the prompt away.
class WindowCommand : public InstantCommand
{
public:
    explicit WindowCommand(bool showWindow) : showWindow(showWindow) {}

private:
    void Apply(NovelContext& context) override;

    bool showWindow;
};

/// Shows a title card. Without a kind it waits for the last one to finish, and removes it.
class TitleCommand : public INovelCommand
{
public:
    TitleCommand() = default;
    TitleCommand(std::string kind, std::string mainTitle, std::string subTitle);

    bool IsBusy() const override { return isBusy; }
    void Start(NovelContext& context) override { RemoveFinishedTitle(context); }
    void Update(NovelContext& context) override { Flush(context); }
    void Flush(NovelContext& context) override;

private:
    void RemoveFinishedTitle(NovelContext& context);

    std::string kind, mainTitle, subTitle;
    bool isShow = false;
    bool isBusy = false;
};

/// Asks the reader, and offers the answer to the provider every frame until it is accepted.
class SelectCommand : public INovelCommand, public Object
{
public:
    using Callback = std::function<void(const SelectItemValue&)>;

    explicit SelectCommand(std::shared_ptr<const ISelectItemData> selectItemData, Callback callback = {})
        : selectItemData(std::move(selectItemData)), callback(std::move(callback))
    {
    }

    bool IsBusy() const override { return isBusy; }
    bool IsFlushable() const override { return false; }
    void Start(NovelContext& context) override;
    void Update(NovelContext& context) override;

private:
    void OnItemSelected(const Ref<NovelContext>& context, const SelectItemValue& item);

    std::shared_ptr<const ISelectItemData> selectItemData;
    Callback callback;
    std::optional<SelectItemValue> selectedItem;
    bool isBusy = false;
};

/// Makes a choice without asking.
class ForceSelectCommand : public INovelCommand
{
public:
    explicit ForceSelectCommand(SelectItemValue selectedItem) : selectedItem(std::move(selectedItem)) {}

    void Update(NovelContext& context) override { Flush(context); }
    void Flush(NovelContext& context) override;

private:
    SelectItemValue selectedItem;
};

/// Stops the driver from the next frame on, until the host clears the context's flag.
class PauseCommand : public INovelCommand
{
public:
    bool IsFlushable() const override { return false; }
    void Start(NovelContext& context) override;
};

/// Waits for the parked commands. It is flushable so that a tap reaches them.
class WaitAsyncCommand : public INovelCommand
{
public:
    bool IsBusy() const override { return isBusy; }
    void Start(NovelContext&) override { isBusy = true; }
    void Update(NovelContext& context) override;

private:
    bool isBusy = false;
};

/// The page wait. With a positive time it runs out by itself and ignores taps.
class WaitUserInteractionCommand : public INovelCommand
{
public:
    static constexpr float AutoPagingWaitSeconds = 1.5f;
    static constexpr float SkipModeWaitSeconds = 0.03f;

    explicit WaitUserInteractionCommand(float autoPlayWaitSeconds) : autoPlayWaitSeconds(autoPlayWaitSeconds) {}

    bool IsBusy() const override { return isBusy; }
    bool IsFlushable() const override { return !IsTimed(); }
    void Start(NovelContext& context) override;
    void Update(NovelContext& context) override;
    void Flush(NovelContext& context) override;

private:
    bool IsTimed() const { return autoPlayWaitSeconds > 0; }

    float autoPlayWaitSeconds;
    DurationFunction duration;
    bool isFirstFrame = true;
    bool isBusy = false;
};

}
