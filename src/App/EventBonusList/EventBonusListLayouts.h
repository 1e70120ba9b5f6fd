#pragma once

#include "App/EventBonusList/EventBonusListCells.h"
#include "App/EventBonusList/EventBonusListRows.h"
#include "Engine/UI/Node.h"

namespace App::EventBonusList
{

struct RowLayoutOptions
{
    RowKind kind = RowKind::Clear;
    /// The key that the cells' button shows until it is filled.
    const char* buttonKey = "";
    bool hidesOutsideBand = false;
};

/// A row template, with its three reward-cell templates hidden inside.
Node BonusRowLayout(EventBonusListRootCell& c, const RowLayoutOptions& options);

/// The row templates of a screen, out of sight.
template <class... Rows>
Node RowTemplates(const Rows&... rows)
{
    return Column({}, rows...).Hidden();
}

}
