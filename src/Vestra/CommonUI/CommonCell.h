/*
 * Gives a component a number and public entry points to its hooks: `Init` stores the index and
 * renames the object before `InitInner` runs, so an override can already read both.
 */
#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vestra::CommonUI
{

class LanguageManager;

/// A numbered cell; subclasses fill the two hooks.
class CommonCell : public Component
{
public:
    void Init(int num)
    {
        index = num;
        Owner()->SetName(std::to_string(num));
        InitInner();
    }

    void RefreshCell() { RefreshCellInner(); }
    int Index() const { return index; }

protected:
    virtual void InitInner() {}
    virtual void RefreshCellInner() {}

    Inject<LanguageManager> languageManager;

private:
    int index = 0;
};

}
