#pragma once

// The engine's names are the vocabulary of every layer above it.
namespace Engine
{
}

namespace Platform
{
using namespace Engine;
}

namespace Vestra
{
using namespace Engine;
}

namespace App
{
using namespace Engine;
}
