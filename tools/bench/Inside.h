#pragma once

#include "Engine/Data/Json.h"

#include <filesystem>

/// Figures that are taken in this process, without a window. Times are processor time.
namespace Bench
{

Engine::JsonObject MeasureFrames();
/// Wall time, drawing included, of the frames of a ten-card draw's animation.
Engine::JsonObject MeasureDraw();
/// Among the scenes of every feature.
Engine::JsonObject MeasureGrowth();
/// Of a new player's whole road through the tutorial, every frame drawn.
Engine::JsonObject MeasureRoad();
Engine::JsonObject MeasureMasterRead();
/// The list screens of a veteran of 100, 1,000 and 10,000 entries: seconds to a settled screen and peak memory.
Engine::JsonObject MeasureLists();

/// One of the reads that `MeasureMasterRead` leaves to fresh processes, in milliseconds.
double ReadMaster(const std::filesystem::path& answer);

}
