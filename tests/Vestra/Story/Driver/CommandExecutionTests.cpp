/*
 * Feeds a command execution from a queue of scripted commands and checks which of them start, end
 * or are flushed in each frame. A scripted command stays busy for a set number of updates and
 * writes its starts and flushes into a trace shared by the fixture. Exec stands for a frame and
 * Flush for a tap, so the trace shows how far each of them got.
 */
#include "Support/EngineTest.h"
#include "Vestra/Story/Driver/Commands/TextCommands.h"
#include "Vestra/Story/Driver/Contexts/NovelContext.h"
#include "Vestra/Story/Driver/Execution/CommandExecution.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelUiController.h"

#include <deque>

namespace Vestra::Story::Driver
{
namespace
{

/// Writes what is done to it into a trace: its name when started, with "!" when flushed.
struct Scripted : INovelCommand
{
    struct Script
    {
        std::string name;
        /// Updates until it ends.
        int updates = 1;
        bool isAsync = false;
        bool isFlushable = true;
        // The first flush leaves the updates as they are, and the next one ends the command.
        bool outlastsFlush = false;
    };

    Scripted(Script script, std::string& trace) : script(std::move(script)), trace(trace) {}

    bool IsAsync() const override { return script.isAsync; }
    bool IsBusy() const override { return script.updates > 0; }
    bool IsFlushable() const override { return script.isFlushable; }
    void Start(NovelContext&) override { trace += script.name; }
    void Update(NovelContext&) override { --script.updates; }

    void Flush(NovelContext&) override
    {
        trace += script.name + "!";
        // Reads the flag and clears it in one step, which makes it hold for a single flush.
        if (!std::exchange(script.outlastsFlush, false))
            script.updates = 0;
    }

    Script script;
    std::string& trace;
};

struct Queue : ICommandProvider
{
    bool OnSelectChoices(const SelectItemValue&) override { return true; }
    void OnAbort() override {}

    CommandPtr GetCommand() override
    {
        if (commands.empty())
            return nullptr;
        // The command is moved out before pop_front, which destroys the element it stood in.
        CommandPtr next = std::move(commands.front());
        commands.pop_front();
        return next;
    }

    std::deque<CommandPtr> commands;
};

class CommandExecutionTest : public EngineTest
{
protected:
    CommandExecutionTest()
    {
        context->uiController = root->AddComponent<NovelUiController>();
        context->SetCommandProvider(queue);
    }

    void Add(Scripted::Script script) { queue->commands.push_back(std::make_unique<Scripted>(script, trace)); }

    // The order of these members matters: the context is made from the root, and the execution
    // from the context.
    SceneObjectPtr root = SceneObject::Make();
    Ref<NovelContext> context = root->AddComponent<NovelContext>();
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    CommandExecution execution{context};
    std::string trace;
};

TEST_F(CommandExecutionTest, AFrameRunsUpToTheFirstCommandThatHoldsTheStory)
{
    Add({"a"});
    Add({.name = "b", .isAsync = true});
    Add({.name = "c", .updates = 3, .isAsync = true});
    queue->commands.push_back(std::make_unique<PauseCommand>());
    queue->commands.push_back(std::make_unique<WaitAsyncCommand>());
    Add({"d"});

    execution.Exec();
    EXPECT_EQ(trace, "abc");
    EXPECT_TRUE(context->isPaused);
    // "b" ended with its one update, so "c" alone is still parked, with two of its three updates
    // left.
    EXPECT_EQ(context->asyncCommands->Count(), 1);
    execution.Exec();
    EXPECT_EQ(trace, "abc");
    // The third frame uses up the last update of "c", which lets the wait end and "d" start and
    // finish in the same frame.
    execution.Exec();
    EXPECT_EQ(trace, "abcd");
    EXPECT_FALSE(execution.IsBusy());
}

TEST_F(CommandExecutionTest, ATapReachesTheCurrentCommandOnlyPastEveryParkedOne)
{
    Add({.name = "a", .updates = 2, .isAsync = true, .isFlushable = false});
    Add({.name = "b", .updates = 9, .isAsync = true, .outlastsFlush = true});
    Add({.name = "c", .updates = 9, .isAsync = true});
    Add({.name = "d", .updates = 9});
    execution.Exec();
    // Drops the starts "abcd", so that the trace shows flushes alone.
    trace.clear();

    // "a" cannot be flushed and has one update left, so the tap stops there and reaches nothing
    // behind it.
    execution.Flush();
    EXPECT_EQ(trace, "");
    execution.Exec();
    execution.Flush();
    // "a" ended in the frame before, but "b" outlasts its first flush and keeps the tap from "c"
    // and "d".
    EXPECT_EQ(trace, "b!");
    execution.Flush();
    EXPECT_EQ(trace, "b!b!c!d!");
}

}
}
